#include "gamedata/GameTextGenerator.h"

#include "gamedata/GameText.h"
#include "gamedata/RowGrammar.h"
#include "platform/log.h"

namespace lc {

bool GameTextGenerator::Initialize(const LoadTextDel& loadTextDel) {
    if (GameText::LoadFile(loadTextDel)) return true;
    Debug::LogError("GameText Load Fail");
    return false;
}

void GameTextGenerator::Unload() { GameText::UnloadFile(); }

std::vector<std::string> GameTextGenerator::SplitString(std::string_view strSrc) { return SplitRow(strSrc); }

}  // namespace lc
