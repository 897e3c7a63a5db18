#include "common/AchievementTypes.h"

#include <array>

namespace lc {
namespace {

constexpr std::array<std::string_view, kAchievementCount> kAchievementNames = {
    "Achievement_Level5Victory",   "Achievement_Level15Victory",  "Achievement_Level25Victory",
    "Achievement_Level35Victory",  "Achievement_Level45Victory",  "Achievement_Level50Victory",
    "Achievement_Level100Victory", "Achievement_Level150Victory", "Achievement_Level200Victory",
    "Achievement_Level250Victory", "Achievement_Level300Victory", "Achievement_Streak30",
    "Achievement_Streak50",        "Achievement_Streak100",       "Achievement_Dot250",
    "Achievement_Dot1000",         "Achievement_Erase250",        "Achievement_Erase1000",
    "Achievement_Cut250",          "Achievement_Cut1000",         "Achievement_Join250",
    "Achievement_Join1000",        "Achievement_Challenge3",      "Achievement_Challenge10",
    "Achievement_Challenge50",     "Achievement_Challenge100",
};

constexpr std::array<std::string_view, kLeaderBoardCount> kLeaderBoardNames = {"NomalMode_Score", "Challenge_Score"};

struct StatisticsRow {
    std::string_view name;
    StatisticsEventInfo info;
};

constexpr std::array<StatisticsRow, kStatisticsSlots> kStatistics = {{
    {"login_Google", {true, "Google_LogIn", ""}},
    {"login_IOS", {true, "Ios_Login", ""}},
    {"lv_Nomal_archieve_0050", {true, "Normal_Lv50", ""}},
    {"lv_Nomal_archieve_0100", {true, "Normal_Lv100", ""}},
    {"lv_Nomal_archieve_0150", {true, "Normal_Lv150", ""}},
    {"lv_Nomal_archieve_0200", {true, "Normal_Lv200", ""}},
    {"lv_Nomal_archieve_0250", {true, "Normal_Lv250", ""}},
    {"lv_Nomal_archieve_0300", {true, "Normal_Lv300", ""}},
    {"lv_Challenge_archieve_005", {true, "Challenge_Lv5", ""}},
    {"lv_Challenge_archieve_010", {true, "Challenge_Lv10", ""}},
    {"lv_Challenge_archieve_015", {true, "Challenge_Lv15", ""}},
    {"lv_Challenge_archieve_020", {true, "Challenge_Lv20", ""}},
    {"lv_Challenge_archieve_030", {true, "Challenge_Lv30", ""}},
    {"lv_Challenge_archieve_040", {true, "Challenge_Lv40", ""}},
    {"click_FB", {true, "FaceBookMove", ""}},
    {"click_CrossPromo", {true, "CrossPromotionMove", ""}},
    {"", {}},
    {"", {}},
    {"ad_complete", {true, "RewardAdsShow", ""}},
    {"NRU_AOS", {true, "", ""}},
    {"NRU_IOS", {true, "", ""}},
    {"InterstitialAD_EachDay", {false, "InterstitialADImpression", "ImpressionCount"}},
    {"RewardAD_EachDay", {false, "RewardADImpression", "ImpressionCount"}},
}};

template <typename Array>
auto At(const Array& array, int index) -> const typename Array::value_type* {
    if (index < 0 || index >= static_cast<int>(array.size())) return nullptr;
    return &array[static_cast<size_t>(index)];
}

}  // namespace

std::string_view AchievementName(eAchievement_Type type) {
    auto* name = At(kAchievementNames, static_cast<int>(type));
    return name ? *name : std::string_view{};
}

std::string_view LeaderBoardName(eLeaderBoard_Type type) {
    auto* name = At(kLeaderBoardNames, static_cast<int>(type));
    return name ? *name : std::string_view{};
}

std::string_view StatisticsName(eStatistics_Type type) {
    auto* row = At(kStatistics, static_cast<int>(type));
    return row ? row->name : std::string_view{};
}

StatisticsEventInfo StatisticsEvent(eStatistics_Type type) {
    auto* row = At(kStatistics, static_cast<int>(type));
    return row ? row->info : StatisticsEventInfo{};
}

}  // namespace lc
