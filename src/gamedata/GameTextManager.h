#pragma once
// Answers text lookups in the current language. Every text it returns has its
// escaped line breaks converted (Extension::ToRichTextFormat).

#include <string>
#include <string_view>

#include "common/Singleton.h"
#include "gamedata/ELanguage.h"
#include "gamedata/GameTextGenerator.h"
#include "gamedata/TextFormat.h"

namespace lc {

class GameTextManager : public Singleton<GameTextManager> {
public:
    // Language of GetText. The language page sets it for a preview and puts it back on cancel.
    ELanguage _language = ELanguage::Korean;
    GameTextGenerator _gameTextGenerator;
    // Language of the embedded table; None until it is first loaded.
    static ELanguage EmbaddedTextLanguage;

    // Reloads the whole text table and makes language current. A malformed table
    // is logged as an error; the rows before the fault stay usable.
    void Initialize(ELanguage language);
    // Forgets the language and empties the table.
    void Destroy();
    // False when the last Initialize did not load the whole table, with the
    // table's fault in problem (empty when there was no such resource at all).
    bool TextsLoaded(std::string& problem) const;

    std::string GetText(std::string_view tid) const;
    // Logs "Game Text doesn't exist in table. ID:<tid>" for an unknown id; an empty id is silent.
    std::string GetText(std::string_view tid, ELanguage language) const;
    // The raw text of the language's column (no conversion); empty for None.
    std::string GetLanguageText(ELanguage language, std::string_view tid) const;

    // GetText(tid) used as a composite format ("{0}", "{1}") with args.
    template <typename... Args>
    std::string GetTextFormat(std::string_view tid, const Args&... args) const {
        return FormatTextWith(GetText(tid), args...);
    }

    // Loads the embedded table unless it is loaded already for this language.
    void LoadEmbaddedGameText(ELanguage language);
    // Logs "Embadded Game Text doesn't exist in table. ID:<tid>" for an unknown id.
    std::string GetEmbaddedText(std::string_view tid) const;
    std::string GetEmbaddedText(ELanguage language, std::string_view tid) const;
    template <typename... Args>
    std::string GetEmbaddedTextFormat(ELanguage language, std::string_view tid, const Args&... args) const {
        return FormatTextWith(GetEmbaddedText(language, tid), args...);
    }

private:
    bool bTextsLoaded_ = false;
    std::string loadProblem_;
};

}  // namespace lc
