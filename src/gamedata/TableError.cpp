#include "gamedata/TableError.h"

namespace lc {
namespace {

std::string Describe(const std::string& table, int line, int column, std::string_view columnName,
                     std::string_view problem) {
    std::string text = table + " line " + std::to_string(line);
    if (column >= 0) {
        text += ", column " + std::to_string(column);
        if (!columnName.empty()) text += " (" + std::string(columnName) + ")";
    }
    text += ": ";
    text += problem;
    return text;
}

}  // namespace

TableError::TableError(std::string table, int line, int column, std::string_view columnName,
                       std::string_view problem)
    : std::runtime_error(Describe(table, line, column, columnName, problem)),
      table_(std::move(table)),
      line_(line),
      column_(column),
      columnName_(columnName),
      problem_(problem) {}

}  // namespace lc
