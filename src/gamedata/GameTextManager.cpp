#include "gamedata/GameTextManager.h"

#include "frame/Extension.h"
#include "gamedata/EmbaddedGameText.h"
#include "gamedata/EmbaddedGameTextGenerator.h"
#include "gamedata/GameText.h"
#include "gamedata/TableError.h"
#include "platform/log.h"

namespace lc {
namespace {

// The embedded table has only Korean and English columns.
const std::string* EmbaddedColumn(const EmbaddedGameText& row, ELanguage language) {
    if (language == ELanguage::English) return &row.Eng;
    if (language == ELanguage::Korean) return &row.Kor;
    return nullptr;
}

}  // namespace

ELanguage GameTextManager::EmbaddedTextLanguage = ELanguage::None;

void GameTextManager::Initialize(ELanguage language) {
    _gameTextGenerator.Unload();
    _language = language;
    loadProblem_.clear();
    // The language page reloads at run time: a bad table must not take the frame down.
    try {
        bTextsLoaded_ = _gameTextGenerator.Initialize(CsvTextLoader());
    } catch (const TableError& error) {
        bTextsLoaded_ = false;
        loadProblem_ = error.what();
        Debug::LogError(error.what());
    }
}

void GameTextManager::Destroy() {
    _language = ELanguage::None;
    _gameTextGenerator.Unload();
    bTextsLoaded_ = false;
    loadProblem_.clear();
}

bool GameTextManager::TextsLoaded(std::string& problem) const {
    problem = loadProblem_;
    return bTextsLoaded_;
}

std::string GameTextManager::GetText(std::string_view tid) const { return GetText(tid, _language); }

std::string GameTextManager::GetText(std::string_view tid, ELanguage language) const {
    if (tid.empty()) return {};
    const GameText* row = GameText::Get(tid);
    if (!row) {
        Debug::LogWarning("Game Text doesn't exist in table. ID:" + std::string(tid));
        return {};
    }
    return Extension::ToRichTextFormat(row->Text(language));
}

std::string GameTextManager::GetLanguageText(ELanguage language, std::string_view tid) const {
    const GameText* row = tid.empty() ? nullptr : GameText::Get(tid);
    return row ? row->Text(language) : std::string();
}

void GameTextManager::LoadEmbaddedGameText(ELanguage language) {
    if (!EmbaddedGameText::dicTable.Empty() && language == EmbaddedTextLanguage) return;
    EmbaddedTextLanguage = language;
    EmbaddedGameTextGenerator generator;
    generator.Unload();
    try {
        generator.Initialize(EmbaddedGameTextGenerator::ResourceTextLoader());
    } catch (const TableError& error) {
        Debug::LogError(error.what());
    }
}

std::string GameTextManager::GetEmbaddedText(std::string_view tid) const {
    if (tid.empty()) return {};
    const EmbaddedGameText* row = EmbaddedGameText::Get(tid);
    if (!row) {
        Debug::LogWarning("Embadded Game Text doesn't exist in table. ID:" + std::string(tid));
        return {};
    }
    const std::string* text = EmbaddedColumn(*row, EmbaddedTextLanguage);
    return text ? Extension::ToRichTextFormat(*text) : std::string();
}

std::string GameTextManager::GetEmbaddedText(ELanguage language, std::string_view tid) const {
    const EmbaddedGameText* row = tid.empty() ? nullptr : EmbaddedGameText::Get(tid);
    const std::string* text = row ? EmbaddedColumn(*row, language) : nullptr;
    return text ? Extension::ToRichTextFormat(*text) : std::string();
}

}  // namespace lc
