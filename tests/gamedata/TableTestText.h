#pragma once
// Builds table texts the way the shipped files are written: three header lines,
// CR LF after every line.

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "gamedata/TableText.h"

namespace lc::test {

inline std::string CsvText(std::initializer_list<std::string_view> rows) {
    std::string text = "# header one\r\nTID,Name,\r\nint,string,\r\n";
    for (std::string_view row : rows) {
        text += row;
        text += "\r\n";
    }
    return text;
}

// A loader over a fixed set of resources; names not in it are missing.
inline LoadTextDel LoaderOf(std::map<std::string, std::string, std::less<>> texts) {
    return [texts = std::move(texts)](std::string_view name) -> std::optional<std::string> {
        auto it = texts.find(name);
        if (it == texts.end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace lc::test
