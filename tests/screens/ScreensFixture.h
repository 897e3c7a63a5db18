#pragma once
// A game state for the pop-up tests: the progress fixture's store, clock, tables
// and events log, plus the pop-up layouts, the English text table, a recording
// link opener and, on request, a game screen or a lobby to host the pop-ups.

#include <memory>
#include <string>

#include "content/PopupPrefabs.h"
#include "gamedata/GameTextManager.h"
#include "gamedata/ProgressFixture.h"
#include "gameplay/GameUIManager.h"
#include "platform/link_opener.h"
#include "platform/ui/animated_picture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "screens/LobbyUIManager.h"
#include "screens/PopupManager.h"

namespace lc::test {

class ScreensTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        RegisterPopupContent();
        GameTextManager::Instance().Initialize(ELanguage::English);
        auto opener = std::make_unique<RecordingLinkOpener>();
        links = opener.get();
        Links::SetOpener(std::move(opener));
    }
    void TearDown() override {
        AnimatedPictureAssets::Clear();
        GameTextManager::ResetInstance();
        ProgressTest::TearDown();
    }

    static PopupManager& Popups() { return *PopupManager::Instance(); }

    // A canvas object with a screen manager of type T on it, its canvas set.
    template <typename T>
    static T* OpenScreen(const char* name) {
        GameObject* root = GameObject::Create(name);
        GameObject* canvas = GameObject::Create("Canvas", root->transform());
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        T* screen = root->AddComponent<T>();
        screen->Canvas_ = canvas->transform();
        return screen;
    }
    static GameUIManager* OpenGameScreen() { return OpenScreen<GameUIManager>("GameUI"); }
    static LobbyUIManager* OpenLobby() { return OpenScreen<LobbyUIManager>("Lobby"); }

    void RunSeconds(float seconds) { driver.RunFrames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    // Promotion rows priced 10 / 20 / 30 coins for the first three visits.
    void LoadPromotions() {
        LoadTable<CrossPromotionTable>(
            {"1,Promo_Name_Enigma,UI/CrossPromotion/Promo_Enigma,10,20,30,https://example.org/enigma,"
             "https://example.org/enigma-ios,Promo_Desc_Enigma"});
    }
    // A reward is due (the last one long ago, as a daily reset leaves it) or was just
    // given, and `count` visits were counted.
    void PromotionState(bool bRewardDue, int count) {
        Info().SaveCroPromotionCnt(count);
        Info().SaveLastCrossRewardTime(bRewardDue ? -100000.0f : Info().GetNowTime());
        Info().CrossPromotionCnt.SetValue(count);
    }

    RecordingLinkOpener* links = nullptr;
};

}  // namespace lc::test
