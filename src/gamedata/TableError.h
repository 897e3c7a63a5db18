#pragma once
// The error raised when a table's text does not hold what its layout expects.
// It names the place so that whoever edits the data can find the row at once.

#include <stdexcept>
#include <string>
#include <string_view>

namespace lc {

class TableError : public std::runtime_error {
public:
    // line: 1-based line number in the resource, as an editor shows it.
    // column: 0-based column index as in the table layouts; -1 when the whole row is at fault.
    TableError(std::string table, int line, int column, std::string_view columnName, std::string_view problem);

    const std::string& Table() const { return table_; }
    int Line() const { return line_; }
    int Column() const { return column_; }
    const std::string& ColumnName() const { return columnName_; }
    // What is wrong, without the place ("\"12a\" is not an integer").
    const std::string& Problem() const { return problem_; }

private:
    std::string table_;
    int line_;
    int column_;
    std::string columnName_;
    std::string problem_;
};

}  // namespace lc
