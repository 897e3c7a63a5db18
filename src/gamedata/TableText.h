#pragma once
// The table text format: lines end at LF (a CR stays with its line and ends the
// last field), the first three lines are headers and are never parsed, lines with
// no characters at all are skipped, every other line is one record.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lc {

// Gives the text of a table by its resource name, or nothing when there is none.
using LoadTextDel = std::function<std::optional<std::string>(std::string_view name)>;

inline constexpr int kTableHeaderLines = 3;

// The loader start-up uses: the text resource at "csv/" followed by the name.
LoadTextDel CsvTextLoader();

// Calls fn with the 1-based line number and the text of every record line.
void ForEachDataLine(std::string_view text, const std::function<void(int line, std::string_view row)>& fn);

// The column names a table reads, in column order.
using TableColumns = std::span<const std::string_view>;

// One record line cut into fields, with the place it came from for error messages.
// Every check and accessor raises TableError naming table, line and column.
class TableRow {
public:
    TableRow(std::string_view table, int line, std::vector<std::string> fields, TableColumns columns);

    // Raises when the line has fewer fields than the table reads.
    void CheckFieldCount() const;

    int Int(int column) const;
    float Float(int column) const;
    bool Bool(int column) const;
    const std::string& String(int column) const;

    [[noreturn]] void Fail(int column, std::string_view problem) const;

private:
    const std::string& Field(int column) const;

    std::string_view table_;
    int line_;
    std::vector<std::string> fields_;
    TableColumns columns_;
};

}  // namespace lc
