#pragma once
// Loader of the localized text table.

#include <string>
#include <string_view>
#include <vector>

#include "gamedata/TableText.h"

namespace lc {

class GameTextGenerator {
public:
    static constexpr int columnInfoMax = kTableHeaderLines;

    // Loads GameText; a missing resource logs "GameText Load Fail" and returns false.
    // A malformed row raises TableError (the rows before it stay).
    bool Initialize(const LoadTextDel& loadTextDel);
    void Unload();
    static std::vector<std::string> SplitString(std::string_view strSrc);
};

}  // namespace lc
