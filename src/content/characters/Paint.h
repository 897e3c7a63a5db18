#pragma once
// The brush strokes every character shares: an outlined part, a lit body with
// its shaded side and shine, details kept inside a part, and colour helpers.

#include "content/characters/Design.h"
#include "content/characters/Picture.h"
#include "content/characters/Shape.h"

namespace lc::characters {

inline constexpr float kLine = 0.038f;  // outline width in character units

Color Mix(Color a, Color b, float t);
Color Times(Color c, float k);
Color WithAlpha(Color c, float a);

// Fixed colours of things that keep their own colour on any character.
namespace Tint {
inline constexpr Color Leaf{0.36f, 0.74f, 0.26f, 1.0f};
inline constexpr Color LeafDeep{0.17f, 0.52f, 0.22f, 1.0f};
inline constexpr Color Bark{0.55f, 0.34f, 0.18f, 1.0f};
inline constexpr Color Beak{1.0f, 0.58f, 0.12f, 1.0f};
inline constexpr Color Snow{0.97f, 0.97f, 1.0f, 1.0f};
inline constexpr Color Gold{1.0f, 0.82f, 0.25f, 1.0f};
inline constexpr Color Pink{1.0f, 0.55f, 0.66f, 1.0f};
inline constexpr Color Night{0.20f, 0.18f, 0.30f, 1.0f};
inline constexpr Color Glass{0.82f, 0.94f, 1.0f, 0.55f};
}  // namespace Tint

// An outlined part in one colour.
void Part(Picture& p, const Shape& s, Color fill, const Palette& pal, float line = kLine);
// An outlined part with its shaded side (away from the light at the top left)
// and a shine; `shadeShift` sets how deep the shaded side reaches.
void LitPart(Picture& p, const Shape& s, Color fill, const Palette& pal, float shadeShift = 0.09f);
// The character's own body in its palette.
void LitBody(Picture& p, const Shape& s, const Palette& pal, float shadeShift = 0.09f);
// A detail drawn only where it lies inside `clip` (stripes, spots, a belly).
void Inside(Picture& p, const Shape& detail, const Shape& clip, Color colour);

// Small things many characters carry.
void Leaf(Picture& p, Vector2 base, float degrees, float length, float width, Color fill, const Palette& pal);
void Stalk(Picture& p, Vector2 from, Vector2 to, float radius, Color fill, const Palette& pal);
void Shine(Picture& p, Vector2 at, float size);

}  // namespace lc::characters
