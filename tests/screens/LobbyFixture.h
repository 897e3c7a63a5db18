#pragma once
// The "Lobby" scene loaded as the game loads it, over a game state with a
// stage table of a chosen length, played through taps, keys and the back key.

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "content/LobbyScene.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "screens/LobbyUIManager.h"

namespace lc::test {

class LobbyTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Info().InitNumberTexts();
        Info().ChangeLanguage(ELanguage::English);
        RegisterLobbyScene();
        Input::SetSource(&input);
        pages_ = LobbyUIManager::PageShown.Subscribe([this](const eLobbyType& page) { shown.push_back(page); });
    }
    void TearDown() override {
        pages_.Dispose();
        Input::SetSource(nullptr);
        ScreensTest::TearDown();
    }

    // Normal stages 0 .. cleared-1 stored as cleared with `stars` and 85 %; one
    // challenge stage per level given.
    LobbyUIManager* LoadLobby(int stages, int cleared = 0, int stars = 3, const std::vector<int>& challenge = {}) {
        StoreClearedNormal(cleared, stars, 85.0f);
        LoadStages(stages, challenge);
        EXPECT_TRUE(SceneManager::LoadSceneAdditive(kLobbySceneName));
        driver.RunFrames(1);
        return LobbyUIManager::Instance();
    }
    static LobbyUIManager& Lobby() { return *LobbyUIManager::Instance(); }

    // Taps the centre of the active object of that name, as a finger would.
    void Click(const std::string& name) {
        GameObject* target = GameObject::Find(name);
        ASSERT_NE(target, nullptr) << name << " is not on show";
        const UiSpace space = RectTransform::ResolveObject(target);
        ASSERT_NE(space.canvas, nullptr) << name;
        const Vector2 at = space.canvas->CanvasToScreen(space.toCanvas.Apply(space.local.center()));
        input.tracker().FingerDown(0, at);
        driver.RunFrames(1);
        input.tracker().FingerUp(0, at);
        driver.RunFrames(2);
    }
    void Back() {
        input.tracker().Back();
        driver.RunFrames(1);
    }
    void Key(KeyCode key) {
        input.tracker().Key(key);
        driver.RunFrames(1);
    }
    static bool Shown(const char* name) {
        const GameObject* go = GameObject::Find(name);
        return go && go->activeInHierarchy();
    }

    ScriptedInputSource input;
    std::vector<eLobbyType> shown;

private:
    Subscription pages_;
};

}  // namespace lc::test
