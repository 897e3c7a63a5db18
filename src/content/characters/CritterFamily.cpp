// Creatures: the honey bee, the canary, the chick in its shell, the dolphin,
// the whale, the frog, the turtle and the kiwi bird.

#include <cmath>
#include <utility>
#include <vector>

#include "content/characters/Design.h"
#include "content/characters/Paint.h"

namespace lc::characters {

namespace {

// Wings and feelers are painted before the body, which hides their roots; the stripes come last.
void Honey(Picture& p, const Palette& pal) {
    const Shape wing = Rotated(Ellipse({-0.44f, 0.3f}, {0.3f, 0.17f}), {-0.44f, 0.3f}, -35.0f);
    // The outline is made by hand: a wing grown by 0.03 in the line colour, with the pale wing
    // laid over it.
    p.Add(Grow(Mirrored(wing), 0.03f), WithAlpha(pal.line, 0.85f));
    p.Add(Mirrored(wing), Color{0.9f, 0.97f, 1.0f, 0.9f});
    // The vein turns about the same point and by the same angle as the wing, so it stays along the
    // wing's length. Change the tilt in both places.
    p.Add(Mirrored(Rotated(Capsule({-0.5f, 0.3f}, {-0.3f, 0.3f}, 0.012f), {-0.44f, 0.3f}, -35.0f)), Color{0.7f, 0.85f, 0.95f, 1.0f});
    for (float side : {-1.0f, 1.0f}) {
        // The feelers start at y 0.2, inside the body, whose top is at 0.26, so no gap shows.
        p.Add(Capsule({side * 0.12f, 0.2f}, {side * 0.22f, 0.6f}, 0.022f), pal.line);
        Part(p, Circle({side * 0.23f, 0.63f}, 0.06f), Tint::Night, pal, 0.02f);
    }
    const Shape body = Ellipse({0, -0.24f}, {0.64f, 0.5f});
    LitBody(p, body, pal, 0.08f);
    // The bars are wider than the body, 0.8 against 0.64 to each side, and are clipped to it, so
    // the stripes end exactly on its curve. Both lie below the face's centre at -0.16.
    Inside(p, RoundRect({0, -0.5f}, {0.8f, 0.06f}, 0.0f) | RoundRect({0, -0.68f}, {0.8f, 0.05f}, 0.0f), body, Tint::Night);
}

// Tail, crest and legs go behind the body, and the wings in front of it.
void Canary(Picture& p, const Palette& pal) {
    const Color feather = Mix(pal.body, Color{1.0f, 0.6f, 0.0f, 1.0f}, 0.35f);
    Part(p, Triangle({0.4f, -0.32f}, {0.86f, -0.02f}, {0.8f, -0.48f}, 0.04f), feather, pal);
    // Three crest feathers fan out from roots near y 0.3, just under the top of the body at 0.35,
    // and narrow towards their tips.
    for (auto [a, b] : {std::pair{Vector2{-0.06f, 0.3f}, Vector2{-0.22f, 0.62f}}, std::pair{Vector2{0.02f, 0.32f}, Vector2{0.02f, 0.7f}},
                        std::pair{Vector2{0.08f, 0.3f}, Vector2{0.24f, 0.6f}}})
        Part(p, Taper(a, b, 0.07f, 0.03f), feather, pal, 0.03f);
    Part(p, Mirrored(Capsule({0.18f, -0.72f}, {0.22f, -0.82f}, 0.035f)), Tint::Beak, pal, 0.025f);
    const Shape body = Circle({-0.02f, -0.2f}, 0.55f);
    LitBody(p, body, pal, 0.08f);
    Part(p, Mirrored(Rotated(Ellipse({-0.5f, -0.3f}, {0.1f, 0.19f}), {-0.5f, -0.3f}, -25.0f)), feather, pal, 0.03f);
}

// The bird is painted whole and the shell then covers its lower part, so the body needs no cut of
// its own.
void Chick(Picture& p, const Palette& pal) {
    // The two tufts share a root and are joined before painting, so they count as one piece with
    // no line between them.
    Part(p, Taper({0.0f, 0.5f}, {0.12f, 0.72f}, 0.05f, 0.02f) | Taper({0.0f, 0.5f}, {-0.1f, 0.7f}, 0.05f, 0.02f), pal.body, pal, 0.03f);
    LitBody(p, Circle({0, 0.06f}, 0.47f), pal, 0.08f);
    // The shell it has just hatched from, broken along a zigzag.
    std::vector<Vector2> edge{{-0.7f, -0.22f}};
    // Nine points from x -0.64 to 0.64, alternating between notches at y -0.3 and teeth at -0.14.
    // Even steps are notches, so the row begins and ends low.
    for (int i = 0; i <= 8; ++i) edge.push_back({-0.64f + 0.16f * static_cast<float>(i), i % 2 ? -0.14f : -0.3f});
    // The outline is closed well outside the egg: the sides at 0.7 pass its half width of 0.6 and
    // the floor at -1.0 passes its bottom at -0.84. Only the zigzag cuts into the ellipse.
    edge.push_back({0.7f, -0.22f});
    edge.push_back({0.7f, -1.0f});
    edge.push_back({-0.7f, -1.0f});
    const Shape shell = Ellipse({0, -0.42f}, {0.6f, 0.42f}) & Polygon(edge);
    LitPart(p, shell, Tint::Snow, pal, 0.07f);
    p.Add(Circle({-0.3f, -0.55f}, 0.05f) | Circle({0.28f, -0.45f}, 0.04f) | Circle({0.05f, -0.66f}, 0.035f),
          Mix(Tint::Snow, pal.body, 0.4f));
}

// The dolphin looks left, with its snout at negative x and its tail at positive x, so its parts
// are placed singly instead of mirrored.
void Dolphin(Picture& p, const Palette& pal) {
    const Color fin = Mix(pal.body, pal.shade, 0.5f);
    Part(p, Triangle({0.0f, 0.3f}, {0.36f, 0.22f}, {0.3f, 0.62f}, 0.03f), fin, pal);
    const Shape flukes = Rotated(Lens({0.62f, -0.52f}, {0.95f, -0.3f}, 0.16f), {0.7f, -0.5f}, 0.0f) |
                         Rotated(Lens({0.62f, -0.52f}, {0.88f, -0.78f}, 0.16f), {0.7f, -0.5f}, 0.0f);
    // The flukes go on before the body, whose tapering tail ends at {0.66, -0.52} and covers the
    // point where they meet.
    Part(p, flukes, fin, pal);
    // Head and tail are blended into one smooth back, while the snout is joined plainly, which
    // keeps a crease where it leaves the head.
    const Shape body = Blend(Circle({-0.18f, -0.06f}, 0.44f), Taper({0.0f, -0.12f}, {0.66f, -0.52f}, 0.38f, 0.08f), 0.1f) |
                       Capsule({-0.56f, -0.22f}, {-0.8f, -0.27f}, 0.1f);
    LitBody(p, body, pal, 0.07f);
    // The belly ellipse reaches below the body and is clipped to it. The flipper follows last so
    // that it lies over the belly.
    Inside(p, Ellipse({-0.2f, -0.46f}, {0.5f, 0.16f}), body, Mix(pal.body, Color::white(), 0.6f));
    Part(p, Rotated(Ellipse({0.1f, -0.42f}, {0.16f, 0.07f}), {0.1f, -0.42f}, -35.0f), fin, pal, 0.025f);
}

// The spout is painted first and hangs just clear of the back: its foot is at y 0.18, the top of
// the body at 0.14.
void Whale(Picture& p, const Palette& pal) {
    const Color spray{0.8f, 0.94f, 1.0f, 1.0f};
    Part(p, Capsule({-0.2f, 0.22f}, {-0.2f, 0.48f}, 0.04f), spray, pal, 0.025f);
    Part(p, Circle({-0.36f, 0.56f}, 0.07f) | Circle({-0.04f, 0.58f}, 0.07f) | Circle({-0.2f, 0.64f}, 0.06f), spray, pal, 0.025f);
    const Shape tail = Taper({0.5f, -0.3f}, {0.74f, 0.2f}, 0.16f, 0.05f);
    const Shape flukes = Lens({0.74f, 0.2f}, {0.56f, 0.46f}, 0.16f) | Lens({0.74f, 0.2f}, {0.96f, 0.4f}, 0.16f);
    // Tail and flukes are part of the body shape, so the whole whale is lit as one piece. Both
    // flukes start at {0.74, 0.2}, the thin end of the tail; move the three together.
    const Shape body = Blend(Ellipse({-0.08f, -0.32f}, {0.72f, 0.46f}), tail, 0.14f) | flukes;
    LitBody(p, body, pal, 0.07f);
    const Shape belly = Ellipse({-0.16f, -0.66f}, {0.5f, 0.18f});
    Inside(p, belly, body, Mix(pal.body, Color::white(), 0.55f));
    // The grooves are clipped to the belly and the body together, as the belly ellipse alone hangs
    // out below the whale. The leftmost groove runs down to -0.76, where the body already ends
    // near -0.74.
    for (float x : {-0.42f, -0.22f, -0.02f, 0.18f})
        Inside(p, Capsule({x, -0.62f}, {x + 0.04f, -0.76f}, 0.012f), belly & body, Mix(pal.body, pal.line, 0.2f));
}

// The feet come first, so the body overlaps their inner ends.
void Frog(Picture& p, const Palette& pal) {
    Part(p, Mirrored(Ellipse({-0.52f, -0.72f}, {0.2f, 0.09f})), Mix(pal.body, pal.shade, 0.5f), pal);
    // The two bumps at x 0.32 and y 0.1 are sockets for the eyes: the face in the design entry
    // uses the same height and spacing. Change both or the eyes slide off the bumps.
    const Shape body = Blend(Ellipse({0, -0.34f}, {0.7f, 0.42f}), Circle({-0.32f, 0.1f}, 0.2f) | Circle({0.32f, 0.1f}, 0.2f), 0.12f);
    LitBody(p, body, pal, 0.07f);
    Inside(p, Ellipse({0, -0.56f}, {0.4f, 0.2f}), body, Mix(pal.body, Color{1.0f, 1.0f, 0.7f, 1.0f}, 0.55f));
}

// Layered from back to front: feet, shell, plates, rim, head.
void Turtle(Picture& p, const Palette& pal) {
    const Color skin = Mix(pal.body, Color{0.85f, 0.9f, 0.45f, 1.0f}, 0.55f);
    Part(p, Mirrored(Ellipse({-0.56f, -0.64f}, {0.15f, 0.1f})), skin, pal);
    // The box ends the shell flat at y -0.38. The rim, painted later from -0.47 to -0.33, covers
    // that straight cut and sticks out about 0.1 on each side.
    const Shape shell = Circle({0, -0.24f}, 0.64f) & RoundRect({0, 0.06f}, {0.7f, 0.44f}, 0.0f);
    LitPart(p, shell, Mix(pal.body, pal.shade, 0.4f), pal, 0.07f);
    // Plates on the shell.
    const Color plate = Mix(pal.body, pal.light, 0.2f);
    p.Add(Grow(RoundRect({0, 0.16f}, {0.12f, 0.09f}, 0.05f), 0.0f), plate);
    // One plate is described on the right and mirrored to the left, while the middle plate sits on
    // the axis and needs no mirror.
    p.Add(Mirrored(Rotated(RoundRect({0.3f, 0.04f}, {0.1f, 0.08f}, 0.05f), {0.3f, 0.04f}, -35.0f)), plate);
    p.Add(Mirrored(RoundRect({0.5f, -0.24f}, {0.07f, 0.06f}, 0.03f)), plate);
    Part(p, RoundRect({0, -0.4f}, {0.72f, 0.07f}, 0.07f), Mix(pal.body, pal.light, 0.5f), pal);
    // The head goes on last, in front of the rim, and the face is centred on it at y -0.46.
    LitPart(p, Ellipse({0, -0.5f}, {0.32f, 0.28f}), skin, pal, 0.06f);
}

// The bird looks left, so its head circle and its face are both centred near x -0.3. The legs are
// mirrored about x 0, not about the body's centre at 0.08.
void Kiwi(Picture& p, const Palette& pal) {
    const Color beak = Mix(Tint::Beak, Color::white(), 0.35f);
    Part(p, Mirrored(Capsule({0.12f, -0.6f}, {0.14f, -0.84f}, 0.03f)), beak, pal, 0.025f);
    // The beak's thick end lies inside the head, whose left edge is at -0.62, so the body painted
    // afterwards hides where it starts.
    Part(p, Taper({-0.48f, 0.04f}, {-0.96f, -0.36f}, 0.075f, 0.025f), beak, pal, 0.03f);
    // Blending the head into the body gives a soft neck; a plain union would leave a notch between
    // them.
    const Shape body = Blend(Ellipse({0.08f, -0.26f}, {0.58f, 0.42f}), Circle({-0.3f, 0.06f}, 0.32f), 0.16f);
    LitBody(p, body, pal, 0.08f);
    // Fluffy feathers.
    for (auto at : {Vector2{0.3f, -0.1f}, Vector2{0.45f, -0.32f}, Vector2{0.18f, -0.42f}, Vector2{0.36f, -0.54f}, Vector2{0.0f, -0.58f}})
        Inside(p, Arc(at, 0.07f, 200, 340, 0.014f), body, Mix(pal.body, pal.line, 0.35f));
}

}  // namespace

// Indices 3, 5 and 8 take the yellow family colour, 25 and 26 sky blue, 31, 34 and 35 green. A new
// entry needs a free index, whatever its place in this list.
void AddCritterDesigns(std::vector<Design>& cast) {
    cast.push_back({.index = 3, .theme = "honey bee", .body = Honey,
                    .face = {.centre = {0, -0.16f}, .spacing = 0.24f, .eye = 0.09f, .eyes = Eyes::Big, .mouth = Mouth::Smile,
                             .mouthDrop = 0.17f, .mouthSize = 0.09f},
                    .idle = IdleMotion::Float, .tone = 0.0f});
    cast.push_back({.index = 5, .theme = "canary", .body = Canary,
                    .face = {.centre = {-0.06f, -0.08f}, .spacing = 0.2f, .eye = 0.075f, .eyes = Eyes::Dot, .mouth = Mouth::Beak,
                             .mouthDrop = 0.14f, .mouthSize = 0.11f},
                    .idle = IdleMotion::Hop, .tone = 0.1f});
    cast.push_back({.index = 8, .theme = "chick in its shell", .body = Chick,
                    .face = {.centre = {0, 0.12f}, .spacing = 0.19f, .eye = 0.085f, .eyes = Eyes::Sparkle, .mouth = Mouth::Beak,
                             .mouthDrop = 0.15f, .mouthSize = 0.08f},
                    .idle = IdleMotion::Squish, .tone = 0.35f});
    // Characters that look sideways move the face centre off the axis, here to x -0.3, to keep it
    // on the head. If a painter's head moves, this must follow.
    cast.push_back({.index = 25, .theme = "dolphin", .body = Dolphin,
                    .face = {.centre = {-0.3f, 0.02f}, .spacing = 0.15f, .eye = 0.075f, .eyes = Eyes::Dot, .mouth = Mouth::Open,
                             .mouthDrop = 0.17f, .mouthSize = 0.07f},
                    .idle = IdleMotion::Float, .tone = 0.0f});
    // The tone of -0.35 mixes 35 percent of a darker family colour into the body, which sets the
    // whale apart from the dolphin, whose tone is 0.
    cast.push_back({.index = 26, .theme = "whale", .body = Whale,
                    .face = {.centre = {-0.3f, -0.24f}, .spacing = 0.18f, .eye = 0.075f, .eyes = Eyes::Sleepy, .mouth = Mouth::Smile,
                             .mouthDrop = 0.14f, .mouthSize = 0.09f},
                    .idle = IdleMotion::Bob, .tone = -0.35f});
    cast.push_back({.index = 31, .theme = "frog", .body = Frog,
                    .face = {.centre = {0, 0.1f}, .spacing = 0.32f, .eye = 0.1f, .eyes = Eyes::Googly, .mouth = Mouth::Smile,
                             .mouthDrop = 0.36f, .mouthSize = 0.18f, .cheekSpread = 1.05f},
                    .idle = IdleMotion::Hop, .tone = 0.0f});
    cast.push_back({.index = 34, .theme = "turtle", .body = Turtle,
                    .face = {.centre = {0, -0.46f}, .spacing = 0.12f, .eye = 0.06f, .eyes = Eyes::Dot, .mouth = Mouth::Small,
                             .mouthDrop = 0.13f, .mouthSize = 0.07f, .cheekSpread = 1.8f},
                    .idle = IdleMotion::Bob, .tone = -0.3f});
    cast.push_back({.index = 35, .theme = "kiwi bird", .body = Kiwi,
                    .face = {.centre = {-0.3f, 0.08f}, .spacing = 0.13f, .eye = 0.065f, .eyes = Eyes::Big, .mouth = Mouth::Smile,
                             .mouthDrop = 0.12f, .mouthSize = 0.05f, .cheekSpread = 1.7f},
                    .idle = IdleMotion::Hop, .tone = -0.15f});
}

}  // namespace lc::characters
