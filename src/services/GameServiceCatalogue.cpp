#include "services/GameServiceCatalogue.h"

#include <memory>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/resources.h"

namespace lc {

namespace {

using nlohmann::json;

const std::set<std::string, std::less<>> kAchievementKinds = {"clear", "streak", "put_in", "put_out",
                                                              "cut",   "join",   "challenge"};
const std::set<std::string, std::less<>> kBoardKinds = {"normal", "challenge"};

std::unique_ptr<GameServiceCatalogue>& Slot() {
    static std::unique_ptr<GameServiceCatalogue> catalogue;
    return catalogue;
}

GameServiceCatalogue ReadResource() {
    GameServiceCatalogue catalogue;
    const std::optional<std::string> text = Resources::LoadText(GameServiceCatalogue::ResourcePath);
    std::string error;
    if (!text)
        Debug::LogError("Game service screens \"" + std::string(GameServiceCatalogue::ResourcePath) +
                        "\" not found; the achievement and leaderboard screens are empty");
    else if (!GameServiceCatalogue::Parse(*text, catalogue, error))
        Debug::LogError("Game service screens \"" + std::string(GameServiceCatalogue::ResourcePath) +
                        "\" refused: " + error);
    return catalogue;
}

std::string Format(std::string text, int number) {
    const std::string value = std::to_string(number);
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

bool StringField(const json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

const GameServiceCatalogue& GameServiceCatalogue::Current() {
    if (!Slot()) Slot() = std::make_unique<GameServiceCatalogue>(ReadResource());
    return *Slot();
}

void GameServiceCatalogue::Reload() { Slot() = std::make_unique<GameServiceCatalogue>(ReadResource()); }

void GameServiceCatalogue::Install(GameServiceCatalogue catalogue) {
    Slot() = std::make_unique<GameServiceCatalogue>(std::move(catalogue));
}

bool GameServiceCatalogue::Parse(std::string_view text, GameServiceCatalogue& out, std::string& error) {
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    GameServiceCatalogue read;
    const json* achievements = doc.contains("achievements") ? &doc["achievements"] : nullptr;
    const json* boards = doc.contains("leaderboards") ? &doc["leaderboards"] : nullptr;
    const json* texts = doc.contains("texts") ? &doc["texts"] : nullptr;
    if (!achievements || !achievements->is_array() || !boards || !boards->is_array() || !texts || !texts->is_object()) {
        error = "\"achievements\", \"leaderboards\" (arrays) and \"texts\" (an object) are required";
        return false;
    }
    for (const json& entry : *achievements) {
        Achievement achievement;
        auto goal = entry.is_object() ? entry.find("goal") : entry.end();
        if (!entry.is_object() || !StringField(entry, "id", achievement.Id) ||
            !StringField(entry, "kind", achievement.Kind) || !kAchievementKinds.contains(achievement.Kind) ||
            goal == entry.end() || !goal->is_number_integer() || goal->get<int64_t>() < 1 ||
            goal->get<int64_t>() > 1'000'000) {
            error = "achievement " + std::to_string(read.Achievements.size() + 1) + " needs an id, a known kind and a goal of 1 or more";
            return false;
        }
        achievement.Goal = goal->get<int>();
        read.Achievements.push_back(std::move(achievement));
    }
    for (const json& entry : *boards) {
        Board board;
        if (!entry.is_object() || !StringField(entry, "id", board.Id) || !StringField(entry, "kind", board.Kind) ||
            !kBoardKinds.contains(board.Kind)) {
            error = "leaderboard " + std::to_string(read.Boards.size() + 1) + " needs an id and a known kind";
            return false;
        }
        read.Boards.push_back(std::move(board));
    }
    for (auto language = texts->begin(); language != texts->end(); ++language) {
        if (!language->is_object()) {
            error = "the texts of \"" + language.key() + "\" are not an object";
            return false;
        }
        for (auto it = language->begin(); it != language->end(); ++it) {
            if (!it->is_string()) {
                error = "text \"" + it.key() + "\" of \"" + language.key() + "\" is not a string";
                return false;
            }
            read.Texts[language.key()][it.key()] = it->get<std::string>();
        }
    }
    auto english = read.Texts.find(FallbackLanguage);
    auto has = [&](const std::string& key) { return english != read.Texts.end() && english->second.contains(key); };
    for (const Achievement& achievement : read.Achievements)
        if (!has("name." + achievement.Kind) || !has("desc." + achievement.Kind)) {
            error = "no English name and description for the kind \"" + achievement.Kind + "\"";
            return false;
        }
    for (const Board& board : read.Boards)
        if (!has("board." + board.Kind)) {
            error = "no English title for the board kind \"" + board.Kind + "\"";
            return false;
        }
    out = std::move(read);
    return true;
}

std::string GameServiceCatalogue::Text(std::string_view language, std::string_view key) const {
    for (std::string_view code : {language, FallbackLanguage}) {
        auto texts = Texts.find(code);
        if (texts == Texts.end()) continue;
        auto it = texts->second.find(std::string(key));
        if (it != texts->second.end()) return it->second;
    }
    return std::string(key);
}

std::string GameServiceCatalogue::AchievementName(std::string_view language, const Achievement& achievement) const {
    return Format(Text(language, "name." + achievement.Kind), achievement.Goal);
}

std::string GameServiceCatalogue::AchievementDescription(std::string_view language,
                                                         const Achievement& achievement) const {
    return Format(Text(language, "desc." + achievement.Kind), achievement.Goal);
}

std::string GameServiceCatalogue::BoardTitle(std::string_view language, const Board& board) const {
    return Text(language, "board." + board.Kind);
}

const GameServiceCatalogue::Board* GameServiceCatalogue::FindBoard(std::string_view id) const {
    for (const Board& board : Boards)
        if (board.Id == id) return &board;
    return nullptr;
}

}  // namespace lc
