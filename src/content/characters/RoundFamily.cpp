// Round bodies: the sun in shades, the tangerine, the winged sky, the lime
// slice and the bubble.

#include <cmath>
#include <utility>

#include "content/characters/Design.h"
#include "content/characters/Paint.h"

namespace lc::characters {

namespace {

constexpr float kPi = 3.14159265f;

// Point at distance `r` from `c`, with the angle in degrees counterclockwise from the right.
Vector2 Polar(Vector2 c, float r, float degrees) {
    const float a = degrees * kPi / 180.0f;
    return c + Vector2{r * std::cos(a), r * std::sin(a)};
}

void Sunny(Picture& p, const Palette& pal) {
    const Vector2 c{0, -0.05f};
    // The rays are one whole star behind the body. The disc painted next covers its middle, so
    // only the part between the disc and the tips at 0.88 shows.
    Part(p, Star(c, 10, 0.88f, 0.62f, 0.06f, 90.0f), Mix(pal.body, Color{1.0f, 0.55f, 0.1f, 1.0f}, 0.45f), pal);
    LitBody(p, Circle(c, 0.6f), pal);
}

void Tangerine(Picture& p, const Palette& pal) {
    const Shape body = Ellipse({0, -0.2f}, {0.65f, 0.57f});
    LitBody(p, body, pal);
    // The peel's pores.
    for (Vector2 at : {Vector2{-0.42f, 0.08f}, Vector2{-0.5f, -0.12f}, Vector2{0.45f, 0.05f}, Vector2{0.36f, -0.55f},
                       Vector2{-0.3f, -0.6f}, Vector2{0.52f, -0.28f}, Vector2{0.1f, 0.25f}})
        Inside(p, Circle(at, 0.022f), body, Mix(pal.body, pal.shade, 0.6f));
    // Starts at y = 0.34, just below the fruit's top at -0.2 + 0.57 = 0.37, and is painted after
    // the body so that it seems to sit on the peel. The leaf follows and covers part of it.
    Stalk(p, {0.0f, 0.34f}, {0.03f, 0.47f}, 0.035f, Tint::Bark, pal);
    Leaf(p, {0.04f, 0.43f}, 25.0f, 0.38f, 0.19f, Tint::Leaf, pal);
}

void Sky(Picture& p, const Palette& pal) {
    // Feathered wings behind the body, a halo above it.
    const Shape wing = Rotated(Ellipse({-0.66f, 0.02f}, {0.24f, 0.13f}), {-0.66f, 0.02f}, 28.0f) |
                       Rotated(Ellipse({-0.72f, -0.13f}, {0.21f, 0.11f}), {-0.72f, -0.13f}, 12.0f) |
                       Rotated(Ellipse({-0.66f, -0.27f}, {0.16f, 0.09f}), {-0.66f, -0.27f}, -6.0f);
    // Both wings are one mirrored shape, and the feathers of each are already united, so the
    // outline runs round the whole wing and not round each feather.
    Part(p, Mirrored(wing), Tint::Snow, pal);
    LitBody(p, Circle({0, -0.18f}, 0.55f), pal);
    // The ring is 0.1 thick at the sides but 0.05 at the top and bottom, which makes it look like
    // a flat hoop seen at a slant.
    const Shape halo = Ellipse({0, 0.6f}, {0.3f, 0.09f}) - Ellipse({0, 0.6f}, {0.2f, 0.04f});
    // The outline also grows into the hole, whose half height is just 0.04. A line of 0.025 leaves
    // about 0.015 of that open, while the default 0.038 would nearly close it.
    Part(p, halo, Tint::Gold, pal, 0.025f);
}

void Lime(Picture& p, const Palette& pal) {
    const Vector2 c{0, -0.15f};
    // The slice's thickness shows as a darker rim behind it.
    Part(p, Circle(c + Vector2{0.05f, -0.05f}, 0.62f), Times(pal.body, 0.6f), pal);
    // Three discs on one centre build the cut face: the rind shows from 0.55 to 0.62, the pith
    // from 0.5 to 0.55, and the flesh fills the rest.
    Part(p, Circle(c, 0.62f), Times(pal.body, 0.82f), pal);
    p.Add(Circle(c, 0.55f), Mix(Color::white(), pal.body, 0.18f));
    p.Add(Circle(c, 0.5f), Mix(pal.body, Color::white(), 0.35f));
    for (int i = 0; i < 8; ++i) {
        // The half step of 22.5 degrees keeps the dividers off the vertical and the horizontal.
        // They start 0.33 from the centre, which leaves the middle clear for the face.
        const float a = 22.5f + 45.0f * static_cast<float>(i);
        p.Add(Capsule(Polar(c, 0.33f, a), Polar(c, 0.5f, a), 0.018f), Mix(Color::white(), pal.body, 0.15f));
    }
    p.Add(Rotated(Ellipse(c + Vector2{-0.3f, 0.3f}, {0.1f, 0.05f}), c + Vector2{-0.3f, 0.3f}, 40.0f),
          WithAlpha(Color::white(), 0.7f));
}

// Does not use LitBody, because the bubble needs a softer outline, a slightly clear fill and a
// coloured rim in place of the usual shading.
void Bubble(Picture& p, const Palette& pal) {
    const Shape body = Circle({0, -0.12f}, 0.6f);
    p.Add(Grow(body, 0.03f), Mix(pal.line, pal.body, 0.35f));
    // The grown shape beneath is a full disc and not a ring, so at 0.92 alpha a little of its
    // darker colour shows through the fill.
    p.Add(body, WithAlpha(Mix(pal.body, Color::white(), 0.4f), 0.92f));
    // The cut-out circle is shifted 0.1 to the upper left, so the crescent is widest at the lower
    // right, 0.6 - (0.56 - 0.1) = 0.14, and vanishes on the opposite side.
    p.Add(body - Circle({-0.06f, -0.04f}, 0.56f), Mix(pal.body, Color{0.7f, 0.5f, 1.0f, 1.0f}, 0.35f));
    p.Add(Arc({0, -0.12f}, 0.47f, 110, 165, 0.04f), WithAlpha(Color::white(), 0.9f));
    p.Add(Circle({-0.22f, 0.34f}, 0.035f), WithAlpha(Color::white(), 0.9f));
    for (auto [at, r] : {std::pair{Vector2{0.66f, 0.5f}, 0.13f}, std::pair{Vector2{0.84f, 0.2f}, 0.07f},
                         std::pair{Vector2{-0.72f, 0.48f}, 0.09f}}) {
        const Shape b = Circle(at, r);
        p.Add(Grow(b, 0.025f), Mix(pal.line, pal.body, 0.35f));
        p.Add(b, WithAlpha(Mix(pal.body, Color::white(), 0.5f), 0.92f));
        // Offset and size are fractions of `r`, so each small bubble has its glint at the same
        // relative place.
        p.Add(Circle(at + Vector2{-r * 0.35f, r * 0.35f}, r * 0.25f), Color::white());
    }
}

}  // namespace

// Each `.body` function paints only the body; eyes, mouth and the rest come from `.face`, so even
// the sun's shades are chosen here with `Eyes::Shades` and not drawn in Sunny.
void AddRoundDesigns(std::vector<Design>& cast) {
    cast.push_back({.index = 1, .theme = "sun in shades", .body = Sunny,
                    .face = {.centre = {0, 0.02f}, .spacing = 0.22f, .eye = 0.085f, .eyes = Eyes::Shades,
                             .mouth = Mouth::Smile, .mouthDrop = 0.24f, .mouthSize = 0.14f},
                    .idle = IdleMotion::Sway, .tone = 0.0f});
    cast.push_back({.index = 10, .theme = "tangerine", .body = Tangerine,
                    .face = {.centre = {0, -0.16f}, .spacing = 0.25f, .eye = 0.1f, .eyes = Eyes::Big, .mouth = Mouth::Smile,
                             .mouthDrop = 0.2f, .mouthSize = 0.1f},
                    .idle = IdleMotion::Bob, .tone = 0.0f});
    cast.push_back({.index = 19, .theme = "winged sky", .body = Sky,
                    .face = {.centre = {0, -0.14f}, .spacing = 0.22f, .eye = 0.1f, .eyes = Eyes::Sparkle,
                             .mouth = Mouth::Smile, .mouthDrop = 0.2f, .mouthSize = 0.09f},
                    .idle = IdleMotion::Float, .tone = 0.1f});
    cast.push_back({.index = 23, .theme = "bubble", .body = Bubble,
                    .face = {.centre = {0, -0.08f}, .spacing = 0.22f, .eye = 0.085f, .eyes = Eyes::Googly,
                             .mouth = Mouth::Pucker, .mouthDrop = 0.24f, .mouthSize = 0.12f},
                    .idle = IdleMotion::Float, .tone = 0.25f});
    cast.push_back({.index = 33, .theme = "lime slice", .body = Lime,
                    .face = {.centre = {0, -0.1f}, .spacing = 0.2f, .eye = 0.085f, .eyes = Eyes::Arcs, .mouth = Mouth::Open,
                             .mouthDrop = 0.17f, .mouthSize = 0.1f},
                    .idle = IdleMotion::Sway, .tone = 0.0f});
}

}  // namespace lc::characters
