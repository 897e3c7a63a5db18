// Blocks and domes: the corn cob, the setting sun, the ice cube and the robot.

#include <cmath>

#include "content/characters/Design.h"
#include "content/characters/Paint.h"

namespace lc::characters {

namespace {

// Used to turn the sunbeams' angles from degrees into radians for cos and sin.
constexpr float kPi = 3.14159265f;

// Paints back to front: the cob, its kernels, then two husk leaves over its foot.
void Corn(Picture& p, const Palette& pal) {
    const Shape cob = RoundRect({0, 0.0f}, {0.4f, 0.66f}, 0.38f);
    LitBody(p, cob, pal, 0.07f);
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 6; ++col) {
            // Odd rows shift by half a step, 0.07, so kernels sit between those of the row below.
            // Even rows run from -0.35 to 0.35, odd ones from -0.28 to 0.42.
            const float x = -0.35f + 0.14f * static_cast<float>(col) + (row % 2 ? 0.07f : 0.0f);
            const float y = -0.58f + 0.15f * static_cast<float>(row);
            // Clipping to a slightly shrunken cob keeps the grid off its edge. The odd rows' last
            // kernel, at 0.42, lies beyond the 0.35 left on that side and vanishes.
            Inside(p, Grow(RoundRect({x, y}, {0.04f, 0.045f}, 0.03f), 0.0f), Grow(cob, -0.05f),
                   WithAlpha(Mix(pal.body, pal.light, 0.7f), 0.8f));
        }
    // The husk wraps the cob from below.
    const Shape husk = Rotated(Lens({-0.12f, -0.78f}, {-0.12f, 0.1f}, 0.34f), {-0.12f, -0.78f}, 24.0f);
    // The leaf turns about its own lower end, so the tip swings out while the foot stays put. Its
    // mirror image goes on second, in a deeper green, and overlaps it at the front.
    Part(p, husk, Tint::Leaf, pal);
    Part(p, Flipped(husk), Mix(Tint::Leaf, Tint::LeafDeep, 0.4f), pal);
}

// The sun and its rays share the centre `c`, so moving `c` moves them together; the sea has fixed
// coordinates and must be moved by hand.
void Sunset(Picture& p, const Palette& pal) {
    const Vector2 c{0, -0.42f};
    for (int i = 0; i < 5; ++i) {
        // Five rays at 30, 60, 90, 120 and 150 degrees. The middle one points straight up, from y
        // 0.32 to 0.48.
        const float a = (30.0f + 30.0f * static_cast<float>(i)) * kPi / 180.0f;
        const Vector2 dir{std::cos(a), std::sin(a)};
        Part(p, Capsule(c + dir * 0.74f, c + dir * 0.9f, 0.045f), Mix(pal.body, Tint::Gold, 0.5f), pal, 0.03f);
    }
    // The box's lower edge passes through `c`, which leaves the upper half of the circle with a
    // flat base at y -0.42.
    const Shape dome = Circle(c, 0.64f) & RoundRect(c + Vector2{0, 0.4f}, {0.7f, 0.4f}, 0.0f);
    LitBody(p, dome, pal, 0.08f);
    // The sea it sinks into, with glints on the water.
    Shape sea = RoundRect({0, -0.64f}, {0.78f, 0.17f}, 0.14f);
    // Four circles raise wave crests on the water; the next line trims them level at y -0.38,
    // above the sun's flat base, so the sea laps over it.
    for (float x : {-0.52f, -0.17f, 0.17f, 0.52f}) sea = sea | Circle({x, -0.5f}, 0.18f);
    sea = sea & RoundRect({0, -0.6f}, {0.8f, 0.22f}, 0.14f);
    Part(p, sea, Color{0.42f, 0.36f, 0.78f, 1.0f}, pal);
    p.Add(Capsule({-0.45f, -0.6f}, {-0.1f, -0.6f}, 0.02f) | Capsule({0.15f, -0.7f}, {0.4f, -0.7f}, 0.02f),
          WithAlpha(Mix(pal.body, Color::white(), 0.5f), 0.9f));
}

void Ice(Picture& p, const Palette& pal) {
    const Shape cube = RoundRect({0, -0.2f}, {0.58f, 0.56f}, 0.13f);
    LitBody(p, cube, pal, 0.1f);
    // Facets: a lighter top edge and a glint at a corner.
    p.Add(RoundRect({0, 0.26f}, {0.48f, 0.06f}, 0.05f) & cube, WithAlpha(Color::white(), 0.45f));
    // The glint's tip at y 0.2 stays below the snow, which ends at 0.25.
    p.Add(Triangle({0.3f, 0.2f}, {0.46f, 0.2f}, {0.46f, 0.04f}), WithAlpha(Color::white(), 0.7f));
    // Snow on top.
    Shape snow = Circle({-0.4f, 0.36f}, 0.14f);
    // The sine gives the heaps uneven heights without a table: about 0.35, 0.40 and 0.38 for the
    // three values of x.
    for (float x : {-0.16f, 0.1f, 0.36f}) snow = snow | Circle({x, 0.38f + 0.03f * std::sin(x * 9.0f)}, 0.15f);
    // The box cuts the heaps flat at y 0.25, so the cap hangs 0.11 over the cube's top at 0.36 and
    // covers part of the light strip painted before it.
    Part(p, snow & RoundRect({0, 0.45f}, {0.6f, 0.2f}, 0.12f), Tint::Snow, pal);
}

// Antenna, neck and ears come before the head, which hides their inner ends; the antenna starts at
// 0.38, under the head's top at 0.42.
void Robot(Picture& p, const Palette& pal) {
    Stalk(p, {0, 0.38f}, {0, 0.66f}, 0.03f, Mix(pal.body, Color::white(), 0.5f), pal);
    Part(p, Circle({0, 0.72f}, 0.08f), Tint::Gold, pal);
    Part(p, RoundRect({0, -0.68f}, {0.32f, 0.1f}, 0.06f), Times(pal.body, 0.6f), pal);
    Part(p, Mirrored(RoundRect({0.62f, -0.08f}, {0.08f, 0.17f}, 0.05f)), Color{0.72f, 0.76f, 0.84f, 1.0f}, pal);
    const Shape head = RoundRect({0, -0.08f}, {0.56f, 0.5f}, 0.14f);
    LitBody(p, head, pal, 0.08f);
    // The dark screen has the same centre as the face in this robot's design entry, so the two
    // must move together.
    Part(p, RoundRect({0, 0.04f}, {0.42f, 0.22f}, 0.1f), Tint::Night, pal, 0.025f);
    for (Vector2 at : {Vector2{-0.45f, 0.32f}, Vector2{0.45f, 0.32f}, Vector2{-0.45f, -0.48f}, Vector2{0.45f, -0.48f}})
        p.Add(Circle(at, 0.03f), Mix(pal.body, pal.line, 0.5f));
}

}  // namespace

