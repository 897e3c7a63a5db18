/*
 * Runs idle characters for 24 simulated seconds each and checks that they are still pictures most
 * of the time, with short motions in between. The fixture builds a camera, a canvas and a software
 * renderer that draws into a memory surface, so no window is needed. For each kind of motion the
 * test loads a model, steps the engine frame by frame, asks the scene renderer whether the picture
 * changed and draws only if it did. Counters gathered along the way are checked against bounds at
 * the end.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/characters/CharacterModels.h"
#include "content/characters/CharacterPuppet.h"
#include "platform/camera.h"
#include "platform/resources.h"
#include "platform/resources_prefab.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

using characters::IdleMotion;
using characters::Pose;

// An idle character on a small screen, drawn by a scene renderer as the window
// draws it: whether each frame is a new picture.
class CharacterFidgetTest : public testing::EngineTest {
protected:
    static constexpr int kW = 135, kH = 240;

    void SetUp() override {
        EngineTest::SetUp();
        RegisterCharacterModels();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        Screen::SetSize(kW, kH);
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(surface);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer);
    }
    // The renderer draws into the surface, so it goes first. Both are checked for null because a
    // failed ASSERT in SetUp ends it early and TearDown still runs. The screen size is shared
    // state and is put back for later tests.
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        EngineTest::TearDown();
    }

    // Gives the first design with this motion, or 0 if there is none, which the test treats as a
    // failure.
    static int CharacterWith(IdleMotion motion) {
        for (const characters::Design& d : characters::AllDesigns())
            if (d.idle == motion) return d.index;
        return 0;
    }

    GameObject* canvas = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// Idle, a character plays its motion once through now and then, and holds its
// rest between: every frame of a rest (but for a blink) is the picture before
// it, so the window presents nothing new; a fidget moves as the motion always
// has and ends where it began.
TEST_F(CharacterFidgetTest, BetweenFidgetsAnIdleCharacterIsAnUnchangedPicture) {
    struct Case {
        IdleMotion motion;
        const char* name;
    };
    for (const Case c : {Case{IdleMotion::Bob, "bob"}, Case{IdleMotion::Sway, "sway"}, Case{IdleMotion::Squish, "squish"},
                         Case{IdleMotion::Hop, "hop"}, Case{IdleMotion::Float, "float"}}) {
        SCOPED_TRACE(c.name);
        const int idx = CharacterWith(c.motion);
        ASSERT_NE(idx, 0);
        GameObject* model = GameObject::Instantiate(*Resources::LoadPrefab(characters::ModelPath(idx)), canvas->transform());
        auto* puppet = model->GetComponent<CharacterPuppet>();
        Transform* pivot = puppet->Pivot.Get();
        // A new renderer for each model, so no picture of the previous character counts as the one
        // before.
        SceneRenderer scene(renderer, true);
        constexpr int kFrames = 1200;  // 24 seconds
        int fidgets = 0, changed = 0, longestRest = 0, rest = 0;
        bool wasResting = true;
        Pose face = puppet->shownFace();
        Vector3 restAt{}, restScale{};
        float swing = 0;
        for (int i = 0; i < kFrames; ++i) {
            driver.RunFrames(1);
            const bool resting = puppet->resting();
            const bool sameFace = puppet->shownFace() == face;
            // Asked after the engine frame and before drawing. Rendering only on a change keeps
            // the last drawn picture as the one the next frame is compared with.
            const bool now = scene.FrameChanged(kW, kH);
            if (now) scene.Render(kW, kH), ++changed;
            // Left out are the first frame, which has no picture before it, the first frame of a
            // rest, which may still differ from the last one of the fidget, and frames where the
            // face changed, such as a blink.
            if (i > 0 && resting && wasResting && sameFace) {
                EXPECT_FALSE(now) << "frame " << i << " of a rest is a new picture";
            }
            if (resting && fidgets > 0) {
                // Every rest holds the same posture.
                EXPECT_EQ(pivot->localPosition().y, restAt.y) << "frame " << i;
                EXPECT_EQ(pivot->localScale().x, restScale.x) << "frame " << i;
            }
            // Until the first fidget the posture is recorded; after that each resting frame must
            // equal it exactly, so a fidget that ended slightly off would be caught.
            if (resting && fidgets == 0) restAt = pivot->localPosition(), restScale = pivot->localScale();
            if (!resting) {
                // The motions move different things, so the largest of the height, stretch and
                // tilt changes is taken. One threshold then serves all five.
                swing = std::max({swing, std::abs(pivot->localPosition().y - restAt.y), std::abs(pivot->localScale().y - 1.0f),
                                  std::abs(pivot->localRotation().z)});
            }
            // Counts the change from rest to motion, so a fidget counts once however many frames
            // it lasts.
            if (!resting && wasResting) ++fidgets;
            rest = resting ? rest + 1 : 0;
            longestRest = std::max(longestRest, rest);
            wasResting = resting;
            face = puppet->shownFace();
        }
        // The bounds are in frames of 0.02 s: the 1200 frames are 24 s, a rest of 340 frames is
        // 6.8 s, and fewer than 480 frames may be new pictures.
        EXPECT_GE(fidgets, 2) << "it shows life";
        EXPECT_LE(fidgets, 4);
        EXPECT_GT(swing, 0.01f) << "a fidget moves";
        EXPECT_GE(longestRest, 340) << "about seven seconds of rest at least";
        EXPECT_LT(changed, kFrames * 2 / 5) << "most frames are the picture before";
        // Removed at once, so that the next character is alone on the canvas and this one's motion
        // cannot change its picture.
        GameObject::DestroyImmediate(model);
    }
}

}  // namespace
}  // namespace lc
