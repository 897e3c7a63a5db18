// Drops and points: the lemon, the carrot, the apricot heart, the flame and the
// raindrop.

#include <tuple>

#include "content/characters/Design.h"
#include "content/characters/Paint.h"

namespace lc::characters {

namespace {

// The small circles sit exactly on the two ends of the lens, so the 0.08 blend turns its points
// into the nubs of a lemon. The leaf is added last and lies over the body.
void Lemon(Picture& p, const Palette& pal) {
    const Shape body = Blend(Lens({-0.74f, -0.16f}, {0.74f, -0.16f}, 1.08f),
                             Circle({-0.74f, -0.16f}, 0.07f) | Circle({0.74f, -0.16f}, 0.07f), 0.08f);
    LitBody(p, body, pal);
    Leaf(p, {0.12f, 0.34f}, 40.0f, 0.34f, 0.17f, Tint::Leaf, pal);
}

// The leaves go in before the root, because later shapes cover earlier ones. They start at y 0.52,
// below the root's top at about 0.16 + 0.44 = 0.6, so the root hides where they join.
void Carrot(Picture& p, const Palette& pal) {
    Leaf(p, {0.0f, 0.52f}, 60.0f, 0.42f, 0.16f, Tint::LeafDeep, pal);
    Leaf(p, {0.0f, 0.52f}, 120.0f, 0.42f, 0.16f, Tint::LeafDeep, pal);
    Leaf(p, {0.0f, 0.52f}, 92.0f, 0.46f, 0.17f, Tint::Leaf, pal);
    const Shape body = Taper({0, 0.16f}, {0, -0.8f}, 0.44f, 0.05f);
    // Each ring tuple below is y, middle x and half width. The first runs from x -0.44 to -0.20 at
    // y -0.28, past the edge of the root there, and Inside trims it to the root's outline.
    LitBody(p, body, pal);
    // The root's rings.
    for (auto [y, x, w] : {std::tuple{-0.28f, -0.32f, 0.12f}, std::tuple{-0.46f, 0.22f, 0.1f}, std::tuple{0.02f, 0.36f, 0.1f},
                           std::tuple{-0.62f, -0.12f, 0.07f}})
        Inside(p, Capsule({x - w, y}, {x + w, y}, 0.016f), body, Mix(pal.body, pal.line, 0.45f));
}

void Apricot(Picture& p, const Palette& pal) {
    // The lobes are joined by a plain union, so the cleft between them stays crisp, while the
    // blend only melts them into the triangle that forms the point. The circles cross at about y
    // 0.275, which is why the stalk starts at 0.3.
    const Shape heart = Blend(Circle({-0.27f, -0.02f}, 0.4f) | Circle({0.27f, -0.02f}, 0.4f),
                              Triangle({-0.55f, -0.22f}, {0.55f, -0.22f}, {0, -0.74f}, 0.06f), 0.18f);
    LitBody(p, heart, pal);
    // The crease is an arc bulging left, nearly to the middle of the heart. Its upper end lands
    // about on the edge of the right lobe, so the intersection trims what would stick out.
    p.Add(Arc({0.55f, 0.1f}, 0.5f, 150, 200, 0.016f) & heart, Mix(pal.body, pal.line, 0.35f));
    Stalk(p, {0.0f, 0.3f}, {-0.03f, 0.45f}, 0.032f, Tint::Bark, pal);
    Leaf(p, {0.0f, 0.42f}, 35.0f, 0.34f, 0.17f, Tint::Leaf, pal);
}

void Flame(Picture& p, const Palette& pal) {
    const Shape outer = Blend(Taper({0, -0.36f}, {0.06f, 0.78f}, 0.44f, 0.02f),
                              Taper({-0.3f, -0.3f}, {-0.5f, 0.32f}, 0.22f, 0.015f) |
                                  Taper({0.32f, -0.28f}, {0.52f, 0.26f}, 0.22f, 0.015f),
                              0.12f);
    LitPart(p, outer, pal.body, pal, 0.06f);
    const Shape inner = Taper({0, -0.42f}, {0.02f, 0.22f}, 0.3f, 0.03f);
    // The three layers nest, each drawn over the last: their bottoms lie near y -0.80, -0.72 and
    // -0.66, so a rim of the darker layer shows around each lighter one.
    p.Add(inner, Mix(pal.body, Tint::Gold, 0.75f));
    p.Add(Taper({0, -0.5f}, {0.0f, -0.18f}, 0.16f, 0.03f), WithAlpha(Color{1.0f, 0.97f, 0.8f, 1.0f}, 0.9f));
}

void Raindrop(Picture& p, const Palette& pal) {
    const Shape drop = Taper({0, -0.36f}, {0, 0.64f}, 0.45f, 0.02f);
    LitBody(p, drop, pal, 0.08f);
    // The shine shares its centre with the round end of the drop. At radius 0.34 against 0.45 it
    // follows the left edge a little way inside it.
    p.Add(Arc({0, -0.36f}, 0.34f, 125, 185, 0.035f), WithAlpha(Color::white(), 0.85f));
    p.Add(Circle({-0.08f, 0.3f}, 0.04f), WithAlpha(Color::white(), 0.85f));
}

}  // namespace

// The indices are not consecutive, so a design's place in the cast says nothing about its index.
// Designated initialisers must keep the order in which the fields are declared, and fields left
// out keep their defaults, such as cheeks being on.
void AddDropDesigns(std::vector<Design>& cast) {
    cast.push_back({.index = 2, .theme = "sour lemon", .body = Lemon,
                    .face = {.centre = {0, -0.1f}, .spacing = 0.22f, .eye = 0.08f, .eyes = Eyes::Dot, .mouth = Mouth::Pucker,
                             .mouthDrop = 0.2f, .mouthSize = 0.1f},
                    .idle = IdleMotion::Squish, .tone = 0.3f});
    cast.push_back({.index = 12, .theme = "carrot", .body = Carrot,
                    .face = {.centre = {0, 0.1f}, .spacing = 0.17f, .eye = 0.075f, .eyes = Eyes::Googly, .mouth = Mouth::Smile,
                             .mouthDrop = 0.2f, .mouthSize = 0.09f, .cheekSpread = 1.6f},
                    .idle = IdleMotion::Bob, .tone = -0.05f});
    cast.push_back({.index = 14, .theme = "apricot heart", .body = Apricot,
                    .face = {.centre = {0, -0.1f}, .spacing = 0.22f, .eye = 0.085f, .eyes = Eyes::Dot, .mouth = Mouth::Small,
                             .mouthDrop = 0.19f, .mouthSize = 0.1f},
                    .idle = IdleMotion::Squish, .tone = 0.4f});
    cast.push_back({.index = 15, .theme = "flame", .body = Flame,
                    .face = {.centre = {0, -0.24f}, .spacing = 0.17f, .eye = 0.08f, .eyes = Eyes::Big, .mouth = Mouth::Open,
                             .mouthDrop = 0.18f, .mouthSize = 0.08f, .cheeks = false},
                    .idle = IdleMotion::Sway, .tone = -0.1f});
    cast.push_back({.index = 21, .theme = "raindrop", .body = Raindrop,
                    .face = {.centre = {0, -0.32f}, .spacing = 0.19f, .eye = 0.09f, .eyes = Eyes::Big, .mouth = Mouth::Small,
                             .mouthDrop = 0.18f, .mouthSize = 0.09f},
                    .idle = IdleMotion::Squish, .tone = 0.0f});
}

}  // namespace lc::characters
