// Colour identity of dots: names, family colours and character rows.

#include <gtest/gtest.h>

#include "gamedata/GameInfo.h"
#include "common/ActorTypes.h"

namespace lc {
namespace {

TEST(ActorLookupTest, NamesRoundTripForEveryValue) {
    int count = 0;
    for (const eActor* it = AllActorsBegin(); it != AllActorsEnd(); ++it, ++count) {
        if (it != AllActorsBegin()) {
            EXPECT_LT(static_cast<int>(*(it - 1)), static_cast<int>(*it));
        }
        EXPECT_EQ(ActorFromName(ActorName(*it)), *it);
    }
    EXPECT_EQ(count, 41);
    EXPECT_EQ(ActorName(eActor::MyActor_Yellow01), "MyActor_Yellow01");
    EXPECT_EQ(ActorName(eActor::Enemy_Red_01), "Enemy_Red_01");
    EXPECT_EQ(ActorName(static_cast<eActor>(409)), "");
    EXPECT_FALSE(ActorFromName("MyActor_Yellow10").has_value());
}

struct ActorRow {
    int value;
    Color colour;
    int character;
};

TEST(ActorLookupTest, FamilyColourAndCharacterRow) {
    const GameInfo& info = GameInfo::Instance();
    const ActorRow rows[] = {
        {0, GameInfo::Red, 37},       {100, GameInfo::Magenta, 38}, {200, GameInfo::Cyan, 39},
        {300, GameInfo::Purple, 40},  {400, GameInfo::SkyBlue, 19}, {408, GameInfo::SkyBlue, 27},
        {500, GameInfo::Green, 28},   {508, GameInfo::Green, 36},   {600, GameInfo::Orange, 10},
        {608, GameInfo::Orange, 18},  {700, GameInfo::Yellow, 1},   {708, GameInfo::Yellow, 9},
        {1000, GameInfo::Red, 0},     {409, GameInfo::Red, 0},      {-1, GameInfo::Red, 0},
    };
    for (const ActorRow& r : rows) {
        const auto actor = static_cast<eActor>(r.value);
        EXPECT_EQ(info.GetActorColor_Simple(actor), r.colour) << r.value;
        EXPECT_EQ(info.GetActorCharacterIdx(actor), r.character) << r.value;
    }
    EXPECT_EQ(GameInfo::SkyBlue, Color(0.0f, 186.0f / 255.0f, 1.0f, 1.0f));
}

TEST(ActorLookupTest, CharacterToColourWalksUpwardAndFallsBackToSkyBlue) {
    const GameInfo& info = GameInfo::Instance();
    EXPECT_EQ(info.GetActor(1), eActor::MyActor_Yellow01);
    EXPECT_EQ(info.GetActor(18), eActor::MyActor_Orange09);
    EXPECT_EQ(info.GetActor(19), eActor::MyActor_SkyBlue01);
    EXPECT_EQ(info.GetActor(36), eActor::MyActor_Green09);
    EXPECT_EQ(info.GetActor(40), eActor::Enemy_Purple_01);
    EXPECT_EQ(info.GetActor(41), eActor::MyActor_SkyBlue01);
    EXPECT_EQ(info.GetActorPrefabName(eActor::Enemy_Cyan_01), "Logic/Character/Blank_MovePoint");
}

}  // namespace
}  // namespace lc