// The order of entries is free, since AllDesigns sorts by index. An index must be unique for
// FindDesign to reach its design, and it also picks the family colour: 7 is yellow, 18 orange, 24
// sky blue and 39 cyan.
void AddBlockDesigns(std::vector<Design>& cast) {
    cast.push_back({.index = 7, .theme = "corn cob", .body = Corn,
                    .face = {.centre = {0, 0.1f}, .spacing = 0.17f, .eye = 0.075f, .eyes = Eyes::Googly, .mouth = Mouth::Open,
                             .mouthDrop = 0.2f, .mouthSize = 0.08f, .cheekSpread = 1.7f},
                    .idle = IdleMotion::Sway, .tone = 0.1f});
    cast.push_back({.index = 18, .theme = "setting sun", .body = Sunset,
                    .face = {.centre = {0, -0.14f}, .spacing = 0.22f, .eye = 0.085f, .eyes = Eyes::Sleepy,
                             .mouth = Mouth::Smile, .mouthDrop = 0.16f, .mouthSize = 0.09f},
                    .idle = IdleMotion::Bob, .tone = -0.25f});
    // A positive tone whitens the body: 0.55 times 0.45 mixes in about a quarter of white. A
    // negative one, like the sun's -0.25, mixes in that share of a darker family colour.
    cast.push_back({.index = 24, .theme = "ice cube", .body = Ice,
                    .face = {.centre = {0, -0.18f}, .spacing = 0.22f, .eye = 0.09f, .eyes = Eyes::Big, .mouth = Mouth::Wavy,
                             .mouthDrop = 0.22f, .mouthSize = 0.1f},
                    .idle = IdleMotion::Hop, .tone = 0.55f});
    cast.push_back({.index = 39, .theme = "robot", .body = Robot,
                    .face = {.centre = {0, 0.04f}, .spacing = 0.2f, .eye = 0.09f, .eyes = Eyes::Screen, .mouth = Mouth::Flat,
                             .mouthDrop = 0.38f, .mouthSize = 0.11f, .cheeks = false},
                    .idle = IdleMotion::Sway, .tone = 0.0f});
}

}  // namespace lc::characters
