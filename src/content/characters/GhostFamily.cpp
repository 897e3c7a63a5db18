// Wisps: the breaking wave, the breeze and the ghost.

#include <tuple>
#include <utility>

#include "content/characters/Design.h"
#include "content/characters/Paint.h"

namespace lc::characters {

namespace {

// The layers go on back to front: the lit body first, then foam and highlight lines clipped to it
// with `& body`, with loose drops between them.
void Wave(Picture& p, const Palette& pal) {
    // A swell whose crest curls over into a hollow, white where it breaks.
    const Shape curl = Circle({0.14f, 0.14f}, 0.46f) - Circle({0.4f, 0.0f}, 0.28f);
    // The hollow is cut from the curl alone, before the union, so the swell is free to refill its
    // lower part: the rectangle's top is at y = -0.44 + 0.34 = -0.10, while the hollow reaches
    // down to -0.28.
    const Shape body = Blend(RoundRect({0, -0.44f}, {0.7f, 0.34f}, 0.3f), Circle({-0.2f, -0.04f}, 0.4f), 0.15f) | curl;
    LitBody(p, body, pal, 0.08f);
    // The foam shares the curl's centre and reaches 0.4 + 0.07 = 0.47, just past the curl's 0.46,
    // so the clip makes it end exactly on the body's edge.
    p.Add(Arc({0.14f, 0.14f}, 0.4f, 10, 120, 0.07f) & body, Tint::Snow);
    p.Add(Arc({0.4f, 0.0f}, 0.33f, -10, 80, 0.025f) & body, Mix(pal.body, Color::white(), 0.45f));
    for (auto [at, r] : {std::pair{Vector2{0.66f, 0.42f}, 0.05f}, std::pair{Vector2{0.78f, 0.3f}, 0.04f},
                         std::pair{Vector2{0.7f, 0.55f}, 0.03f}})
        Part(p, Circle(at, r), Tint::Snow, pal, 0.02f);
    p.Add(Arc({0, -1.2f}, 0.62f, 65, 115, 0.02f) & body, Mix(pal.body, Color::white(), 0.5f));
}

// The tail is blended into the head, not just united with it, so the joint has no crease and one
// outline runs round both.
void Breeze(Picture& p, const Palette& pal) {
    const Shape wisp = Blend(Circle({-0.08f, 0.04f}, 0.46f), Taper({0.02f, -0.3f}, {0.62f, -0.74f}, 0.32f, 0.04f), 0.14f);
    LitBody(p, wisp, pal, 0.08f);
    // The swirl it blows along.
    for (auto [c, r, a0, a1] : {std::tuple{Vector2{-0.6f, 0.5f}, 0.18f, 20.0f, 250.0f},
                                std::tuple{Vector2{0.66f, 0.22f}, 0.14f, -60.0f, 180.0f}}) {
        // A grown copy in the line colour goes down first; the 0.02 by which it exceeds the snow
        // arc is what remains visible as its outline.
        p.Add(Grow(Arc(c, r, a0, a1, 0.028f), 0.02f), WithAlpha(pal.line, 0.9f));
        p.Add(Arc(c, r, a0, a1, 0.028f), Tint::Snow);
    }
}

void Ghost(Picture& p, const Palette& pal) {
    // The rectangle is as wide as the circle and its top edge lies at the circle's centre, y =
    // 0.02, so the sides run straight down from the dome without a step.
    Shape body = Circle({0, 0.02f}, 0.52f) | RoundRect({0, -0.36f}, {0.52f, 0.38f}, 0.0f);
    // The bites are centred below the hem at y = -0.74 and reach up to -0.68, which leaves three
    // scallops 0.06 deep.
    for (float x : {-0.35f, 0.0f, 0.35f}) body = body - Circle({x, -0.8f}, 0.12f);
    body = body | Rotated(Ellipse({-0.6f, -0.16f}, {0.15f, 0.09f}), {-0.6f, -0.16f}, 30.0f) |
           Rotated(Ellipse({0.6f, -0.1f}, {0.15f, 0.09f}), {0.6f, -0.1f}, -40.0f);
    LitBody(p, body, pal, 0.08f);
}

}  // namespace

// Appends without clearing or checking `cast`, so a second call would add the same designs again.
// Consecutive entries carry the indices 22, 27 and 38, so a design's place in `cast` is not its
// `index`.
void AddGhostDesigns(std::vector<Design>& cast) {
    cast.push_back({.index = 22, .theme = "breaking wave", .body = Wave,
                    .face = {.centre = {-0.14f, -0.32f}, .spacing = 0.2f, .eye = 0.085f, .eyes = Eyes::Fierce,
                             .mouth = Mouth::Open, .mouthDrop = 0.19f, .mouthSize = 0.09f},
                    .idle = IdleMotion::Sway, .tone = -0.2f});
    cast.push_back({.index = 27, .theme = "breeze", .body = Breeze,
                    .face = {.centre = {-0.08f, 0.02f}, .spacing = 0.18f, .eye = 0.08f, .eyes = Eyes::Arcs, .mouth = Mouth::Small,
                             .mouthDrop = 0.17f, .mouthSize = 0.08f},
                    .idle = IdleMotion::Float, .tone = 0.35f});
    cast.push_back({.index = 38, .theme = "ghost", .body = Ghost,
                    .face = {.centre = {0, 0.0f}, .spacing = 0.2f, .eye = 0.09f, .eyes = Eyes::Hollow, .mouth = Mouth::Tongue,
                             .mouthDrop = 0.22f, .mouthSize = 0.1f},
                    .idle = IdleMotion::Float, .tone = 0.2f});
}

}  // namespace lc::characters
