// Pointed bodies: the star, the maple leaf and the pine tree.

#include <cmath>

#include "content/characters/Design.h"
#include "content/characters/Paint.h"

namespace lc::characters {

namespace {

constexpr float kPi = 3.14159265f;

// Draws a four-pointed sparkle with its own thin, slightly clear outline. The border is a fixed
// 0.02, so it looks relatively heavier on a small sparkle than on a large one.
void Twinkle(Picture& p, Vector2 at, float size, const Palette& pal) {
    p.Add(Grow(Star(at, 4, size, size * 0.3f, 0.0f), 0.02f), WithAlpha(pal.line, 0.8f));
    p.Add(Star(at, 4, size, size * 0.3f, 0.0f), Color::white());
}

void StarBody(Picture& p, const Palette& pal) {
    LitBody(p, Star({0, -0.12f}, 5, 0.84f, 0.44f, 0.12f), pal, 0.08f);
    Twinkle(p, {0.68f, 0.62f}, 0.13f, pal);
    Twinkle(p, {-0.74f, 0.5f}, 0.08f, pal);
}

void Maple(Picture& p, const Palette& pal) {
    const Vector2 c{0, -0.02f};
    Stalk(p, c + Vector2{0, -0.45f}, {0.08f, -0.86f}, 0.032f, Tint::Bark, pal);
    // The ten smaller points stand at 108 degrees and every 36 from there, so two of them flank
    // each vein direction at 18 degrees, as 72 and 108 do around 90. The circle makes the leaf
    // solid out to 0.48, where the veins begin.
    const Shape leaf = Star(c, 5, 0.82f, 0.46f, 0.06f) | Star(c, 10, 0.64f, 0.46f, 0.03f, 108.0f) | Circle(c, 0.48f);
    LitBody(p, leaf, pal, 0.07f);
    for (int i = 0; i < 5; ++i) {
        const float a = (90.0f + 72.0f * static_cast<float>(i)) * kPi / 180.0f;
        // The veins are not clipped to the leaf; they stay on it because they stop at 0.72, short
        // of the large points at 0.82.
        p.Add(Capsule(c + Vector2{std::cos(a), std::sin(a)} * 0.48f, c + Vector2{std::cos(a), std::sin(a)} * 0.72f, 0.014f),
              Mix(pal.body, pal.line, 0.3f));
    }
}

// The tiers go on from top to bottom, each covering the base of the one above. They also lighten
// on the way down: the top is halfway to the shade colour, the middle a quarter of the way, and
// the lowest is the plain body colour.
void Forest(Picture& p, const Palette& pal) {
    Part(p, RoundRect({0, -0.66f}, {0.12f, 0.16f}, 0.04f), Tint::Bark, pal);
    const Color deeper = Mix(pal.body, pal.shade, 0.5f);
    LitPart(p, Triangle({-0.44f, 0.28f}, {0.44f, 0.28f}, {0, 0.82f}, 0.07f), deeper, pal, 0.06f);
    LitPart(p, Triangle({-0.6f, -0.08f}, {0.6f, -0.08f}, {0, 0.48f}, 0.07f), Mix(pal.body, deeper, 0.5f), pal, 0.06f);
    LitBody(p, Triangle({-0.74f, -0.5f}, {0.74f, -0.5f}, {0, 0.14f}, 0.07f), pal, 0.06f);
    // Added last so that it sits over the tree's tip, with an outline thinner than `kLine` to suit
    // its small size.
    Part(p, Star({0, 0.88f}, 5, 0.12f, 0.06f, 0.02f), Tint::Gold, pal, 0.025f);
}

}  // namespace

// Designated initialisers must keep the order in which the struct declares its members, so new
// fields have to be slotted in and not just appended.
void AddPointedDesigns(std::vector<Design>& cast) {
    cast.push_back({.index = 6, .theme = "star", .body = StarBody,
                    .face = {.centre = {0, -0.08f}, .spacing = 0.17f, .eye = 0.085f, .eyes = Eyes::Starry,
                             .mouth = Mouth::Smile, .mouthDrop = 0.17f, .mouthSize = 0.08f, .cheekSpread = 1.6f},
                    .idle = IdleMotion::Sway, .tone = 0.05f});
    cast.push_back({.index = 16, .theme = "maple leaf", .body = Maple,
                    .face = {.centre = {0, 0.0f}, .spacing = 0.19f, .eye = 0.08f, .eyes = Eyes::Dot, .mouth = Mouth::Tongue,
                             .mouthDrop = 0.18f, .mouthSize = 0.08f},
                    .idle = IdleMotion::Sway, .tone = -0.12f});
    cast.push_back({.index = 36, .theme = "pine tree", .body = Forest,
                    .face = {.centre = {0, -0.2f}, .spacing = 0.2f, .eye = 0.08f, .eyes = Eyes::Starry, .mouth = Mouth::Smile,
                             .mouthDrop = 0.15f, .mouthSize = 0.08f},
                    .idle = IdleMotion::Sway, .tone = -0.35f});
}

}  // namespace lc::characters
