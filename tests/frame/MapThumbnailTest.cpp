#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/MapSpritesPoolManager.h"
#include "frame/MapThumbnail.h"
#include "gamedata/ActorLook.h"
#include "gamedata/GameInfo.h"
#include "gamedata/ProgressFixture.h"
#include "platform/log.h"
#include "platform/sdl/shape_raster.h"
#include "platform/ui/image.h"

namespace lc {
namespace {

struct Rgba {
    int r, g, b, a;
};

Rgba Pixel(const Sprite& s, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(s.width) + static_cast<size_t>(x)) * 4;
    return {s.rgba[i], s.rgba[i + 1], s.rgba[i + 2], s.rgba[i + 3]};
}

// A cross of two lines, 4 units each, the player's source at the left end and
// a red one at the right end.
MapFileData Cross() {
    MapFileData map;
    map.name = "Cross";
    const Vector3 points[] = {{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}, {0, -2, 0}, {0, 2, 0}};
    for (int i = 0; i < 5; ++i) map.LinePointList.emplace_back(points[i], i);
    map.LinePointList[0].NextLinkPointIdx = {1};
    map.LinePointList[1].NextLinkPointIdx = {2};
    map.LinePointList[2].NextLinkPointIdx = {-1};
    map.LinePointList[3].NextLinkPointIdx = {4};
    map.LinePointList[4].NextLinkPointIdx = {-1};
    map.InitLinePointListCnt = 5;
    map.actors.emplace_back(Vector3{-2, 0, 0}, eActor::None, eActorType::Me);
    map.actors.emplace_back(Vector3{2, 0, 0}, eActor::Enemy_Red_01, eActorType::Other);
    return map;
}

TEST(MapThumbnailTest, DrawsTheLinesAndTheSourcesFittedIntoTheSquare) {
    const SpritePtr sprite = DrawMapThumbnail(Cross(), 160);
    ASSERT_NE(sprite, nullptr);
    ASSERT_EQ(sprite->width, 160);
    // 4 units across 131 pixels (a 9 % margin each side), centred.
    const Rgba line = Pixel(*sprite, 80, 40);
    EXPECT_EQ(line.a, 255);
    EXPECT_GT(line.b, line.r);  // the grey-blue of a line nobody has claimed
    const Rgba player = Pixel(*sprite, 15, 79);
    EXPECT_GT(player.r, 240);
    EXPECT_GT(player.g, 240);
    const Rgba rival = Pixel(*sprite, 145, 79);
    EXPECT_GT(rival.r, 240);
    EXPECT_LT(rival.g, 40);
    EXPECT_EQ(Pixel(*sprite, 20, 20).a, 0);  // off the lines: clear

    MapFileData empty;
    EXPECT_EQ(DrawMapThumbnail(empty, 160), nullptr);
}

// Where a source's mark is bright in the picture, inside a square of `side`
// pixels centred on (cx, cy), against the outline the renderers draw for `shape`:
// the share of the pixels either covers that both cover.
float Agreement(const Sprite& s, int cx, int cy, int side, const ActorLook& look) {
    std::vector<uint8_t> outline;
    RasterizeShape(look.shape, look.cornerRadius, side, side, outline);
    int both = 0, either = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Rgba p = Pixel(s, cx - side / 2 + x, cy - side / 2 + y);
            const bool bright = p.a >= 128 && std::max({p.r, p.g, p.b}) >= 128;
            const bool shape = outline[(static_cast<size_t>(y) * static_cast<size_t>(side) + static_cast<size_t>(x)) * 4 + 3] >= 128;
            both += bright && shape;
            either += bright || shape;
        }
    return either ? static_cast<float>(both) / static_cast<float>(either) : 0.0f;
}

