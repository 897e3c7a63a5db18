// Heads with ears, horns or wings: the fox, the tiger, the mint cat, the imp
// and the bat.

#include "content/characters/Design.h"
#include "content/characters/Paint.h"

namespace lc::characters {

namespace {

// A pointed ear on the left, with its inner side in `inner`.
void Ear(Picture& p, Vector2 base0, Vector2 base1, Vector2 tip, Color fill, Color inner, const Palette& pal) {
    // Only the left ear is worked out, and Mirrored supplies the right one. Callers draw the ears
    // before the head so that the head covers their bases.
    const Shape ear = Triangle(base0, base1, tip, 0.05f);
    Part(p, Mirrored(ear), fill, pal);
    const Vector2 mid = (base0 + base1) * 0.5f;
    // The inner side is the same triangle pulled towards the middle of its base, by 35% at the
    // base corners and 30% at the tip. The fox's tip at (-0.52, 0.8) with the base middle at
    // (-0.35, 0.15) gives an inner tip near (-0.47, 0.605).
    p.Add(Mirrored(Triangle(base0 + (mid - base0) * 0.35f, base1 + (mid - base1) * 0.35f, tip + (mid - tip) * 0.3f, 0.02f)),
          inner);
}

void Fox(Picture& p, const Palette& pal) {
    Ear(p, {-0.58f, 0.04f}, {-0.12f, 0.26f}, {-0.52f, 0.8f}, pal.body, Color{0.35f, 0.2f, 0.15f, 1.0f}, pal);
    // A wide ellipse blended with a triangle pointing down gives the broad brow and narrow muzzle
    // in one outline.
    const Shape head = Blend(Ellipse({0, -0.1f}, {0.62f, 0.44f}), Triangle({-0.56f, -0.24f}, {0.56f, -0.24f}, {0, -0.76f}, 0.07f), 0.14f);
    LitBody(p, head, pal, 0.07f);
    // The two white patches are wider than the narrowing muzzle, so they are cut to the head. The
    // nose follows them because it lies on top of the white.
    Inside(p, Ellipse({-0.26f, -0.44f}, {0.3f, 0.24f}) | Ellipse({0.26f, -0.44f}, {0.3f, 0.24f}), head, Tint::Snow);
    p.Add(Ellipse({0, -0.5f}, {0.07f, 0.05f}), Color{0.15f, 0.1f, 0.12f, 1.0f});
}

void Tiger(Picture& p, const Palette& pal) {
    const Color stripe = Mix(pal.line, pal.body, 0.2f);
    // These ears are round, so they are built from circles here rather than with Ear, but they
    // still have to come before the head.
    Part(p, Mirrored(Circle({-0.44f, 0.32f}, 0.19f)), pal.body, pal);
    p.Add(Mirrored(Circle({-0.44f, 0.32f}, 0.1f)), Color{0.4f, 0.22f, 0.14f, 1.0f});
    const Shape head = Ellipse({0, -0.16f}, {0.62f, 0.56f});
    LitBody(p, head, pal, 0.08f);
    Inside(p, Ellipse({0, -0.52f}, {0.34f, 0.22f}), head, Tint::Snow);
    // Stripes on the brow and the cheeks.
    Inside(p, Taper({0, 0.42f}, {0, 0.2f}, 0.06f, 0.015f) | Taper({-0.16f, 0.38f}, {-0.12f, 0.22f}, 0.045f, 0.012f) |
                  Taper({0.16f, 0.38f}, {0.12f, 0.22f}, 0.045f, 0.012f),
           head, stripe);
    // The cheek stripes start at x -0.64, outside the head's half width of 0.62, so that trimming
    // them to the head makes them run in from its very edge.
    const Shape cheek = Taper({-0.64f, -0.05f}, {-0.4f, -0.1f}, 0.05f, 0.012f) | Taper({-0.64f, -0.25f}, {-0.42f, -0.24f}, 0.05f, 0.012f);
    Inside(p, Mirrored(cheek), head, stripe);
}

void Mint(Picture& p, const Palette& pal) {
    Ear(p, {-0.6f, 0.02f}, {-0.16f, 0.28f}, {-0.5f, 0.68f}, pal.body, Tint::Pink, pal);
    const Shape head = Ellipse({0, -0.2f}, {0.62f, 0.52f});
    // The collar is cut to the head grown by 0.02. Near y -0.66 the head is only about 0.29 wide
    // to each side, so without the cut the 0.36 collar would stick out at both ends.
    LitBody(p, head, pal, 0.08f);
    // A collar with a bell under the chin.
    Part(p, RoundRect({0, -0.66f}, {0.36f, 0.06f}, 0.05f) & Grow(head, 0.02f), Tint::Pink, pal, 0.025f);
    Part(p, Circle({0, -0.74f}, 0.08f), Tint::Gold, pal, 0.025f);
    // The whiskers fan out around y -0.31. The upper one goes from -0.26 at the face to -0.22 at
    // its outer end, the lower one from -0.36 to -0.40.
    for (float y : {-0.26f, -0.36f}) {
        p.Add(Capsule({-0.78f, y + (y + 0.31f) * 0.8f}, {-0.5f, y}, 0.012f), pal.line);
        p.Add(Capsule({0.78f, y + (y + 0.31f) * 0.8f}, {0.5f, y}, 0.012f), pal.line);
    }
}

void Imp(Picture& p, const Palette& pal) {
    const Color bone{1.0f, 0.93f, 0.78f, 1.0f};
    // A pointed tail.
    p.Add(Grow(Arc({0.62f, -0.62f}, 0.26f, -30, 100, 0.035f), kLine), pal.line);
    // Add draws no outline, so the tail is laid down twice: first grown by kLine in the line
    // colour, then at its own size in the darkened body colour.
    p.Add(Arc({0.62f, -0.62f}, 0.26f, -30, 100, 0.035f), Times(pal.body, 0.75f));
    // The base of the tail's tip is centred on x 0.88, which is also the arc's rightmost reach
    // (0.62 + 0.26). It turns about a point on its own axis, so it tilts without leaving the tail.
    Part(p, Rotated(Triangle({0.78f, -0.62f}, {0.98f, -0.62f}, {0.88f, -0.38f}, 0.02f), {0.88f, -0.55f}, -30.0f),
         Times(pal.body, 0.75f), pal);
    // The horns are rooted at y 0.22, inside the circle of the body, which is drawn next and hides
    // their lower ends.
    Part(p, Mirrored(Taper({-0.3f, 0.22f}, {-0.56f, 0.74f}, 0.12f, 0.02f)), bone, pal);
    LitBody(p, Circle({0, -0.18f}, 0.56f), pal, 0.08f);
}

void Bat(Picture& p, const Palette& pal) {
    const Color wingColour = Mix(pal.body, Tint::Night, 0.45f);
    Shape wing = Polygon({{-0.32f, 0.12f}, {-0.7f, 0.42f}, {-0.98f, 0.26f}, {-0.92f, -0.26f}, {-0.32f, -0.34f}});
    // Each pass bites a round notch out of the wing's lower edge and keeps the result for the
    // next, which leaves the scalloped web. The wing's inner side at x -0.32 ends up behind the
    // body.
    for (Vector2 c : {Vector2{-0.48f, -0.4f}, Vector2{-0.76f, -0.36f}}) wing = wing - Circle(c, 0.14f);
    Part(p, Mirrored(wing), wingColour, pal);
    Ear(p, {-0.44f, 0.06f}, {-0.12f, 0.24f}, {-0.38f, 0.64f}, pal.body, Tint::Pink, pal);
    LitBody(p, Circle({0, -0.16f}, 0.5f), pal, 0.08f);
}

}  // namespace

void AddEaredDesigns(std::vector<Design>& cast) {
    // The mouth drops 0.46 from an eye line at -0.1, to y -0.56. That puts it just under the nose
    // that Fox paints at -0.5, so the two have to be moved together.
    cast.push_back({.index = 13, .theme = "fox", .body = Fox,
                    .face = {.centre = {0, -0.1f}, .spacing = 0.24f, .eye = 0.085f, .eyes = Eyes::Sparkle, .mouth = Mouth::Smile,
                             .mouthDrop = 0.46f, .mouthSize = 0.07f, .cheeks = false},
                    .idle = IdleMotion::Sway, .tone = -0.05f});
    // The mouth comes out at y -0.40, on the white muzzle, whose top is at -0.30.
    cast.push_back({.index = 17, .theme = "tiger", .body = Tiger,
                    .face = {.centre = {0, -0.12f}, .spacing = 0.24f, .eye = 0.085f, .eyes = Eyes::Fierce, .mouth = Mouth::Cat,
                             .mouthDrop = 0.28f, .mouthSize = 0.1f, .cheeks = false},
                    .idle = IdleMotion::Squish, .tone = 0.05f});
    cast.push_back({.index = 29, .theme = "mint cat", .body = Mint,
                    .face = {.centre = {0, -0.14f}, .spacing = 0.24f, .eye = 0.09f, .eyes = Eyes::Sleepy, .mouth = Mouth::Cat,
                             .mouthDrop = 0.2f, .mouthSize = 0.09f},
                    .idle = IdleMotion::Squish, .tone = 0.45f});
    cast.push_back({.index = 37, .theme = "horned imp", .body = Imp,
                    .face = {.centre = {0, -0.12f}, .spacing = 0.22f, .eye = 0.085f, .eyes = Eyes::Fierce, .mouth = Mouth::Fang,
                             .mouthDrop = 0.2f, .mouthSize = 0.12f, .cheeks = false},
                    .idle = IdleMotion::Hop, .tone = 0.0f});
    cast.push_back({.index = 40, .theme = "bat", .body = Bat,
                    .face = {.centre = {0, -0.1f}, .spacing = 0.2f, .eye = 0.09f, .eyes = Eyes::Big, .mouth = Mouth::Fangs,
                             .mouthDrop = 0.2f, .mouthSize = 0.1f},
                    .idle = IdleMotion::Float, .tone = 0.15f});
}

}  // namespace lc::characters
