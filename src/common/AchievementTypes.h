#pragma once
// The game's achievements, leaderboards and statistics events. Their names are
// also device-store keys (achievement flags) and the keys of the service
// settings file, so they are spelled exactly.

#include <string_view>

namespace lc {

enum class eAchievement_Type : int {
    Achievement_Level5Victory = 0,
    Achievement_Level15Victory = 1,
    Achievement_Level25Victory = 2,
    Achievement_Level35Victory = 3,
    Achievement_Level45Victory = 4,
    Achievement_Level50Victory = 5,
    Achievement_Level100Victory = 6,
    Achievement_Level150Victory = 7,
    Achievement_Level200Victory = 8,
    Achievement_Level250Victory = 9,
    Achievement_Level300Victory = 10,
    Achievement_Streak30 = 11,
    Achievement_Streak50 = 12,
    Achievement_Streak100 = 13,
    Achievement_Dot250 = 14,
    Achievement_Dot1000 = 15,
    Achievement_Erase250 = 16,
    Achievement_Erase1000 = 17,
    Achievement_Cut250 = 18,
    Achievement_Cut1000 = 19,
    Achievement_Join250 = 20,
    Achievement_Join1000 = 21,
    Achievement_Challenge3 = 22,
    Achievement_Challenge10 = 23,
    Achievement_Challenge50 = 24,
    Achievement_Challenge100 = 25,
};
inline constexpr int kAchievementCount = 26;

enum class eLeaderBoard_Type : int {
    NomalMode_Score = 0,
    Challenge_Score = 1,
};
inline constexpr int kLeaderBoardCount = 2;

// 16 and 17 are reserved and never sent.
enum class eStatistics_Type : int {
    login_Google = 0,
    login_IOS = 1,
    lv_Nomal_archieve_0050 = 2,
    lv_Nomal_archieve_0100 = 3,
    lv_Nomal_archieve_0150 = 4,
    lv_Nomal_archieve_0200 = 5,
    lv_Nomal_archieve_0250 = 6,
    lv_Nomal_archieve_0300 = 7,
    lv_Challenge_archieve_005 = 8,
    lv_Challenge_archieve_010 = 9,
    lv_Challenge_archieve_015 = 10,
    lv_Challenge_archieve_020 = 11,
    lv_Challenge_archieve_030 = 12,
    lv_Challenge_archieve_040 = 13,
    click_FB = 14,
    click_CrossPromo = 15,
    ad_complete = 18,
    NRU_AOS = 19,
    NRU_IOS = 20,
    InterstitialAD_EachDay = 21,
    RewardAD_EachDay = 22,
};
inline constexpr int kStatisticsSlots = 23;  // values 0 to 22, 16 and 17 unused

// The enumerator's name; empty for a value outside the enumeration.
std::string_view AchievementName(eAchievement_Type type);
std::string_view LeaderBoardName(eLeaderBoard_Type type);
std::string_view StatisticsName(eStatistics_Type type);

// What a statistics value sends: an attribution token (from the settings) when
// bAttribution, and an analytics event when eventName is not empty, with one
// parameter when paramName is not empty.
struct StatisticsEventInfo {
    bool bAttribution = false;
    std::string_view eventName;
    std::string_view paramName;
};
// All fields empty for a value outside the table (16, 17, out of range).
StatisticsEventInfo StatisticsEvent(eStatistics_Type type);

}  // namespace lc
