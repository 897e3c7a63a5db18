// What a player sees of a tool at work: a put-in source drops in, a put-out
// source bursts, a tap that selects nothing leaves a small ripple, and every
// such mark goes by itself.

#include <gtest/gtest.h>

#include "StageTestFixture.h"
#include "gamedata/GameInfo.h"
#include "gameplay/LineActor.h"
#include "gameplay/ToolFeedback.h"
#include "platform/game_object.h"
#include "platform/render.h"
#include "platform/transform.h"

namespace lc {
namespace {

// Plays one tool on a straight line of five points from x = -1 to 1 and checks the short-lived
// marks it leaves. Each test opens the map, adds sources if it needs them, and only then runs the
// first frame. After that it taps, looks the mark up by object name, and lets the mark's lifetime
// pass. The wait matters between taps: the lookup goes by name alone, so a ripple left from one
// tap could answer for the next.
class ToolFeedbackTest : public testing::StageTest {
protected:
    void Open(eActing kind) {
        MakeManager(false);
        MakeMap({{{-1, 0, 0}, {-0.5f, 0, 0}, {0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}}}, {kind});
    }
    // Call after Open, because the source hangs under the map and `at` is in the map's local
    // space.
    void AddSource(Vector3 at, eActor colour, eActorType type) {
        GameObject* go = GameObject::Instantiate(*Resources::LoadPrefab(GameInfo::LINEACTOR_RESOURCE_NAME),
                                                 map->transform());
        auto* actor = go->GetComponent<LineActor>();
        actor->eActor = colour;
        actor->eActorType = type;
        go->transform()->SetLocalPosition(at);
    }
    // A missing mark gives the default Color, so the tests check Near first to show that the mark
    // exists.
    static Color ColourOf(const char* mark) {
        GameObject* go = GameObject::Find(mark);
        const SpriteRenderer* sprite = go ? go->GetComponent<SpriteRenderer>() : nullptr;
        return sprite ? sprite->color : Color{};
    }
    static bool Near(const char* mark, Vector3 at) {
        GameObject* go = GameObject::Find(mark);
        return go && Vector2::Distance({go->transform()->position().x, go->transform()->position().y}, {at.x, at.y}) < 0.05f;
    }
};

TEST_F(ToolFeedbackTest, ATapBesideTheLinesRipplesAndAPlacedSourceDropsIn) {
    Open(eActing::Put_In);
    Frames(1);
    Tap({0.3f, 1.5f, 0});
    EXPECT_TRUE(Near("TapRipple", {0.3f, 1.5f, 0}));
    // The miss leaves the tool active, so the second tap can still place a source.
    EXPECT_TRUE(Tool()->bActive);
    Seconds(ToolFeedback::kRippleSeconds + 0.1f);
    EXPECT_EQ(GameObject::Find("TapRipple"), nullptr) << "the ripple goes by itself";

    // The finger lands 0.03 above the line and still counts as touching it.
    Tap({0.5f, 0.03f, 0});
    EXPECT_TRUE(Near("PutInDrop", {0.5f, 0, 0}));
    const Color mine = GameInfo::Instance().GetActorColor_Simple(manager->eMyActor);
    EXPECT_FLOAT_EQ(ColourOf("PutInDrop").r, mine.r);
    EXPECT_EQ(GameObject::Find("TapRipple"), nullptr) << "a tap that placed something does not ripple";
}

TEST_F(ToolFeedbackTest, PutOutRipplesOnNothingAndOnTheOwnSourceAndBurstsAnOpponents) {
    Open(eActing::Put_Out);
    AddSource({1, 0, 0}, eActor::MyActor_SkyBlue01, eActorType::Me);
    AddSource({-1, 0, 0}, eActor::Enemy_Magenta_01, eActorType::Other);
    Frames(1);
    for (Vector3 at : {Vector3{0.0f, 2.0f, 0}, Vector3{1.0f, 0.0f, 0}}) {
        Tap(at);
        EXPECT_TRUE(Near("TapRipple", at));
        Seconds(ToolFeedback::kRippleSeconds + 0.1f);
    }
    Tap({-1.0f, 0.05f, 0});
    EXPECT_TRUE(Near("PutOutBurst", {-1, 0, 0}));
    EXPECT_EQ(ColourOf("PutOutBurst").g, GameInfo::Magenta.g);
    GameObject* sparks = GameObject::Find("PutOutSparks");
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->GetComponent<ParticleEffect>()->startColor, GameInfo::Magenta);
    Seconds(ToolFeedback::kBurstSeconds + 0.1f);
    EXPECT_EQ(GameObject::Find("PutOutBurst"), nullptr);
    EXPECT_EQ(GameObject::Find("PutOutSparks"), nullptr);
}

}  // namespace
}  // namespace lc
