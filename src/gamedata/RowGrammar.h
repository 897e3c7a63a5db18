#pragma once
// The row grammar shared by every table, the text tables and the saved records:
// a double quote toggles quoting and is dropped; the terminator (CR in the tables)
// ends a field even inside quotes; an unquoted separator ends a field; anything
// left in the buffer when the text runs out is dropped, so a field exists only
// when something ends it. There is no escape for a literal double quote.

#include <string>
#include <string_view>
#include <vector>

namespace lc {

std::vector<std::string> SplitRow(std::string_view row, char separator = ',', char terminator = '\r');

}  // namespace lc
