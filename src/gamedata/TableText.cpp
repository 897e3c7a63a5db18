#include "gamedata/TableText.h"

#include "gamedata/FieldConvert.h"
#include "gamedata/TableError.h"
#include "platform/resources.h"

namespace lc {

LoadTextDel CsvTextLoader() {
    return [](std::string_view name) { return Resources::LoadText("csv/" + std::string(name)); };
}

void ForEachDataLine(std::string_view text, const std::function<void(int line, std::string_view row)>& fn) {
    int index = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view row = text.substr(start, end - start);
        if (index >= kTableHeaderLines && !row.empty()) fn(index + 1, row);
        ++index;
        start = end + 1;
    }
}

TableRow::TableRow(std::string_view table, int line, std::vector<std::string> fields, TableColumns columns)
    : table_(table), line_(line), fields_(std::move(fields)), columns_(columns) {}

void TableRow::Fail(int column, std::string_view problem) const {
    std::string_view name =
        column >= 0 && static_cast<size_t>(column) < columns_.size() ? columns_[static_cast<size_t>(column)] : "";
    throw TableError(std::string(table_), line_, column, name, problem);
}

void TableRow::CheckFieldCount() const {
    if (fields_.size() >= columns_.size()) return;
    Fail(static_cast<int>(fields_.size()),
         "missing: the row has " + std::to_string(fields_.size()) + " of the " + std::to_string(columns_.size()) +
             " fields the table reads (every field, the last one too, must end with a comma or CR)");
}

const std::string& TableRow::Field(int column) const {
    if (column < 0 || static_cast<size_t>(column) >= fields_.size()) Fail(column, "missing");
    return fields_[static_cast<size_t>(column)];
}

int TableRow::Int(int column) const {
    const std::string& text = Field(column);
    auto value = ParseIntField(text);
    if (!value) Fail(column, "\"" + text + "\" is not an integer");
    return *value;
}

float TableRow::Float(int column) const {
    const std::string& text = Field(column);
    auto value = ParseFloatField(text);
    if (!value) Fail(column, "\"" + text + "\" is not a decimal number");
    return *value;
}

bool TableRow::Bool(int column) const {
    const std::string& text = Field(column);
    auto value = ParseBoolField(text);
    if (!value) Fail(column, "\"" + text + "\" is not a flag (an integer 0 to 255)");
    return *value;
}

const std::string& TableRow::String(int column) const { return Field(column); }

}  // namespace lc
