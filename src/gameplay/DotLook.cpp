#include "gameplay/DotLook.h"

#include <array>
#include <memory>
#include <string>

#include "gamedata/ActorLook.h"
#include "gamedata/GameInfo.h"

namespace lc {

namespace {

// The marks of a pattern repeat this often along a claimed line (world units).
constexpr float kPatternPeriod = 0.36f;

SpritePtr MakeSprite(eActorFamily Family) {
    const ActorLook& look = ActorLookOf(Family);
    auto sprite = std::make_shared<Sprite>();
    sprite->shape = look.shape;
    sprite->cornerRadius = look.cornerRadius;
    sprite->name = "Dot_" + std::to_string(static_cast<int>(Family));
    sprite->size = {kDotHeadSize * look.scale, kDotHeadSize * look.scale};
    return sprite;
}

}  // namespace

const SpritePtr& DotSpriteOf(eActor Actor) {
    static const std::array<SpritePtr, kActorFamilyCount> sprites = [] {
        std::array<SpritePtr, kActorFamilyCount> all;
        for (int i = 0; i < kActorFamilyCount; ++i) all[static_cast<size_t>(i)] = MakeSprite(static_cast<eActorFamily>(i));
        return all;
    }();
    return sprites[static_cast<size_t>(ActorFamilyOf(Actor))];
}

void ApplyDotLook(SpriteRenderer& Sprite, eActor Actor, Color Colour) {
    Sprite.sprite = DotSpriteOf(Actor);
    Sprite.color = Colour;
}

void ApplyLinePattern(TrailRenderer& Trail, eActor Actor, Color Colour) {
    Trail.pattern = GameInfo::Instance().bLinePatterns ? ActorLookOf(Actor).pattern : TrailPattern::None;
    Trail.patternColor = PatternColorOn(Colour);
    Trail.patternPeriod = kPatternPeriod;
}

}  // namespace lc
