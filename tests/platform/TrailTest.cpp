// A trail lays a point wherever its object has moved far enough, lets the
// oldest points go once they have had their time, and a finished one lays no more.

#include "platform/render.h"
#include "platform/transform.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

class TrailTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dot = GameObject::Create("dot");
        trail = dot->AddComponent<TrailRenderer>();
        trail->time = 0.1f;
        trail->minVertexDistance = 0.05f;
    }
    // One frame of 0.02 s with the object at x.
    void FrameAt(float x) {
        dot->transform()->SetPosition({x, 0, 0});
        driver.RunFrames(1);
    }
    GameObject* dot = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailTest, KeepsThePointsOfItsTimeInTheOrderTheyWereLaid) {
    for (int i = 0; i < 10; ++i) FrameAt(0.1f * static_cast<float>(i));
    const auto& points = trail->points();
    // Laid at 0.02 s steps; those older than 0.1 s are gone.
    ASSERT_GE(points.size(), 5u);
    ASSERT_LE(points.size(), 6u);
    EXPECT_FLOAT_EQ(points.back().position.x, 0.9f);
    for (size_t k = 1; k < points.size(); ++k) {
        EXPECT_LT(points[k - 1].time, points[k].time);
        EXPECT_NEAR(points[k].position.x - points[k - 1].position.x, 0.1f, 1e-5f);
    }
}

TEST_F(TrailTest, StandingStillItRunsOutToWhereTheObjectStands) {
    for (int i = 0; i < 5; ++i) FrameAt(0.1f * static_cast<float>(i));
    for (int i = 0; i < 10; ++i) FrameAt(0.4f);
    ASSERT_EQ(trail->points().size(), 1u);
    EXPECT_FLOAT_EQ(trail->points().front().position.x, 0.4f);
    // Moving again lays from there.
    FrameAt(0.5f);
    ASSERT_EQ(trail->points().size(), 2u);
    EXPECT_FLOAT_EQ(trail->points().back().position.x, 0.5f);
}

TEST_F(TrailTest, NotEmittingItOnlyLetsPointsGo) {
    for (int i = 0; i < 3; ++i) FrameAt(0.1f * static_cast<float>(i));
    trail->emitting = false;
    FrameAt(1.0f);
    EXPECT_EQ(trail->points().size(), 3u);
    for (int i = 0; i < 6; ++i) FrameAt(1.0f);
    EXPECT_TRUE(trail->points().empty());
}

TEST_F(TrailTest, FinishedTrailEndsWhereTheObjectStoppedAndLaysNoMore) {
    for (int i = 0; i < 3; ++i) FrameAt(0.1f * static_cast<float>(i));
    dot->transform()->SetPosition({0.23f, 0, 0});  // short of the next point's distance
    trail->Finish();
    EXPECT_FALSE(trail->emitting);
    ASSERT_EQ(trail->points().size(), 4u);
    EXPECT_FLOAT_EQ(trail->points().back().position.x, 0.23f);
    FrameAt(0.9f);
    EXPECT_EQ(trail->points().size(), 4u);
    EXPECT_EQ(World::Current().Scheduled().lateUpdates, 0u) << "a finished trail costs nothing per frame";
    // Cleared, it lays again.
    trail->Clear();
    trail->emitting = true;
    FrameAt(1.0f);
    ASSERT_EQ(trail->points().size(), 1u);
    EXPECT_FLOAT_EQ(trail->points().back().position.x, 1.0f);
}

}  // namespace
}  // namespace lc
