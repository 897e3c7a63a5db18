// Puffs and petals: the sunflower, the pumpkin, the cloud and the clover.

#include <cmath>

#include "content/characters/Design.h"
#include "content/characters/Paint.h"

namespace lc::characters {

namespace {

constexpr float kPi = 3.14159265f;

// Unit vector for an angle in degrees, counterclockwise from the right, with y pointing up.
Vector2 Dir(float degrees) { return {std::cos(degrees * kPi / 180.0f), std::sin(degrees * kPi / 180.0f)}; }

// Stalk and leaves lie at the back, then the petals, then the disc that hides the petals' inner
// ends, and the seeds on top.
void Sunflower(Picture& p, const Palette& pal) {
    Stalk(p, {0, -0.2f}, {0.02f, -0.84f}, 0.05f, Tint::Leaf, pal);
    Leaf(p, {0.02f, -0.62f}, 25.0f, 0.36f, 0.18f, Tint::Leaf, pal);
    Leaf(p, {0.0f, -0.5f}, 150.0f, 0.32f, 0.16f, Tint::LeafDeep, pal);
    const Vector2 c{0, 0.16f};
    for (int i = 0; i < 12; ++i) {
        // Twelve steps of 30 degrees close the ring. Neighbouring petals are about 0.23 apart at
        // their widest point but 0.26 wide, so each overlaps the one before it, and the
        // alternating colours keep them apart.
        const Vector2 d = Dir(15.0f + 30.0f * static_cast<float>(i));
        Part(p, Lens(c + d * 0.2f, c + d * 0.68f, 0.26f), i % 2 ? pal.body : Mix(pal.body, pal.shade, 0.35f), pal, 0.03f);
    }
    const Shape disc = Circle(c, 0.38f);
    Part(p, disc, Color{0.66f, 0.44f, 0.24f, 1.0f}, pal);
    for (int i = 0; i < 10; ++i) {
        // The seeds reach 0.3 + 0.022 = 0.322 from the centre, inside the disc's 0.38, and so need
        // no clipping.
        const Vector2 d = Dir(36.0f * static_cast<float>(i) + 10.0f);
        p.Add(Circle(c + d * 0.3f, 0.022f), Color{0.5f, 0.32f, 0.16f, 1.0f});
    }
}

void Pumpkin(Picture& p, const Palette& pal) {
    Stalk(p, {0.0f, 0.2f}, {0.06f, 0.5f}, 0.06f, Mix(Tint::Bark, Tint::LeafDeep, 0.5f), pal);
    p.Add(Arc({0.2f, 0.42f}, 0.14f, 200, 330, 0.018f), Tint::LeafDeep);
    const Color side = Mix(pal.body, pal.shade, 0.5f);
    // The side lobes come before the middle one, which spans x from -0.4 to 0.4 and covers their
    // inner parts; the middle lobe's outline then forms the two grooves.
    LitPart(p, Ellipse({-0.38f, -0.28f}, {0.36f, 0.46f}), side, pal, 0.06f);
    LitPart(p, Ellipse({0.38f, -0.28f}, {0.36f, 0.46f}), side, pal, 0.06f);
    LitBody(p, Ellipse({0, -0.26f}, {0.4f, 0.5f}), pal, 0.06f);
}

void Cloud(Picture& p, const Palette& pal) {
    // All puffs are united before painting, so there is one outline and one shaded side instead of
    // rings inside the cloud. The rectangle's radius equals its half height, which makes its ends
    // round, and its base at y = -0.66 lies below every circle, which gives the cloud a flat
    // bottom.
    const Shape cloud = Circle({-0.42f, -0.32f}, 0.32f) | Circle({0.44f, -0.3f}, 0.32f) | Circle({-0.14f, 0.02f}, 0.42f) |
                        Circle({0.26f, 0.06f}, 0.36f) | RoundRect({0, -0.44f}, {0.66f, 0.22f}, 0.22f);
    LitBody(p, cloud, pal, 0.07f);
}

void Clover(Picture& p, const Palette& pal) {
    // Angles from 180 to 250 take the left and lower left of the circle, so the stem starts at
    // (0.05, -0.55) and bends down to the right. It is added before the leaves so that they lie
    // over it.
    p.Add(Grow(Arc({0.45f, -0.55f}, 0.4f, 180, 250, 0.04f), kLine), pal.line);
    p.Add(Arc({0.45f, -0.55f}, 0.4f, 180, 250, 0.04f), Tint::LeafDeep);
    const Vector2 c{0, -0.06f};
    Shape leaves;
    for (int i = 0; i < 4; ++i) {
        // `side` is `d` turned a quarter counterclockwise; it sets the two lobes of each heart
        // evenly to either side of its axis.
        const Vector2 d = Dir(45.0f + 90.0f * static_cast<float>(i)), side{-d.y, d.x};
        // The third circle is 0.18 from the centre with a radius of 0.2, so it covers the centre
        // itself, and that is what joins the four hearts into one shape.
        const Shape heart = Circle(c + d * 0.36f + side * 0.13f, 0.22f) | Circle(c + d * 0.36f - side * 0.13f, 0.22f) |
                            Circle(c + d * 0.18f, 0.2f);
        // The union calls both operands, so the first heart must replace the still empty shape
        // instead of being united with it.
        leaves = leaves.valid() ? leaves | heart : heart;
    }
    LitBody(p, leaves, pal, 0.07f);
    for (int i = 0; i < 4; ++i) {
        const Vector2 d = Dir(45.0f + 90.0f * static_cast<float>(i));
        p.Add(Capsule(c + d * 0.5f, c + d * 0.62f, 0.014f), Mix(pal.body, pal.line, 0.3f));
    }
}

}  // namespace

// The pumpkin is the one design here with `cheeks` switched off, and the sunflower's tighter
// `.spacing` keeps its eyes on the disc, whose radius is just 0.38.
void AddPuffDesigns(std::vector<Design>& cast) {
    cast.push_back({.index = 9, .theme = "sunflower", .body = Sunflower,
                    .face = {.centre = {0, 0.2f}, .spacing = 0.15f, .eye = 0.075f, .eyes = Eyes::Arcs, .mouth = Mouth::Open,
                             .mouthDrop = 0.15f, .mouthSize = 0.08f, .cheekSpread = 1.6f},
                    .idle = IdleMotion::Sway, .tone = 0.0f});
    cast.push_back({.index = 11, .theme = "pumpkin", .body = Pumpkin,
                    .face = {.centre = {0, -0.16f}, .spacing = 0.22f, .eye = 0.1f, .eyes = Eyes::Carved, .mouth = Mouth::Grin,
                             .mouthDrop = 0.22f, .mouthSize = 0.14f, .cheeks = false},
                    .idle = IdleMotion::Squish, .tone = -0.1f});
    cast.push_back({.index = 20, .theme = "cloud", .body = Cloud,
                    .face = {.centre = {0, -0.14f}, .spacing = 0.22f, .eye = 0.085f, .eyes = Eyes::Dot, .mouth = Mouth::Open,
                             .mouthDrop = 0.18f, .mouthSize = 0.09f},
                    .idle = IdleMotion::Float, .tone = 0.6f});
    cast.push_back({.index = 30, .theme = "four-leaf clover", .body = Clover,
                    .face = {.centre = {0, -0.02f}, .spacing = 0.17f, .eye = 0.08f, .eyes = Eyes::Sparkle, .mouth = Mouth::Open,
                             .mouthDrop = 0.17f, .mouthSize = 0.08f, .cheekSpread = 1.6f},
                    .idle = IdleMotion::Bob, .tone = 0.1f});
}

}  // namespace lc::characters
