#pragma once
// The game service's own screens, drawn over the game: the achievements (every
// one with its name, description, progress bar and an unlocked mark) and the
// leaderboards (per board this device's best with its date, then every profile
// of the cloud folder, best first). One screen is on show at a time; its close
// button (and the back key) takes it away. The layouts are resources of the
// content layer (GameServiceScreen::*Resource); this side fills them in.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"

namespace lc {

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;

struct AchievementEntry {
    std::string Name;
    std::string Description;
    double Percent = 0.0;  // 0-100
    bool bUnlocked = false;
};

struct ScoreEntry {
    int Rank = 0;
    std::string Name;
    int64_t Score = 0;
    std::string Date;
    bool bYou = false;  // the signed-in profile
};

struct BoardEntry {
    std::string Title;
    bool bHasDeviceBest = false;
    int64_t DeviceBest = 0;
    std::string DeviceDate;
    std::vector<ScoreEntry> Everyone;  // best first
};

// The screen's fixed words in the player's language.
struct ServiceScreenTexts {
    std::string Title, Close, Unlocked, ThisDevice, Everyone, NoScore, You;
};

class GameServiceScreen : public Component {
public:
    static constexpr const char* ScreenResource = "GameService/Screen";
    static constexpr const char* AchievementRowResource = "GameService/AchievementRow";
    static constexpr const char* BoardHeaderResource = "GameService/BoardHeader";
    static constexpr const char* ScoreRowResource = "GameService/ScoreRow";

    // Set by the layout.
    Ref<Text> Title;
    Ref<Text> CloseLabel;
    Ref<Button> CloseButton;
    Ref<RectTransform> Content;  // rows are stacked in it from the top

    // Null (logged) when the layouts are not registered.
    static GameServiceScreen* ShowAchievements(const ServiceScreenTexts& texts,
                                               const std::vector<AchievementEntry>& achievements);
    static GameServiceScreen* ShowLeaderboards(const ServiceScreenTexts& texts, const std::vector<BoardEntry>& boards);
    // The screen on show, if any.
    static GameServiceScreen* Showing();

    void Close();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static GameServiceScreen* Open(const ServiceScreenTexts& texts);
    // Instantiates a row under Content below the rows so far.
    GameObject* AddRow(const char* resource);

    float filled_ = 0.0f;
    Subscription closeClick_;
    static inline Ref<GameServiceScreen> showing_;
};

// Parts of the row layouts that the screen fills in.
class AchievementRowView : public Component {
public:
    Ref<Text> Name, Description, Percent, UnlockedLabel;
    Ref<Image> ProgressFill;
    Ref<GameObject> UnlockedMark;  // shown once unlocked
    Ref<GameObject> LockedMark;    // shown until then
};

class BoardHeaderView : public Component {
public:
    Ref<Text> Title, DeviceLabel, DeviceScore, DeviceDate, EveryoneLabel;
};

class ScoreRowView : public Component {
public:
    Ref<Text> Rank, Name, Score, Date;
    Ref<GameObject> YouMark;
};

}  // namespace lc
