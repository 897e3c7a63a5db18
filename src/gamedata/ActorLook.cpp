#include "gamedata/ActorLook.h"

#include <algorithm>

namespace lc {

namespace {

constexpr size_t Index(eActorFamily Family) { return static_cast<size_t>(Family); }

// Opponents wear pointed outlines, the player's colours rounder ones, so even a
// glance at a single dot tells the sides apart. The player's own lines stay
// plain; each opponent's carry a pattern of their own.
constexpr std::array<ActorLook, kActorFamilyCount> kLooks = {{
    {Sprite::Shape::Triangle, 0.0f, 1.3f, TrailPattern::Dashes},       // Red
    {Sprite::Shape::RoundedRect, 0.12f, 0.9f, TrailPattern::Dots},     // Magenta
    {Sprite::Shape::Diamond, 0.0f, 1.2f, TrailPattern::Stripe},        // Cyan
    {Sprite::Shape::Cross, 0.0f, 1.1f, TrailPattern::Bands},           // Purple
    {Sprite::Shape::Pentagon, 0.0f, 1.05f, TrailPattern::None},        // SkyBlue
    {Sprite::Shape::Octagon, 0.0f, 1.0f, TrailPattern::None},          // Green
    {Sprite::Shape::Hexagon, 0.0f, 1.0f, TrailPattern::None},          // Orange
    {Sprite::Shape::Circle, 0.0f, 1.0f, TrailPattern::None},           // Yellow
}};

constexpr std::array<Color, kActorFamilyCount> kStandard = {{
    {1.0f, 0.0f, 0.0f, 1.0f},
    {1.0f, 0.0f, 1.0f, 1.0f},
    {0.0f, 0.4f, 1.0f, 1.0f},
    {0.592f, 0.0f, 0.757f, 1.0f},
    {0.0f, 186.0f / 255.0f, 1.0f, 1.0f},
    {0.0f, 184.0f / 255.0f, 0.0f, 1.0f},
    {1.0f, 132.0f / 255.0f, 0.0f, 1.0f},
    {1.0f, 186.0f / 255.0f, 0.0f, 1.0f},
}};

// Opponents are told apart by lightness as much as by hue (a red, a light pink,
// a light violet blue, a dark violet) and the player, whichever character, is a
// bright yellow: only one player colour is ever on a stage, and one colour is
// the easiest to keep away from all four. No pair that can meet on a stage
// falls together for any of the three kinds of dichromacy (the palette test
// measures it).
constexpr Color kColourBlindPlayer{1.0f, 1.0f, 0.119f, 1.0f};
constexpr std::array<Color, kActorFamilyCount> kColourBlind = {{
    {0.877f, 0.0f, 0.056f, 1.0f},
    {1.0f, 0.742f, 0.943f, 1.0f},
    {0.673f, 0.415f, 1.0f, 1.0f},
    {0.368f, 0.0f, 0.633f, 1.0f},
    kColourBlindPlayer,
    kColourBlindPlayer,
    kColourBlindPlayer,
    kColourBlindPlayer,
}};

}  // namespace

eActorFamily ActorFamilyOf(eActor Actor) {
    const int v = static_cast<int>(Actor);
    const int member = v % 100;
    switch (v / 100) {
        case 1: return member == 0 ? eActorFamily::Magenta : eActorFamily::Red;
        case 2: return member == 0 ? eActorFamily::Cyan : eActorFamily::Red;
        case 3: return member == 0 ? eActorFamily::Purple : eActorFamily::Red;
        case 4: return member <= 8 ? eActorFamily::SkyBlue : eActorFamily::Red;
        case 5: return member <= 8 ? eActorFamily::Green : eActorFamily::Red;
        case 6: return member <= 8 ? eActorFamily::Orange : eActorFamily::Red;
        case 7: return member <= 8 ? eActorFamily::Yellow : eActorFamily::Red;
        default: return eActorFamily::Red;
    }
}

bool IsPlayerFamily(eActorFamily Family) { return Index(Family) >= Index(eActorFamily::SkyBlue); }

const ActorLook& ActorLookOf(eActorFamily Family) { return kLooks[Index(Family)]; }

Color StandardActorColor(eActorFamily Family) { return kStandard[Index(Family)]; }
Color ColourBlindActorColor(eActorFamily Family) { return kColourBlind[Index(Family)]; }

Color PatternColorOn(Color LineColor) {
    const float luma = 0.2126f * LineColor.r + 0.7152f * LineColor.g + 0.0722f * LineColor.b;
    const Color toward = luma > 0.45f ? Color{0.0f, 0.0f, 0.0f, 1.0f} : Color{1.0f, 1.0f, 1.0f, 1.0f};
    const float amount = luma > 0.45f ? 0.3f : 0.4f;
    Color c = Color::Lerp(LineColor, toward, amount);
    c.a = 1.0f;
    return c;
}

}  // namespace lc
