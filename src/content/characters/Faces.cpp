/*
 * Builds a character's face as a picture of its own, from the measurements in its FaceSpec, its
 * palette and a pose. DrawFace wraps the new picture and its inputs in a Ctx and passes that
 * through cheeks, eyes and mouth in turn. Each helper appends shapes, and later shapes cover
 * earlier ones, so the order of calls is the layering. Sizes mostly scale with the eye radius or
 * the mouth size, while outline widths are fixed. Idle and Blink share a mouth; Happy and Sad
 * replace most features but keep the special looks of screens, beaks and carved grins.
 */
#include "content/characters/Faces.h"

#include "content/characters/Paint.h"

namespace lc::characters {

namespace {

constexpr float kStroke = 0.022f;  // half the width of drawn lines
constexpr Color kGlow{0.62f, 1.0f, 0.96f, 1.0f};
constexpr Color kTear{0.55f, 0.82f, 1.0f, 1.0f};
// The rim goes under the glow in both the carved eyes and the grin, so that the two look cut from
// the same rind.
constexpr Color kCarvedRim{0.36f, 0.13f, 0.04f, 1.0f};
constexpr Color kCarvedGlow{1.0f, 0.84f, 0.3f, 1.0f};

// Holds references only, so it must not outlive the DrawFace call whose picture and arguments it
// points at.
struct Ctx {
    Picture& p;
    const FaceSpec& f;
    const Palette& pal;
};

// The arc is the bottom of a circle centred above the eye, so the lid sags to 0.4 e below the eye
// line.
void ShutEye(Ctx& c, Vector2 at, float e) { c.p.Add(Arc(at + Vector2{0, e * 0.55f}, e * 0.95f, 215, 325, kStroke), c.pal.ink); }

// The reverse of ShutEye: the top of a circle centred below, arching to 0.35 e above the eye line.
// The ink is a parameter because screen eyes draw it in their glow colour.
void JoyEye(Ctx& c, Vector2 at, float e, Color ink) {
    c.p.Add(Arc(at - Vector2{0, e * 0.6f}, e * 0.95f, 30, 150, kStroke * 1.15f), ink);
}

// Side is -1 or 1 and points away from the nose. A sad brow has its inner end higher (1.7 e
// against 1.25 e); otherwise the inner end is lower (1.1 e against 1.55 e), which reads as a
// scowl.
void Brow(Ctx& c, Vector2 at, float e, float side, bool sad) {
    const Vector2 outer = at + Vector2{side * 1.0f * e, sad ? 1.25f * e : 1.55f * e};
    const Vector2 inner = at + Vector2{-side * 0.85f * e, sad ? 1.7f * e : 1.1f * e};
    c.p.Add(Capsule(outer, inner, kStroke * 1.2f), c.pal.ink);
}

// Each case stacks its shapes from back to front. Position and radius come from the caller, not
// from the spec, because the sad pose passes a lowered, smaller eye.
void OpenEye(Ctx& c, Vector2 at, float e, float side) {
    Picture& p = c.p;
    const Palette& pal = c.pal;
    switch (c.f.eyes) {
        case Eyes::Big:
            p.Add(Grow(Ellipse(at, {1.05f * e, 1.25f * e}), 0.022f), pal.line);
            p.Add(Ellipse(at, {1.05f * e, 1.25f * e}), pal.white);
            // The pupil's offset does not depend on side, so both eyes look the same way instead
            // of mirroring each other.
            p.Add(Ellipse(at + Vector2{0.15f * e, -0.12f * e}, {0.64f * e, 0.8f * e}), pal.ink);
            p.Add(Circle(at + Vector2{-0.05f * e, 0.25f * e}, 0.26f * e), pal.white);
            break;
        case Eyes::Sparkle: {
            const Shape eye = Ellipse(at, {0.9f * e, 1.15f * e});
            p.Add(eye, pal.ink);
            p.Add(Ellipse(at + Vector2{0, -0.55f * e}, {0.62f * e, 0.42f * e}) & eye, Mix(pal.ink, pal.body, 0.5f));
            p.Add(Circle(at + Vector2{-0.3f * e, 0.42f * e}, 0.36f * e), pal.white);
            p.Add(Circle(at + Vector2{0.36f * e, -0.3f * e}, 0.15f * e), pal.white);
            break;
        }
        case Eyes::Sleepy:
            // The box spans e above and below a middle set 0.85 e down, so its top is at 0.15 e.
            // It cuts the eye off there, exactly where the lid line is drawn next.
            p.Add(Ellipse(at, {0.85f * e, e}) & RoundRect(at - Vector2{0, 0.85f * e}, {1.2f * e, e}, 0), pal.ink);
            p.Add(Capsule(at + Vector2{-1.0f * e, 0.15f * e}, at + Vector2{1.0f * e, 0.15f * e}, kStroke), pal.ink);
            break;
        case Eyes::Arcs: JoyEye(c, at, e, pal.ink); break;
        case Eyes::Hollow:
            p.Add(Ellipse(at, {0.95f * e, 1.35f * e}), Mix(pal.ink, Tint::Night, 0.4f));
            p.Add(Circle(at + Vector2{-0.3f * e, 0.6f * e}, 0.2f * e), WithAlpha(pal.white, 0.75f));
            break;
        case Eyes::Screen:
            p.Add(Grow(RoundRect(at, {1.0f * e, 0.75f * e}, 0.35f * e), 0.02f), pal.line);
            p.Add(RoundRect(at, {1.0f * e, 0.75f * e}, 0.35f * e), kGlow);
            p.Add(RoundRect(at + Vector2{-0.35f * e, 0.25f * e}, {0.25f * e, 0.18f * e}, 0.1f * e), pal.white);
            break;
        case Eyes::Carved: {
            // Cut through the rind, lit from inside.
            const Shape cut = Triangle(at + Vector2{-e, -0.75f * e}, at + Vector2{e, -0.75f * e}, at + Vector2{side * 0.25f * e, 0.95f * e}, 0.02f);
            p.Add(Grow(cut, 0.03f), kCarvedRim);
            p.Add(cut, kCarvedGlow);
            p.Add(Triangle(at + Vector2{-0.45f * e, -0.5f * e}, at + Vector2{0.45f * e, -0.5f * e}, at + Vector2{side * 0.1f * e, 0.25f * e}),
                  WithAlpha(Color{1.0f, 0.98f, 0.8f, 1.0f}, 0.9f));
            break;
        }
        case Eyes::Googly:
            p.Add(Grow(Circle(at, 1.2f * e), 0.022f), pal.line);
            p.Add(Circle(at, 1.2f * e), pal.white);
            p.Add(Circle(at + Vector2{0.3f * e, -0.3f * e}, 0.52f * e), pal.ink);
            p.Add(Circle(at + Vector2{0.15f * e, -0.12f * e}, 0.16f * e), pal.white);
            break;
        case Eyes::Starry:
            p.Add(Ellipse(at, {0.9f * e, 1.15f * e}), pal.ink);
            p.Add(Star(at + Vector2{-0.15f * e, 0.3f * e}, 4, 0.62f * e, 0.18f * e, 0.0f), pal.white);
            p.Add(Circle(at + Vector2{0.4f * e, -0.45f * e}, 0.14f * e), pal.white);
            break;
        // DrawEyes deals with Shades before it gets here, so in practice this is the plain eye of
        // Dot and Fierce.
        case Eyes::Fierce:
        case Eyes::Dot:
        case Eyes::Shades:
            p.Add(Ellipse(at, {0.75f * e, e}), pal.ink);
            p.Add(Circle(at + Vector2{-0.25f * e, 0.4f * e}, 0.3f * e), pal.white);
            break;
    }
    // Fierce brings its own brow in each pose that draws an open eye. DrawEyes therefore leaves
    // out the sad brow for it, or the eye would have two.
    if (c.f.eyes == Eyes::Fierce) Brow(c, at, e, side, false);
}

// The offset is added to y, so a negative value slides the glasses down the face.
void Shades(Ctx& c, float lower) {
    const FaceSpec& f = c.f;
    const float e = f.eye;
    const Shape lens = Mirrored(RoundRect(f.centre + Vector2{f.spacing, lower}, {1.55f * e, 1.1f * e}, 0.7f * e));
    const Shape bridge = Capsule(f.centre + Vector2{-f.spacing + e, lower + 0.5f * e},
                                 f.centre + Vector2{f.spacing - e, lower + 0.5f * e}, 0.018f);
    // Lenses and bridge are grown as one union, so the outline runs around the whole frame with no
    // line where they meet.
    c.p.Add(Grow(lens | bridge, 0.022f), c.pal.line);
    c.p.Add(lens | bridge, Tint::Night);
    const Shape glint = Mirrored(Capsule(f.centre + Vector2{f.spacing - 0.9f * e, lower + 0.1f * e},
                                         f.centre + Vector2{f.spacing - 0.2f * e, lower + 0.8f * e}, 0.2f * e));
    c.p.Add(glint & lens, WithAlpha(c.pal.white, 0.55f));
}

void Tear(Ctx& c, Vector2 under) {
    const float e = c.f.eye;
    // The wide end is the lower one, at 1.45 e below the given point, and the narrow end is at
    // 0.75 e, so the drop hangs beneath the eye.
    const Shape tear = Taper(under + Vector2{0, -1.45f * e}, under + Vector2{0, -0.75f * e}, 0.33f * e, 0.04f);
    c.p.Add(Grow(tear, 0.016f), WithAlpha(c.pal.line, 0.7f));
    c.p.Add(tear, kTear);
    c.p.Add(Circle(under + Vector2{-0.1f * e, -1.5f * e}, 0.1f * e), c.pal.white);
}

void DrawEyes(Ctx& c, Pose pose) {
    const FaceSpec& f = c.f;
    const Palette& pal = c.pal;
    // The glasses hide the eyes, so Idle, Blink and Happy look alike here. Only Sad differs, with
    // the glasses slipped by 0.02 and a tear below them.
    if (f.eyes == Eyes::Shades) {
        Shades(c, pose == Pose::Sad ? -0.02f : 0.0f);
        if (pose == Pose::Sad) Tear(c, f.centre + Vector2{f.spacing, -0.03f});
        return;
    }
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 at = f.centre + Vector2{side * f.spacing, 0};
        const float e = f.eye;
        switch (pose) {
            case Pose::Idle: OpenEye(c, at, e, side); break;
            // Arcs eyes are curved already and keep their idle look in a blink. A screen shrinks
            // to a thin bar, 0.14 e in half height instead of 0.75 e, and other eyes close to a
            // sagging line.
            case Pose::Blink:
                if (f.eyes == Eyes::Arcs) JoyEye(c, at, e, pal.ink);
                else if (f.eyes == Eyes::Screen) c.p.Add(RoundRect(at, {1.0f * e, 0.14f * e}, 0.1f * e), kGlow);
                else ShutEye(c, at, e);
                break;
            case Pose::Happy: JoyEye(c, at, e, f.eyes == Eyes::Screen ? kGlow : pal.ink); break;
            // Arcs would still look cheerful, so they turn into the sagging shut eye. Other eyes
            // are drawn at 85% size and slightly lower, under a sad brow placed from the unshifted
            // eye.
            case Pose::Sad:
                if (f.eyes == Eyes::Arcs) ShutEye(c, at, e);
                else OpenEye(c, at - Vector2{0, 0.1f * e}, e * 0.85f, side);
                if (f.eyes != Eyes::Fierce) Brow(c, at, e, side, true);
                break;
        }
    }
    // A single tear, on the right only, added after the loop so that it lies over the finished
    // eyes.
    if (pose == Pose::Sad) Tear(c, f.centre + Vector2{f.spacing + 0.02f, 0});
}

void Smile(Ctx& c, Vector2 m, float s, Color ink) { c.p.Add(Arc(m + Vector2{0, 0.55f * s}, s, 215, 325, kStroke), ink); }

void OpenMouth(Ctx& c, Vector2 m, float s) {
    // The box's top edge passes through the circle's centre at 0.25 s, so the intersection keeps
    // the lower half: a flat upper lip over a round bowl.
    const Shape mouth = Circle(m + Vector2{0, 0.25f * s}, s) & RoundRect(m + Vector2{0, 0.25f * s - s}, {1.1f * s, s}, 0);
    c.p.Add(Grow(mouth, 0.01f), c.pal.ink);
    c.p.Add(mouth, Mix(c.pal.ink, c.pal.tongue, 0.3f));
    c.p.Add(Circle(m + Vector2{0, -0.6f * s}, 0.55f * s) & mouth, c.pal.tongue);
}

// Side picks the corner of the mouth, 1 for right and -1 for left. The mouth has to be drawn
// first, since the tooth overlaps its line.
void Fang(Ctx& c, Vector2 m, float s, float side) {
    const Shape fang = Triangle(m + Vector2{side * 0.3f * s, -0.26f * s}, m + Vector2{side * 0.66f * s, -0.16f * s},
                                m + Vector2{side * 0.5f * s, -0.66f * s}, 0.008f);
    c.p.Add(Grow(fang, 0.014f), c.pal.ink);
    c.p.Add(fang, c.pal.white);
}

void Beak(Ctx& c, Vector2 m, float s, bool open) {
    const Palette& pal = c.pal;
    if (open) {
        // The lower half goes in first and reaches down to 0.95 s. The upper half then covers its
        // top, so the dark inside shows only beneath the upper beak.
        Part(c.p, Triangle(m + Vector2{-0.5f * s, 0.0f}, m + Vector2{0.5f * s, 0.0f}, m + Vector2{0, -0.95f * s}, 0.03f),
             Mix(pal.ink, pal.tongue, 0.4f), pal, 0.02f);
        Part(c.p, Triangle(m + Vector2{-0.6f * s, 0.3f * s}, m + Vector2{0.6f * s, 0.3f * s}, m + Vector2{0, -0.3f * s}, 0.03f),
             Tint::Beak, pal, 0.02f);
        return;
    }
    Part(c.p, Triangle(m + Vector2{-0.6f * s, 0.25f * s}, m + Vector2{0.6f * s, 0.25f * s}, m + Vector2{0, -0.6f * s}, 0.03f),
         Tint::Beak, pal, 0.02f);
    c.p.Add(Capsule(m + Vector2{-0.35f * s, -0.05f * s}, m + Vector2{0.35f * s, -0.05f * s}, 0.008f), WithAlpha(pal.line, 0.6f));
}

void Grille(Ctx& c, Vector2 m, float s) {
    const Shape box = RoundRect(m, {1.1f * s, 0.4f * s}, 0.15f * s);
    c.p.Add(Grow(box, 0.02f), c.pal.line);
    c.p.Add(box, kGlow);
    for (float x : {-0.55f, 0.0f, 0.55f})
        c.p.Add(Capsule(m + Vector2{x * s, -0.22f * s}, m + Vector2{x * s, 0.22f * s}, 0.012f), Mix(c.pal.line, kGlow, 0.3f));
}

void IdleMouth(Ctx& c, Vector2 m, float s) {
    const Palette& pal = c.pal;
    switch (c.f.mouth) {
        case Mouth::Smile: Smile(c, m, s, pal.ink); break;
        case Mouth::Open: OpenMouth(c, m, s); break;
        case Mouth::Cat:
            // The arcs meet at 0.25 s above the mouth's middle: the left one ends there at 360
            // degrees and the right one starts there at 180. The pink nose sits just above that
            // point.
            c.p.Add(Arc(m + Vector2{-0.45f * s, 0.25f * s}, 0.45f * s, 200, 360, kStroke) |
                        Arc(m + Vector2{0.45f * s, 0.25f * s}, 0.45f * s, 180, 340, kStroke),
                    pal.ink);
            c.p.Add(Triangle(m + Vector2{-0.22f * s, 0.62f * s}, m + Vector2{0.22f * s, 0.62f * s}, m + Vector2{0, 0.3f * s}, 0.02f),
                    Tint::Pink);
            break;
        case Mouth::Small:
            c.p.Add(Ellipse(m, {0.42f * s, 0.5f * s}), pal.ink);
            c.p.Add(Ellipse(m + Vector2{0, -0.25f * s}, {0.25f * s, 0.18f * s}), pal.tongue);
            break;
        case Mouth::Pucker: c.p.Add(Circle(m, 0.38f * s) - Circle(m, 0.17f * s), pal.ink); break;
        case Mouth::Fang: Smile(c, m, s, pal.ink); Fang(c, m, s, 1.0f); break;
        case Mouth::Fangs: Smile(c, m, s, pal.ink); Fang(c, m, s, 1.0f); Fang(c, m, s, -1.0f); break;
        case Mouth::Grin: {
            // Taking a wider, raised ellipse away leaves a crescent with upturned ends. In the
            // middle it runs from -0.15 s down to -0.75 s.
            const Shape grin = Ellipse(m, {1.45f * s, 0.75f * s}) - Ellipse(m + Vector2{0, 0.5f * s}, {1.6f * s, 0.65f * s});
            c.p.Add(Grow(grin, 0.03f), kCarvedRim);
            c.p.Add(grin, kCarvedGlow);
            // The teeth are blocks in the body colour, as if left standing in the rind. They are
            // cut to the grown shape, not the grin itself, so that they may cover the rim too.
            c.p.Add((RoundRect(m + Vector2{-0.45f * s, -0.22f * s}, {0.17f * s, 0.15f * s}, 0.04f * s) |
                     RoundRect(m + Vector2{0.45f * s, -0.22f * s}, {0.17f * s, 0.15f * s}, 0.04f * s)) &
                        Grow(grin, 0.03f),
                    pal.body);
            break;
        }
        case Mouth::Beak: Beak(c, m, s, false); break;
        case Mouth::Tongue: {
            // The tongue comes before the smile so that the lip line crosses over it and it seems
            // to hang out of the mouth.
            const Shape tongue = Ellipse(m + Vector2{0.2f * s, -0.5f * s}, {0.3f * s, 0.42f * s});
            c.p.Add(Grow(tongue, 0.016f), pal.ink);
            c.p.Add(tongue, pal.tongue);
            Smile(c, m, s * 1.1f, pal.ink);
            break;
        }
        case Mouth::Flat: Grille(c, m, s); break;
        case Mouth::Wavy:
            // Lower, upper and lower half circles of radius 0.25 s, centred 0.5 s apart, meet end
            // to end at -0.25 s and 0.25 s and form one unbroken wave.
            c.p.Add(Arc(m + Vector2{-0.5f * s, 0}, 0.25f * s, 180, 360, kStroke) | Arc(m, 0.25f * s, 0, 180, kStroke) |
                        Arc(m + Vector2{0.5f * s, 0}, 0.25f * s, 180, 360, kStroke),
                    pal.ink);
            break;
    }
}

void DrawMouth(Ctx& c, Pose pose) {
    const FaceSpec& f = c.f;
    const Vector2 m = f.centre - Vector2{0, f.mouthDrop};
    const float s = f.mouthSize;
    if (pose == Pose::Idle || pose == Pose::Blink) {
        IdleMouth(c, m, s);
        return;
    }
    const bool happy = pose == Pose::Happy;
    // Beak and Flat have their own happy and sad forms and return here, so the general frown and
    // open mouth below do not apply to them.
    switch (f.mouth) {
        case Mouth::Beak: Beak(c, m, s, happy); return;
        case Mouth::Flat:
            if (happy) c.p.Add(Arc(m + Vector2{0, 0.5f * s}, s, 210, 330, kStroke * 1.4f), kGlow);
            else c.p.Add(Arc(m - Vector2{0, 0.9f * s}, 0.85f * s, 50, 130, kStroke * 1.4f), kGlow);
            return;
        default: break;
    }
    // All remaining mouths share one frown, so a sad face loses its fangs, tongue or carved grin.
    if (!happy) {
        c.p.Add(Arc(m - Vector2{0, 0.85f * s}, 0.8f * s, 45, 135, kStroke), c.pal.ink);
        return;
    }
    if (f.mouth == Mouth::Grin) {
        // A carved grin cannot open like a soft mouth, so it is redrawn 15% larger in its idle
        // form.
        IdleMouth(c, m, s * 1.15f);
    } else {
        OpenMouth(c, m, s * 1.1f);
        // The open mouth spans 0.275 s down to -0.825 s. Raised by 0.26 s and scaled by 0.9, the
        // fang runs from about 0.12 s to -0.33 s and so stays within it.
        if (f.mouth == Mouth::Fang || f.mouth == Mouth::Fangs) Fang(c, m + Vector2{0, 0.26f * s}, s * 0.9f, 1.0f);
        if (f.mouth == Mouth::Fangs) Fang(c, m + Vector2{0, 0.26f * s}, s * 0.9f, -1.0f);
    }
}

void Cheeks(Ctx& c, Pose pose) {
    const FaceSpec& f = c.f;
    // Sad faces have no cheeks at all, while happy ones get them even when the spec turns cheeks
    // off.
    if (pose == Pose::Sad || (!f.cheeks && pose != Pose::Happy)) return;
    const Color blush = pose == Pose::Happy ? WithAlpha(c.pal.blush, 0.75f) : c.pal.blush;
    // A spacing of 0.17 with a spread of 1.6 puts each cheek 0.272 from the middle. The height
    // follows the eye radius, so bigger eyes push the cheeks down.
    const float dx = f.spacing * f.cheekSpread, y = f.centre.y - f.eye * 1.3f;
    c.p.Add(Ellipse({f.centre.x - dx, y}, {0.07f, 0.042f}) | Ellipse({f.centre.x + dx, y}, {0.07f, 0.042f}), blush);
}

}  // namespace

// The result holds the face alone, without a body. Cheeks come first so that eyes and mouth stay
// on top where they overlap.
Picture DrawFace(const FaceSpec& face, const Palette& pal, Pose pose) {
    Picture p;
    Ctx c{p, face, pal};
    Cheeks(c, pose);
    DrawEyes(c, pose);
    DrawMouth(c, pose);
    return p;
}

}  // namespace lc::characters
