// The tutorial manager on the game screen's layout: a type without a script
// holds nothing, a script holds the tools and play, and the hand step of the
// tool scripts keeps its place on screens of 9:16 and wider.

#include <gtest/gtest.h>

#include "content/TutorialLayout.h"
#include "gameplay/TutorialManager.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

// Builds the tutorial layout on a bare canvas and drives the tutorial manager directly, without a
// stage or map. The first test switches types with Clear followed by Init and reads ActingAble,
// which is false while a script holds the tools. The second changes the screen size and compares
// the hand step's place with the one read from the layout beforehand.
class TutorialManagerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        tutorial = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
        BuildTutorialLayout(*tutorial, canvas->transform());
        driver.RunFrames(1);
    }
    static Vector2 Step3(GameObject* hint) {
        return hint->transform()->Find("Step_3")->gameObject()->GetComponent<RectTransform>()->anchoredPosition;
    }

    TutorialManager* tutorial = nullptr;
};

TEST_F(TutorialManagerTest, ATypeWithoutAScriptHoldsNothingAndShowsNothing) {
    for (eTutorialType type : {eTutorialType::Complex, eTutorialType::AddedOccupy}) {
        tutorial->Clear();
        tutorial->Init(type);
        EXPECT_TRUE(tutorial->ActingAble.Value());
        EXPECT_FALSE(tutorial->IsTutorialView());
        // Ten seconds go by so that a hold which starts late would show up too.
        driver.RunSeconds(10.0f);
        EXPECT_TRUE(tutorial->ActingAble.Value());
    }
    tutorial->Clear();
    tutorial->Init(eTutorialType::PutIn);
    EXPECT_FALSE(tutorial->ActingAble.Value()) << "a script holds the tools";
    EXPECT_TRUE(tutorial->IsTutorialView());
    EXPECT_TRUE(tutorial->PutIn_Col->activeSelf());
    tutorial->Clear();
    EXPECT_TRUE(tutorial->ActingAble.Value()) << "a new attempt frees them";
    EXPECT_FALSE(tutorial->PutIn_Col->activeSelf());
}

TEST_F(TutorialManagerTest, TheHandStepKeepsItsPlaceOn916AndWiderAndMovesOnNarrowerScreens) {
    struct Case {
        eTutorialType type;
        GameObject* hint;
        float fx, fy;
    };
    // fx and fy say how far the step moves, as a share of the screen's width and height, for each
    // unit of aspect ratio below 9:16.
    const Case cases[] = {{eTutorialType::PutIn, tutorial->PutIn.Get(), -0.5f, 0.2f},
                          {eTutorialType::PutOut, tutorial->PutOut.Get(), 0.45f, 0.12f},
                          {eTutorialType::Cut, tutorial->Cut.Get(), -0.45f, 0.12f}};
    for (const Case& c : cases) {
        // Read while the screen is still 1080x1920; each case ends by going back to that size, so
        // the next case also reads an unmoved place.
        const Vector2 layout = Step3(c.hint);
        // 1080/1920 is 0.5625, exactly the limit, and 1440/1920 is 0.75, so neither may move the
        // step.
        for (int width : {1080, 1440}) {
            Screen::SetSize(width, 1920);
            tutorial->PlaceForNarrowScreen(c.type, c.hint);
            EXPECT_EQ(Step3(c.hint), layout) << width << "x1920";
        }
        Screen::SetSize(1080, 2400);
        tutorial->PlaceForNarrowScreen(c.type, c.hint);
        // 1080/2400 is 0.45, which leaves 0.1125. For PutIn, x moves by 1080 * 0.1125 * -0.5 =
        // -60.75 and y by 2400 * 0.1125 * 0.2 = 54.
        const float narrow = 0.5625f - 1080.0f / 2400.0f;
        EXPECT_NEAR(Step3(c.hint).x, layout.x + 1080.0f * narrow * c.fx, 0.5f);
        EXPECT_NEAR(Step3(c.hint).y, layout.y + 2400.0f * narrow * c.fy, 0.5f);
        // Placing again (a retry) starts from the layout's place.
        tutorial->PlaceForNarrowScreen(c.type, c.hint);
        EXPECT_NEAR(Step3(c.hint).x, layout.x + 1080.0f * narrow * c.fx, 0.5f);
        Screen::SetSize(1080, 1920);
        // Back at 9:16 the earlier shift has to be undone, not merely left out.
        tutorial->PlaceForNarrowScreen(c.type, c.hint);
        EXPECT_EQ(Step3(c.hint), layout);
    }
}

}  // namespace
}  // namespace lc
