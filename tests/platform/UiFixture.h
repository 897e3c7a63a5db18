#pragma once
// A 1080x1920 screen (one canvas unit per pixel), a canvas and a scripted
// pointer for UI tests.

#include <string>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/EngineFixture.h"

namespace lc::testing {

class UiTest : public EngineTest {
protected:
    // The fixture's screen is the default one, which every test starts with.
    static_assert(Screen::kDefaultWidth == 1080 && Screen::kDefaultHeight == 1920);

    void SetUp() override {
        EngineTest::SetUp();
        Input::SetSource(&input);
    }

    static GameObject* MakeCanvas(int sortingOrder = 0, const std::string& name = "Canvas") {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return go;
    }
    // A centre-anchored box with an Image, `centre` in canvas units from the canvas centre.
    static GameObject* MakeBox(Transform* parent, const std::string& name, Vector2 centre, Vector2 size) {
        GameObject* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition = centre;
        rt->sizeDelta = size;
        go->AddComponent<Image>();
        return go;
    }
    // Screen point of a canvas offset from the centre (1080x1920 screen).
    static Vector2 At(Vector2 fromCentre) { return {540 + fromCentre.x, 960 + fromCentre.y}; }

    void Down(Vector2 p) {
        input.tracker().FingerDown(0, p);
        Engine::Frame(0.02f);
    }
    void MoveTo(Vector2 p) {
        input.tracker().FingerMove(0, p);
        Engine::Frame(0.02f);
    }
    void Up(Vector2 p) {
        input.tracker().FingerUp(0, p);
        Engine::Frame(0.02f);
    }
    void Tap(Vector2 p) {
        Down(p);
        Up(p);
    }

    ScriptedInputSource input;
};

}  // namespace lc::testing
