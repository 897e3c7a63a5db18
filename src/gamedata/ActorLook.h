#pragma once
// How each dot colour looks besides its hue, so that colour is never the only
// way to tell two sides apart: the outline its dot sources and dot heads wear,
// the pattern its claimed lines carry when patterns are on, and the hue it takes
// in the colour-blind palette.

#include <array>

#include "common/ActorTypes.h"
#include "platform/math.h"
#include "platform/render.h"

namespace lc {

// The colour families of eActor: the four opponents, then the player's four.
enum class eActorFamily : int { Red, Magenta, Cyan, Purple, SkyBlue, Green, Orange, Yellow };
inline constexpr int kActorFamilyCount = 8;

// Red for any value outside the families, as the colour lookup does.
eActorFamily ActorFamilyOf(eActor Actor);
bool IsPlayerFamily(eActorFamily Family);

struct ActorLook {
    Sprite::Shape shape;
    float cornerRadius;  // RoundedRect only
    // Width and height of the outline against the round dot's, so that every
    // outline reads as about the same size.
    float scale;
    TrailPattern pattern;
};

const ActorLook& ActorLookOf(eActorFamily Family);
inline const ActorLook& ActorLookOf(eActor Actor) { return ActorLookOf(ActorFamilyOf(Actor)); }

// The family colours as the game has always shown them, and the palette chosen
// to stay apart under protanopia, deuteranopia and tritanopia.
Color StandardActorColor(eActorFamily Family);
Color ColourBlindActorColor(eActorFamily Family);

// The marks on a claimed line: a shade of the line's own colour, darker on a
// light colour and lighter on a dark one, so that they are seen without
// drawing the eye.
Color PatternColorOn(Color LineColor);

}  // namespace lc
