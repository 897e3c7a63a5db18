#pragma once
// What a player sees when a tool acts or a tap finds nothing: short marks in
// the world, apart from the objects the rules use (nothing here has a
// collider), which fade and remove themselves.

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/render.h"

namespace lc {

// A picture that grows or shrinks and fades over its life, then goes.
class FadingMark : public Component {
public:
    Ref<SpriteRenderer> Picture;
    float StartScale = 1.0f, EndScale = 1.0f;
    float StartAlpha = 1.0f, EndAlpha = 0.0f;
    float Life = 0.3f;
    Vector3 BaseScale = Vector3::one();

    float Age() const { return age_; }
    // Its look at `t` (0..1) of its life; the makers show the start at once.
    void Show(float t);

protected:
    void Update() override;

private:
    float age_ = 0.0f;
};

namespace ToolFeedback {

inline constexpr float kRippleSeconds = 0.35f;
inline constexpr float kDropSeconds = 0.25f;
inline constexpr float kSnapSeconds = 0.18f;
inline constexpr float kBurstSeconds = 0.45f;
inline constexpr float kJoinDrawSeconds = 0.22f;

// A small ring that opens and fades where a tap selected nothing.
FadingMark* Ripple(Vector3 World);
// The same under the pointer (nothing without a main camera).
FadingMark* RippleAtPointer();
// A ring of the player's colour closing in on a source just put in.
FadingMark* DropIn(Vector3 World, Color Colour);
// A square that shrinks onto a cut block as it is laid.
FadingMark* Snap(Vector3 World, Quaternion Rotation, float Side);
// A put-out source flies apart: a burst of its colour and an opening ring.
FadingMark* Burst(Vector3 World, Color Colour);

}  // namespace ToolFeedback

}  // namespace lc