TEST(MapThumbnailTest, EachOpponentsSourceWearsItsColoursOutline) {
    MapFileData map = Cross();
    map.actors.emplace_back(Vector3{0, 2, 0}, eActor::Enemy_Cyan_01, eActorType::Other);
    constexpr int kPixels = 400;  // 82 pixels a unit, the centre at (200, 200)
    const SpritePtr sprite = DrawMapThumbnail(map, kPixels);
    ASSERT_NE(sprite, nullptr);
    struct Source {
        eActor colour;
        int x, y;
    } const sources[] = {{eActor::Enemy_Red_01, 364, 200}, {eActor::Enemy_Cyan_01, 200, 36}};
    ASSERT_NE(ActorLookOf(sources[0].colour).shape, ActorLookOf(sources[1].colour).shape);
    for (const Source& source : sources) {
        const ActorLook& own = ActorLookOf(source.colour);
        const ActorLook& other = ActorLookOf(source.colour == sources[0].colour ? sources[1].colour : sources[0].colour);
        // As in play, an outline's box is the round dot's width times its scale.
        const int side = 2 * static_cast<int>(std::lround(0.09f * kPixels * own.scale * 0.5f));
        const int otherSide = 2 * static_cast<int>(std::lround(0.09f * kPixels * other.scale * 0.5f));
        SCOPED_TRACE(static_cast<int>(source.colour));
        EXPECT_GT(Agreement(*sprite, source.x, source.y, side, own), 0.9f);
        EXPECT_LT(Agreement(*sprite, source.x, source.y, otherSide, other), 0.8f);
        EXPECT_LT(Agreement(*sprite, source.x, source.y, side, ActorLookOf(eActor::MyActor_Yellow01)), 0.8f);  // not a plain disc
    }
}

class MapSpritesPoolTest : public test::ProgressTest {};

TEST_F(MapSpritesPoolTest, APictureIsMadeOnceFromTheStagesMapAndAMissingMapIsTriedOnce) {
    LoadStages({"1,1,0,0,Stage_Normal_01,0,40,60,80,Icon,", "2,1,0,0,Stage_Nowhere,0,40,60,80,Icon,"});
    MapSpritesPoolManager* pool = MapSpritesPoolManager::Instance();
    const SpritePtr first = pool->GetSprite(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->shape, Sprite::Shape::Image);
    EXPECT_EQ(pool->GetSprite(0), first);

    LogCapture log;
    EXPECT_EQ(pool->GetSprite(1), nullptr);
    EXPECT_EQ(pool->GetSprite(1), nullptr);
    EXPECT_EQ(log.Count("no picture of stage 2"), 1);
    EXPECT_EQ(pool->GetSprite(2), nullptr);  // no such stage
    EXPECT_EQ(pool->GetSprite(-1), nullptr);
}

// A picture asked for takes two frames (read, then drawn), one picture at a
// time; those of the preferred page go first, the rest in the order asked.
TEST_F(MapSpritesPoolTest, RequestedPicturesArriveOneAtATimeThePreferredFirst) {
    std::vector<std::string> rows;
    for (int i = 0; i < 7; ++i)
        rows.push_back(std::to_string(i + 1) + ",1,0,0,Stage_Normal_0" + std::to_string(i + 1) + ",0,40,60,80,Icon,");
    LoadStages(rows);
    MapSpritesPoolManager* pool = MapSpritesPoolManager::Instance();
    std::vector<Image*> images;
    for (int i = 0; i < 7; ++i) {
        images.push_back(GameObject::Create("Picture")->AddComponent<Image>());
        pool->RequestSprite(i, images.back());
    }
    pool->PreferStages(5, 7);
    EXPECT_EQ(images[0]->sprite, nullptr);  // none drawn in the asking frame
    driver.RunFrames(1);
    EXPECT_EQ(images[5]->sprite, nullptr);  // read, not drawn yet
    EXPECT_EQ(pool->PendingCount(), 7u);
    driver.RunFrames(1);
    EXPECT_NE(images[5]->sprite, nullptr);
    driver.RunFrames(2);
    EXPECT_NE(images[6]->sprite, nullptr);
    EXPECT_EQ(images[0]->sprite, nullptr);
    driver.RunFrames(2);
    EXPECT_NE(images[0]->sprite, nullptr);  // then the oldest
    EXPECT_EQ(images[1]->sprite, nullptr);
    driver.RunFrames(8);
    EXPECT_EQ(pool->PendingCount(), 0u);
    EXPECT_EQ(images[4]->sprite, pool->GetSprite(4));
    pool->RequestSprite(6, images[0]);  // made already: at once
    EXPECT_EQ(images[0]->sprite, images[6]->sprite);
}

}  // namespace
}  // namespace lc
