// Colour is never the only cue: every colour's dot sources and dot heads wear
// its outline, and with patterns on its trails carry its pattern.

#include <gtest/gtest.h>

#include <string>

#include "gamedata/ActorLook.h"
#include "gamedata/GameInfo.h"
#include "gameplay/DotLook.h"
#include "gameplay/GameManager.h"
#include "gameplay/LineActor.h"
#include "gameplay/MovePoint.h"
#include "platform/render.h"
#include "support/DotStage.h"
#include "support/EngineFixture.h"
#include "support/LineGraphs.h"

namespace lc {
namespace {

using testing::DotStage;

// The name becomes the suffix of the gtest case, so it must be unique and hold only letters,
// digits and underscores.
struct ColourCase {
    const char* name;
    eActor colour;
};

const ColourCase kColours[] = {
    {"Red", eActor::Enemy_Red_01},          {"Magenta", eActor::Enemy_Magenta_01},
    {"Cyan", eActor::Enemy_Cyan_01},        {"Purple", eActor::Enemy_Purple_01},
    {"SkyBlue", eActor::MyActor_SkyBlue04}, {"Green", eActor::MyActor_Green01},
    {"Orange", eActor::MyActor_Orange09},   {"Yellow", eActor::MyActor_Yellow01},
};

class DotLookTest : public testing::EngineTest, public ::testing::WithParamInterface<ColourCase> {
protected:
    // The tests turn these options on in the GameInfo singleton; clearing them here keeps one case
    // from starting with the options of the case before it.
    void TearDown() override {
        GameInfo::Instance().bLinePatterns = false;
        GameInfo::Instance().bColourBlindColours = false;
        testing::EngineTest::TearDown();
    }
};

// Compares with what GameInfo answers at the time of the call, so the colour options must still be
// those under which the sprite was painted. A failing ASSERT returns from this helper only, and
// the caller carries on.
void ExpectLook(const SpriteRenderer* sprite, eActor colour, const std::string& what) {
    ASSERT_NE(sprite, nullptr) << what;
    ASSERT_NE(sprite->sprite, nullptr) << what;
    EXPECT_EQ(sprite->sprite->shape, ActorLookOf(colour).shape) << what;
    EXPECT_EQ(sprite->color, GameInfo::Instance().GetActorColor_Simple(colour)) << what;
}

TEST_P(DotLookTest, SourcesAndDotHeadsWearTheColoursOutline) {
    const eActor colour = GetParam().colour;
    const bool mine = IsPlayerFamily(ActorFamilyOf(colour));
    // Set before the stage is built, so that the source and the dots are made with patterns on.
    GameInfo::Instance().bLinePatterns = true;
    // A player's colour stands on a source of the player; an opponent's is the map's.
    DotStage stage(testing::ChainGraph(6, 1.0f), mine ? colour : eActor::MyActor_Yellow01);
    LineActor* source = stage.AddActor(2, colour, mine ? eActorType::Me : eActorType::Other);
    stage.Open();
    // For a player's colour both entries are the same; for an opponent's the list holds yellow and
    // that colour.
    stage.ListColours({mine ? colour : eActor::MyActor_Yellow01, colour});
    ASSERT_TRUE(source->ActorGameObject);
    ExpectLook(source->ActorGameObject->MovePointImage.Get(), colour, "source");

    stage.StartDots();
    stage.RunFrames(3);
    // Without this check a stage with no dots would pass, because the loop below would have
    // nothing to compare.
    ASSERT_FALSE(stage.Dots().empty());
    for (MovePoint* dot : stage.Dots()) {
        ExpectLook(dot->MovePointImage.Get(), colour, "dot head");
        ASSERT_NE(dot->PointTrailRederer.Get(), nullptr);
        EXPECT_EQ(dot->PointTrailRederer->pattern, ActorLookOf(colour).pattern);
        // The pattern's colour is derived from the dot's own colour, not from the actor's.
        EXPECT_EQ(dot->PointTrailRederer->patternColor, PatternColorOn(dot->PointColor));
    }
}

// Patterns are never turned on here, while the colour-blind colours are. The outline has to stay
// and the trail has to be plain under that second palette. The dots are spawned directly on an
// inner point, without a source actor.
TEST_P(DotLookTest, WithPatternsOffEveryLineIsPlainAndTheOutlineStays) {
    const eActor colour = GetParam().colour;
    GameInfo::Instance().bColourBlindColours = true;
    DotStage stage(testing::ChainGraph(6, 1.0f), eActor::MyActor_Yellow01);
    stage.Open();
    stage.ListColours({eActor::MyActor_Yellow01, colour});
    stage.SpawnAt(3, colour);
    ASSERT_FALSE(stage.Dots().empty());
    for (MovePoint* dot : stage.Dots()) {
        ExpectLook(dot->MovePointImage.Get(), colour, "dot head");
        // This palette depends on the family alone, so a shade such as MyActor_SkyBlue04 is
        // expected in the one colour of its family.
        EXPECT_EQ(dot->PointColor, ColourBlindActorColor(ActorFamilyOf(colour)));
        EXPECT_EQ(dot->PointTrailRederer->pattern, TrailPattern::None);
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, DotLookTest, ::testing::ValuesIn(kColours),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lc
