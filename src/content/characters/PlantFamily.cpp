// Plants: the banana, the leaf and the sprouting bean.

#include "content/characters/Design.h"
#include "content/characters/Paint.h"

namespace lc::characters {

namespace {

void Banana(Picture& p, const Palette& pal) {
    // Cutting the upper ellipse out of the lower one leaves the crescent: at x = 0 it runs from
    // -0.28 - 0.54 = -0.82 up to 0.26 - 0.56 = -0.30.
    const Shape crescent = Ellipse({0, -0.28f}, {0.82f, 0.54f}) - Ellipse({0, 0.26f}, {0.94f, 0.56f});
    const Shape body = Rotated(crescent, {0, -0.4f}, 10.0f);
    // Goes on before the body, so that the body's outline and fill cover any overlap at its lower
    // end.
    Stalk(p, {-0.74f, -0.1f}, {-0.84f, 0.08f}, 0.05f, Mix(Tint::Bark, Tint::LeafDeep, 0.4f), pal);
    LitBody(p, body, pal, 0.06f);
    p.Add(Circle({0.8f, 0.06f}, 0.05f) & Grow(body, 0.01f), Tint::Bark);
    // The ridge line is turned by the same angle about the same pivot as the crescent; change one
    // and the other must follow, or the line drifts off the curve.
    p.Add(Rotated(Arc({0, 0.3f}, 1.0f, 240, 300, 0.014f), {0, -0.4f}, 10.0f) & body, Mix(pal.body, pal.line, 0.3f));
}

void LeafBody(Picture& p, const Palette& pal) {
    const Vector2 base{0.1f, -0.66f};
    Stalk(p, base, {0.18f, -0.88f}, 0.035f, Mix(pal.body, pal.shade, 0.6f), pal);
    // The tip lies 0.2 to the left over a height of 1.46, a lean of about 7.8 degrees, so the turn
    // by -8 stands the leaf almost upright. The base is the pivot and therefore stays on the
    // stalk.
    const Shape leaf = Rotated(Lens(base, {-0.1f, 0.8f}, 1.08f), base, -8.0f);
    LitBody(p, leaf, pal, 0.08f);
    const Color vein = Mix(pal.body, pal.light, 0.6f);
    p.Add(Rotated(Capsule(base + Vector2{0, 0.08f}, {-0.08f, 0.64f}, 0.014f), base, -8.0f), vein);
    // The side veins cover y from -0.42 to -0.26 and from 0.38 to 0.54, which leaves the middle
    // free for the face centred at y = 0. Clipping to the shrunken leaf ends them 0.06 short of
    // its edge.
    for (float y : {-0.42f, 0.38f})
        p.Add(Mirrored(Capsule({0.0f, y}, {0.3f, y + 0.16f}, 0.012f)) & Grow(leaf, -0.06f), vein);
}

// The bean goes on last and hides the foot of the stalk: its upper circle alone reaches y = 0.16,
// while the stalk starts at 0.
void Sprout(Picture& p, const Palette& pal) {
    Stalk(p, {0, 0.0f}, {0.02f, 0.34f}, 0.04f, Tint::LeafDeep, pal);
    Leaf(p, {0.02f, 0.32f}, 30.0f, 0.48f, 0.27f, Tint::Leaf, pal);
    Leaf(p, {0.02f, 0.32f}, 150.0f, 0.42f, 0.24f, Mix(Tint::Leaf, Tint::LeafDeep, 0.4f), pal);
    const Shape bean = Blend(Ellipse({0, -0.38f}, {0.52f, 0.42f}), Circle({0, -0.2f}, 0.36f), 0.1f);
    LitBody(p, bean, pal, 0.08f);
}

}  // namespace

// The face centres are in the same frame as the bodies, so moving a body means moving its
// `.centre` too. Only the banana sets `cheekSpread`; the others keep the member's default.
void AddPlantDesigns(std::vector<Design>& cast) {
    cast.push_back({.index = 4, .theme = "banana", .body = Banana,
                    .face = {.centre = {0.04f, -0.46f}, .spacing = 0.18f, .eye = 0.075f, .eyes = Eyes::Sparkle,
                             .mouth = Mouth::Open, .mouthDrop = 0.14f, .mouthSize = 0.07f, .cheekSpread = 1.6f},
                    .idle = IdleMotion::Sway, .tone = 0.05f});
    cast.push_back({.index = 28, .theme = "leaf", .body = LeafBody,
                    .face = {.centre = {0, 0.0f}, .spacing = 0.19f, .eye = 0.085f, .eyes = Eyes::Dot, .mouth = Mouth::Smile,
                             .mouthDrop = 0.17f, .mouthSize = 0.09f},
                    .idle = IdleMotion::Sway, .tone = 0.0f});
    cast.push_back({.index = 32, .theme = "sprouting bean", .body = Sprout,
                    .face = {.centre = {0, -0.32f}, .spacing = 0.2f, .eye = 0.085f, .eyes = Eyes::Big, .mouth = Mouth::Small,
                             .mouthDrop = 0.18f, .mouthSize = 0.08f},
                    .idle = IdleMotion::Squish, .tone = 0.3f});
}

}  // namespace lc::characters
