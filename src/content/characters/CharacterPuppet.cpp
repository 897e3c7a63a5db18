#include "content/characters/CharacterPuppet.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/image.h"

namespace lc {

using characters::IdleMotion;
using characters::Pose;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kBlinkSeconds = 0.14f;
// Idle, a character holds still and now and then plays its motion once through
// (a fidget), each on its own beat: most frames show the same picture.
constexpr float kFidgetRestSeconds = 7.0f;  // the shortest rest between two fidgets
constexpr float kFidgetRestSpread = 4.0f;   // more rest, by the character's phase
constexpr float kFirstFidgetSpread = 1.0f;  // the first comes this soon after it appears
constexpr Color kSadTint{0.80f, 0.83f, 0.93f, 1.0f};

struct Posture {
    float y = 0, degrees = 0, sx = 1, sy = 1;
};

float Wrap(float t, float period) { return std::fmod(std::fmod(t, period) + period, period) / period; }

Posture Idle(IdleMotion kind, float t) {
    Posture m;
    switch (kind) {
        case IdleMotion::Bob: m.y = 5.0f * std::sin(t * 2.6f); break;
        case IdleMotion::Sway: m.degrees = 6.0f * std::sin(t * 1.9f); break;
        case IdleMotion::Squish: {
            const float s = 0.045f * std::sin(t * 3.0f);
            m.sx = 1.0f + s;
            m.sy = 1.0f - s;
            break;
        }
        case IdleMotion::Hop: {
            const float u = Wrap(t, 1.7f);
            if (u < 0.28f) m.y = 16.0f * std::sin(kPi * u / 0.28f);
            else if (u < 0.4f) m.sy = 1.0f - 0.08f * std::sin(kPi * (u - 0.28f) / 0.12f), m.sx = 2.0f - m.sy;
            break;
        }
        case IdleMotion::Float:
            m.y = 7.0f * std::sin(t * 1.5f) + 3.0f;
            m.degrees = 3.5f * std::sin(t * 0.75f);
            break;
    }
    return m;
}

// One pass of an idle motion, from its rest back to it.
float FidgetSeconds(IdleMotion kind) {
    switch (kind) {
        case IdleMotion::Bob: return 2.0f * kPi / 2.6f;
        case IdleMotion::Sway: return kPi / 1.9f;  // to one side and back
        case IdleMotion::Squish: return 2.0f * kPi / 3.0f;
        case IdleMotion::Hop: return 1.7f * 0.4f;  // the hop and its landing
        case IdleMotion::Float: return 2.0f * kPi / 1.5f;
    }
    return 0.0f;
}

Posture Happy(float t) {
    Posture m;
    const float u = Wrap(t, 0.62f);
    m.y = 26.0f * std::sin(kPi * u);
    const float land = std::max(0.0f, 1.0f - std::min(u, 1.0f - u) * 8.0f);
    m.sy = 1.0f - 0.1f * land;
    m.sx = 1.0f + 0.08f * land;
    m.degrees = 5.0f * std::sin(kPi * t / 0.62f);
    return m;
}

Posture Sad(float t) {
    Posture m;
    m.y = -3.0f + 1.5f * std::sin(t * 1.3f);
    m.sy = 0.94f;
    m.sx = 1.04f;
    m.degrees = 3.0f * std::sin(t * 0.8f);
    return m;
}

}  // namespace

void CharacterPuppet::SetPose(Pose pose) {
    pose_ = pose;
    if (Image* body = BodyImage.Get()) body->color = pose == Pose::Sad ? kSadTint : Color::white();
    if (Image* face = FaceImage.Get()) face->color = pose == Pose::Sad ? kSadTint : Color::white();
    Show(pose);
    Move(Time::unscaledTime() + Phase);
}

void CharacterPuppet::Start() {
    appeared_ = Time::unscaledTime();
    Show(pose_);
    Move(Time::unscaledTime() + Phase);
}

float CharacterPuppet::FidgetTime(float now) const {
    const float length = FidgetSeconds(Motion);
    const float cycle = length + kFidgetRestSeconds + std::fmod(std::abs(Phase), kFidgetRestSpread);
    const float since = now - appeared_ - std::fmod(std::abs(Phase), kFirstFidgetSpread);
    if (since < 0.0f) return -1.0f;
    const float k = std::floor(since / cycle);
    const float into = since - k * cycle;
    if (into >= length) return -1.0f;
    // A sway rocks to one side, the next time to the other; a float tilts one
    // way, then the other (its tilt has twice the period of its rise).
    const bool halves = Motion == IdleMotion::Sway || Motion == IdleMotion::Float;
    const bool otherWay = halves && std::fmod(k, 2.0f) >= 1.0f;
    return otherWay ? into + length : into;
}

bool CharacterPuppet::resting() const { return pose_ == Pose::Idle && FidgetTime(Time::unscaledTime()) < 0.0f; }

void CharacterPuppet::Update() {
    const float t = Time::unscaledTime() + Phase;
    Move(t);
    if (pose_ != Pose::Idle) return;
    // A blink every few seconds, each character on its own beat.
    const float cycle = 3.2f + std::fmod(Phase, 1.5f);
    Show(Wrap(t, cycle) * cycle > cycle - kBlinkSeconds ? Pose::Blink : Pose::Idle);
}

void CharacterPuppet::Show(Pose face) {
    shown_ = face;
    const SpritePtr& sprite = Faces[static_cast<size_t>(face)];
    if (Image* image = FaceImage.Get(); image && sprite && image->sprite != sprite) image->sprite = sprite;
}

void CharacterPuppet::Move(float t) {
    Transform* pivot = Pivot.Get();
    if (!pivot) return;
    Posture m;
    if (pose_ == Pose::Happy) m = Happy(t);
    else if (pose_ == Pose::Sad) m = Sad(t);
    else m = Idle(Motion, std::max(FidgetTime(Time::unscaledTime()), 0.0f));
    pivot->SetLocalPosition({0.0f, PivotY + m.y, 0.0f});
    pivot->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, m.degrees));
    pivot->SetLocalScale({m.sx, m.sy, 1.0f});
}

}  // namespace lc
