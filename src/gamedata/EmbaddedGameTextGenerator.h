#pragma once
// Loader of the embedded two-language text table.

#include <string>
#include <string_view>
#include <vector>

#include "gamedata/TableText.h"

namespace lc {

class EmbaddedGameTextGenerator {
public:
    static constexpr int columnInfoMax = kTableHeaderLines;

    // Loads EmbaddedGameText; a missing resource logs "EmbaddedGameText Load Fail"
    // and returns false. A malformed row raises TableError.
    bool Initialize(const LoadTextDel& loadTextDel);
    void Unload();
    static std::vector<std::string> SplitString(std::string_view strSrc);

    // The loader of the table's fixed path: the resource named exactly as asked.
    static LoadTextDel ResourceTextLoader();
};

}  // namespace lc
