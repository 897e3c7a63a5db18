#include "gamedata/RowGrammar.h"

namespace lc {

std::vector<std::string> SplitRow(std::string_view row, char separator, char terminator) {
    std::vector<std::string> fields;
    std::string buffer;
    bool inQuotes = false;
    for (char c : row) {
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == terminator || (c == separator && !inQuotes)) {
            fields.push_back(std::move(buffer));
            buffer.clear();
            inQuotes = false;
        } else {
            buffer.push_back(c);
        }
    }
    return fields;
}

}  // namespace lc
