#pragma once
// What the local game service shows on its own screens, as a platform service
// holds it for a game: the achievements (service id, kind, goal), the
// leaderboards, and the screens' texts in every language
// ("settings/game_service_screens.json", docs/game-service.md). Names and
// descriptions are templates per kind with the goal in place of "{0}".

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lc {

struct GameServiceCatalogue {
    static constexpr std::string_view ResourcePath = "settings/game_service_screens.json";
    static constexpr std::string_view FallbackLanguage = "en";

    struct Achievement {
        std::string Id;
        std::string Kind;  // clear, streak, put_in, put_out, cut, join, challenge
        int Goal = 0;
    };
    struct Board {
        std::string Id;
        std::string Kind;  // normal, challenge
    };

    std::vector<Achievement> Achievements;
    std::vector<Board> Boards;
    std::map<std::string, std::map<std::string, std::string>, std::less<>> Texts;  // language code -> key -> text

    static const GameServiceCatalogue& Current();
    static void Reload();
    static void Install(GameServiceCatalogue catalogue);
    // Every achievement and board needs its texts in English; on failure error says what is wrong.
    static bool Parse(std::string_view json, GameServiceCatalogue& out, std::string& error);

    // The text in the language, else in English, else the key itself.
    std::string Text(std::string_view language, std::string_view key) const;
    std::string AchievementName(std::string_view language, const Achievement& achievement) const;
    std::string AchievementDescription(std::string_view language, const Achievement& achievement) const;
    std::string BoardTitle(std::string_view language, const Board& board) const;
    const Board* FindBoard(std::string_view id) const;
};

}  // namespace lc
