#pragma once
// Every device-store key of the game, with its type and the value an absent key
// reads as. All local persistence goes through these; nothing else is saved
// locally. Flags are int 1/0. Write each value as it changes. An int or
// float key may name the range its values take (StoredRanges.h): a stored value
// outside it reads as the default, with one error line, and an int write is
// held inside it.

#include <string>
#include <string_view>

#include "gamedata/StoredRanges.h"

namespace lc {

// A key with a fixed name.
template <typename T>
struct DeviceKey {
    std::string_view name;
    T defaultValue;
    ValueRange range = StoredRange::Any;  // int and float keys (a float also must not be NaN)
};

// A key whose name is built at run time (per stage, character, achievement).
template <typename T>
struct NamedDeviceKey {
    std::string name;
    T defaultValue;
    ValueRange range = StoredRange::Any;  // int keys only
    DeviceKey<T> View() const { return {name, defaultValue, range}; }
};

using IntKey = DeviceKey<int>;
using FloatKey = DeviceKey<float>;
using StringKey = DeviceKey<std::string_view>;

namespace DeviceKeys {

// Economy and counters.
inline constexpr IntKey Coin{"Coin", 0, StoredRange::Coin};
inline constexpr IntKey EquipCharacter{"EquipCharacter", 1};    // index of the equipped character
inline constexpr IntKey AdsShowCnt{"AdsShowCnt", 0, StoredRange::Count};  // fully watched rewarded ads, ever
inline constexpr IntKey FacebookShowCnt{"FacebookShowCnt", 0, StoredRange::Count};  // social page visits from the shop
inline constexpr IntKey FaceBookLink{"FaceBookLink", 0};        // 1 after the first social page visit
inline constexpr IntKey CrossPromoLink{"CrossPromoLink", 0};    // 1 after the first promoted-game visit
inline constexpr int kMaxAdsCnt = 10;
inline constexpr IntKey AdsRemainCnt{"AdsRemainCnt", kMaxAdsCnt};        // rewarded ads that may be watched now
inline constexpr FloatKey LastAdsRewardTime{"LastAdsRewardTime", 0.0f, StoredRange::ClockSeconds};  // 0: full
inline constexpr IntKey CroPromotionCnt{"CroPromotionCnt", 0, StoredRange::Count};  // promotion rewards taken today
inline constexpr FloatKey LastCrossRewardTime{"LastCrossRewardTime", 0.0f, StoredRange::ClockSeconds};
inline constexpr IntKey RewardADCnt{"RewardADCnt", 0, StoredRange::Count};  // rewarded ads watched today
inline constexpr IntKey InterstitialADCnt{"InterstitialADCnt", 0, StoredRange::Count};
inline constexpr StringKey CurrentDate{"CurrentDate", "0"};  // decimal ticks of local midnight
// "Character_<index>": the index itself once obtained, 0 when not.
NamedDeviceKey<int> Character(int characterIdx);

// Stage progress.
// "Stage_<eStageType name>_<StageIdx>": the stored stage record, empty when absent.
NamedDeviceKey<std::string_view> StageRecord(std::string_view stageTypeName, int stageIdx);
inline constexpr IntKey SaveStageIdx{"SaveStageIdx", 0};  // last selected stage index
// Last lobby page per stage type, keyed by the eStageType name.
NamedDeviceKey<int> StagePage(std::string_view stageTypeName);
inline constexpr IntKey StagePage_None{"None", 0};
inline constexpr IntKey StagePage_Normal{"Normal", 0};
inline constexpr IntKey StagePage_Challenge{"Challenge", 0};
inline constexpr IntKey ChallengeOpenPopupView{"ChallengeOpenPopupView", 0};
inline constexpr IntKey ChallengeTutorialShow{"ChallengeTutorialShow", 0};
inline constexpr IntKey NormalScore{"NormalScore", 0, StoredRange::Count};  // last normal ranking score posted
inline constexpr IntKey ChallengeScore{"ChallengeScore", 0, StoredRange::Count};  // last challenge ranking score posted

// Achievements and statistics.
// Tool use counts, keyed by the eActing name.
NamedDeviceKey<int> ToolUseCount(std::string_view actingName);
inline constexpr IntKey ToolUse_Put_In{"Put_In", 0, StoredRange::Count};
inline constexpr IntKey ToolUse_Put_Out{"Put_Out", 0, StoredRange::Count};
inline constexpr IntKey ToolUse_Cut{"Cut", 0, StoredRange::Count};
inline constexpr IntKey ToolUse_Join{"Join", 0, StoredRange::Count};
inline constexpr IntKey NormalStraightWinCnt{"NormalStraightWinCnt", 0, StoredRange::Count};
inline constexpr IntKey NormalStraightWinAchievementIdx{"NormalStraightWinAchievementIdx", 0,
                                                 StoredRange::Count};
inline constexpr IntKey ChallengeStraightWinAchievementIdx{"ChallengeStraightWinAchievementIdx", 0,
                                                    StoredRange::Count};
inline constexpr IntKey ChallengeStraightWinStatisticsIdx{"ChallengeStraightWinStatisticsIdx", 0,
                                                   StoredRange::Count};
// 1 once the achievement is complete, keyed by the eAchievement_Type name
// ("Achievement_Level5Victory").
NamedDeviceKey<int> AchievementDone(std::string_view achievementName);

// Language and sign-in.
inline constexpr IntKey game_language{"game_language", -1};  // ELanguage; -1 = not chosen yet
inline constexpr IntKey PGSLoginState_LoginEnabled{"PGSLoginState_LoginEnabled", 1};

// Preferences.
inline constexpr IntKey BGM{"BGM", 1};                        // music on (1) or off
inline constexpr IntKey EffectSound{"EffectSound", 1};        // effects on (1) or off
inline constexpr IntKey ShowGradeGuide{"ShowGradeGuide", 0};  // 1 once the rating request was shown
inline constexpr IntKey LogIn{"LogIn", 0};                    // 1 while signed in from the lobby
inline constexpr IntKey FirstLogIn{"FirstLogIn", 0};          // 1 after the first lobby sign-in
inline constexpr IntKey NRU{"NRU", 0};                        // 1 after the new-user event was sent
inline constexpr IntKey ColourBlindColours{"ColourBlindColours", 0};  // 1: the colour-blind palette
inline constexpr IntKey LinePatterns{"LinePatterns", 0};              // 1: patterns on claimed lines

// Reads and writes through the installed device store.
int Read(IntKey key);
float Read(FloatKey key);
std::string Read(StringKey key);
void Write(IntKey key, int value);
void Write(FloatKey key, float value);
void Write(StringKey key, std::string_view value);

template <typename T>
auto Read(const NamedDeviceKey<T>& key) {
    return Read(key.View());
}
template <typename T, typename V>
void Write(const NamedDeviceKey<T>& key, const V& value) {
    Write(key.View(), value);
}

}  // namespace DeviceKeys
}  // namespace lc
