#include "services/GameServiceScreens.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/resources_prefab.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui_text.h"

namespace lc {

namespace {

void SetText(const Ref<Text>& text, const std::string& value) {
    if (Text* label = text.Get()) label->SetText(value);
}

void SetActive(const Ref<GameObject>& object, bool value) {
    if (GameObject* go = object.Get()) go->SetActive(value);
}

std::string PercentText(double percent) {
    return std::to_string(static_cast<int>(std::floor(std::clamp(percent, 0.0, 100.0)))) + "%";
}

}  // namespace

void GameServiceScreen::Awake() { GameObject::DontDestroyOnLoad(gameObject()); }

void GameServiceScreen::OnDestroy() {
    if (showing_.Get() == this) showing_.Reset();
}

GameServiceScreen* GameServiceScreen::Showing() { return showing_.Get(); }

GameServiceScreen* GameServiceScreen::Open(const ServiceScreenTexts& texts) {
    if (GameServiceScreen* old = showing_.Get()) old->Close();
    const PrefabPtr prefab = Resources::LoadPrefab(ScreenResource);
    if (!prefab) {
        Debug::LogError(std::string("Game service screen: no layout \"") + ScreenResource + "\"");
        return nullptr;
    }
    GameObject* root = GameObject::Instantiate(*prefab);
    GameServiceScreen* screen = root ? root->GetComponent<GameServiceScreen>() : nullptr;
    if (!screen) {
        Debug::LogError(std::string("Game service screen: \"") + ScreenResource + "\" has no GameServiceScreen");
        if (root) GameObject::Destroy(root);
        return nullptr;
    }
    SetText(screen->Title, texts.Title);
    SetText(screen->CloseLabel, texts.Close);
    if (Button* close = screen->CloseButton.Get())
        screen->closeClick_ = close->onClick.Subscribe([self = Ref<GameServiceScreen>(screen)](const Unit&) {
            if (GameServiceScreen* s = self.Get()) s->Close();
        });
    showing_ = screen;
    return screen;
}

GameObject* GameServiceScreen::AddRow(const char* resource) {
    RectTransform* content = Content.Get();
    const PrefabPtr prefab = Resources::LoadPrefab(resource);
    if (!content || !prefab) {
        Debug::LogError(std::string("Game service screen: no layout \"") + resource + "\"");
        return nullptr;
    }
    GameObject* row = GameObject::Instantiate(*prefab, content->gameObject()->transform());
    auto* rect = row->GetComponent<RectTransform>();
    const float height = rect ? rect->sizeDelta.y : 0.0f;
    if (rect) {
        // Anchored to the top edge of the content, one row under the other.
        rect->anchorMin = {0.5f, 1.0f};
        rect->anchorMax = {0.5f, 1.0f};
        rect->anchoredPosition = {0.0f, -filled_ - height * 0.5f};
    }
    filled_ += height;
    content->sizeDelta = {content->sizeDelta.x, filled_};
    return row;
}

GameServiceScreen* GameServiceScreen::ShowAchievements(const ServiceScreenTexts& texts,
                                                       const std::vector<AchievementEntry>& achievements) {
    GameServiceScreen* screen = Open(texts);
    if (!screen) return nullptr;
    for (const AchievementEntry& entry : achievements) {
        GameObject* row = screen->AddRow(AchievementRowResource);
        AchievementRowView* view = row ? row->GetComponent<AchievementRowView>() : nullptr;
        if (!view) continue;
        SetText(view->Name, entry.Name);
        SetText(view->Description, entry.Description);
        SetText(view->Percent, entry.bUnlocked ? texts.Unlocked : PercentText(entry.Percent));
        SetText(view->UnlockedLabel, texts.Unlocked);
        if (Image* fill = view->ProgressFill.Get())
            fill->fillAmount = static_cast<float>(std::clamp(entry.bUnlocked ? 100.0 : entry.Percent, 0.0, 100.0) / 100.0);
        SetActive(view->UnlockedMark, entry.bUnlocked);
        SetActive(view->LockedMark, !entry.bUnlocked);
    }
    return screen;
}

GameServiceScreen* GameServiceScreen::ShowLeaderboards(const ServiceScreenTexts& texts,
                                                       const std::vector<BoardEntry>& boards) {
    GameServiceScreen* screen = Open(texts);
    if (!screen) return nullptr;
    for (const BoardEntry& board : boards) {
        GameObject* header = screen->AddRow(BoardHeaderResource);
        if (BoardHeaderView* view = header ? header->GetComponent<BoardHeaderView>() : nullptr) {
            SetText(view->Title, board.Title);
            SetText(view->DeviceLabel, texts.ThisDevice);
            SetText(view->DeviceScore, board.bHasDeviceBest ? std::to_string(board.DeviceBest) : texts.NoScore);
            SetText(view->DeviceDate, board.bHasDeviceBest ? board.DeviceDate : std::string());
            SetText(view->EveryoneLabel, texts.Everyone);
        }
        if (board.Everyone.empty()) {
            GameObject* row = screen->AddRow(ScoreRowResource);
            if (ScoreRowView* view = row ? row->GetComponent<ScoreRowView>() : nullptr) {
                SetText(view->Rank, "");
                SetText(view->Name, texts.NoScore);
                SetText(view->Score, "");
                SetText(view->Date, "");
                SetActive(view->YouMark, false);
            }
        }
        for (const ScoreEntry& entry : board.Everyone) {
            GameObject* row = screen->AddRow(ScoreRowResource);
            ScoreRowView* view = row ? row->GetComponent<ScoreRowView>() : nullptr;
            if (!view) continue;
            SetText(view->Rank, std::to_string(entry.Rank));
            SetText(view->Name, entry.bYou ? entry.Name + " (" + texts.You + ")" : entry.Name);
            SetText(view->Score, std::to_string(entry.Score));
            SetText(view->Date, entry.Date);
            SetActive(view->YouMark, entry.bYou);
        }
    }
    return screen;
}

void GameServiceScreen::Close() {
    if (showing_.Get() == this) showing_.Reset();
    GameObject::Destroy(gameObject());
}

}  // namespace lc
