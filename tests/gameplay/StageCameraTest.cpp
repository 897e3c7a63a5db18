// Two-finger pan and zoom before play, the return to the initial view and the
// start of play that waits for it.

#include <gtest/gtest.h>

#include "StageTestFixture.h"
#include "gameplay/GameManager.h"
#include "gameplay/LineActor.h"
#include "platform/transform.h"

namespace lc {
namespace {

class StageCameraTest : public testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        MakeManager(true);
        MakeMap({{{-2, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}}}, {});
        Seconds(0.4f);  // past the opening zoom
    }
    Vector3 CamPos() const { return camera->transform()->position(); }
    float Size() const { return camera->orthographicSize; }

    // Both fingers go down, then each moves by its own step (pixels) for `frames` frames.
    void TwoFingers(Vector2 a, Vector2 b, Vector2 stepA, Vector2 stepB, int frames) {
        input.tracker().FingerDown(0, a);
        input.tracker().FingerDown(1, b);
        Frames(1);
        for (int i = 0; i < frames; ++i) {
            a = a + stepA;
            b = b + stepB;
            input.tracker().FingerMove(0, a);
            input.tracker().FingerMove(1, b);
            Frames(1);
        }
        Frames(2);  // the input of a frame reaches the physics step of the next one
    }
    void Lift() {
        input.tracker().FingerUp(0);
        input.tracker().FingerUp(1);
        Frames(3);
    }
};

TEST_F(StageCameraTest, TheStageOpensZoomedOutAndZoomsInToTheInitialFraming) {
    EXPECT_FLOAT_EQ(Size(), manager->CamZoomOrigin);
    EXPECT_EQ(CamPos(), (Vector3{0, 0, -10}));
}

TEST_F(StageCameraTest, APanFollowsTheFingersRelativeToWhereTheGestureBegan) {
    TwoFingers({400, 900}, {600, 900}, {100, 0}, {100, 0}, 3);
    // 300 pixels to the right, at size 7.5: the view moves 2.25 to the left.
    EXPECT_NEAR(CamPos().x, -2.25f, 1e-4f);
    EXPECT_FLOAT_EQ(CamPos().y, 0.0f);
    EXPECT_FLOAT_EQ(CamPos().z, -10.0f);
    EXPECT_FLOAT_EQ(Size(), 7.5f);  // fingers moving together do not zoom
}

TEST_F(StageCameraTest, PanningStopsAtTheBounds) {
    TwoFingers({300, 300}, {500, 300}, {-150, -200}, {-150, -200}, 6);
    EXPECT_FLOAT_EQ(CamPos().x, 3.5f);
    EXPECT_FLOAT_EQ(CamPos().y, 4.5f);
    Lift();
    TwoFingers({300, 300}, {500, 300}, {150, 200}, {150, 200}, 12);
    EXPECT_FLOAT_EQ(CamPos().x, -3.5f);
    EXPECT_FLOAT_EQ(CamPos().y, -4.5f);
}

TEST_F(StageCameraTest, SpreadingZoomsInDownToTheMinimumAndPinchingStopsAtTheInitialFraming) {
    TwoFingers({440, 900}, {640, 900}, {-50, 0}, {50, 0}, 1);
    EXPECT_NEAR(Size(), 7.0f, 1e-4f);  // 100 pixels apart more: 0.5 smaller
    TwoFingers({440, 900}, {640, 900}, {-100, 0}, {100, 0}, 8);
    EXPECT_FLOAT_EQ(Size(), manager->CamZoomMin);
    Lift();
    TwoFingers({0, 900}, {1080, 900}, {100, 0}, {-100, 0}, 5);
    EXPECT_NEAR(Size(), 7.0f, 1e-4f);  // 1000 pixels closer: 5 larger
    Lift();
    TwoFingers({0, 900}, {1080, 900}, {100, 0}, {-100, 0}, 5);
    EXPECT_FLOAT_EQ(Size(), manager->CamZoomMax);
    EXPECT_EQ(CamPos(), (Vector3{0, 0, -10}));  // zooming does not pan
}

TEST_F(StageCameraTest, ANewGestureAnchorsWhereTheFingersTouchAgain) {
    TwoFingers({400, 900}, {600, 900}, {100, 0}, {100, 0}, 2);
    const float afterFirst = CamPos().x;
    EXPECT_NEAR(afterFirst, -1.5f, 1e-4f);
    Lift();
    EXPECT_EQ(manager->TouchInit, Vector3::zero());
    TwoFingers({100, 500}, {300, 500}, {0, 100}, {0, 100}, 2);
    EXPECT_NEAR(CamPos().x, afterFirst, 1e-4f);
    EXPECT_NEAR(CamPos().y, -1.5f, 1e-4f);
}

TEST_F(StageCameraTest, GameStartWaitsUntilTheReturnHasBroughtTheCameraBack) {
    GameObject* source = GameObject::Create("LineActor", map->transform());
    source->AddComponent<LineActor>()->eActor = eActor::Enemy_Red_01;
    map->InitMapData();
    TwoFingers({440, 900}, {640, 900}, {-100, 0}, {100, 0}, 2);
    Lift();
    TwoFingers({400, 900}, {600, 900}, {100, 0}, {100, 0}, 2);
    ASSERT_NE(CamPos(), (Vector3{0, 0, -10}));
    ASSERT_LT(Size(), 7.5f);
    Lift();
    manager->GameStart();
    EXPECT_TRUE(manager->bGameStart);
    Seconds(0.3f);
    EXPECT_TRUE(manager->MovePointList.empty());  // still returning
    EXPECT_NE(CamPos(), (Vector3{0, 0, -10}));
    Seconds(0.3f);
    EXPECT_EQ(CamPos(), (Vector3{0, 0, -10}));
    EXPECT_FLOAT_EQ(Size(), manager->CamZoomOrigin);
    EXPECT_FALSE(manager->MovePointList.empty());
    // During play the fingers no longer move the view.
    TwoFingers({400, 900}, {600, 900}, {100, 0}, {100, 0}, 2);
    EXPECT_EQ(CamPos(), (Vector3{0, 0, -10}));
}

}  // namespace
}  // namespace lc
