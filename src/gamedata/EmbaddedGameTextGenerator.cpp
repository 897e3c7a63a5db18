#include "gamedata/EmbaddedGameTextGenerator.h"

#include "gamedata/EmbaddedGameText.h"
#include "gamedata/RowGrammar.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace lc {

bool EmbaddedGameTextGenerator::Initialize(const LoadTextDel& loadTextDel) {
    if (EmbaddedGameText::LoadFile(loadTextDel)) return true;
    Debug::LogError("EmbaddedGameText Load Fail");
    return false;
}

void EmbaddedGameTextGenerator::Unload() { EmbaddedGameText::UnloadFile(); }

std::vector<std::string> EmbaddedGameTextGenerator::SplitString(std::string_view strSrc) {
    return SplitRow(strSrc);
}

LoadTextDel EmbaddedGameTextGenerator::ResourceTextLoader() {
    return [](std::string_view path) { return Resources::LoadText(path); };
}

}  // namespace lc
