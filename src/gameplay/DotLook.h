#pragma once
// The second cue of a dot colour on screen: its dot heads and dot sources wear
// the colour's outline, and its trails carry the colour's pattern while patterns
// on lines are chosen (gamedata/ActorLook.h says which).

#include "common/ActorTypes.h"
#include "platform/math.h"
#include "platform/render.h"

namespace lc {

// World size of a round dot head; the other outlines scale around it.
inline constexpr float kDotHeadSize = 0.22f;

// One shared picture per colour family.
const SpritePtr& DotSpriteOf(eActor Actor);
void ApplyDotLook(SpriteRenderer& Sprite, eActor Actor, Color Colour);
// The pattern of the colour when patterns on lines are on, none otherwise.
void ApplyLinePattern(TrailRenderer& Trail, eActor Actor, Color Colour);

}  // namespace lc
