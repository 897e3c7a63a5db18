#pragma once
// Brings a drawn character to life: its idle motion (bob, sway, squish, hop or
// float) played now and then as a fidget, blinking, and the happy and sad
// poses of the result screens. Between fidgets and blinks an idle character
// holds still, so the screen it stands on is an unchanged picture. Runs on
// unscaled time, so a paused stage still shows its character fidget.

#include <array>

#include "content/characters/Design.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/render.h"

namespace lc {

class Image;
class Transform;

class CharacterPuppet : public Component {
public:
    int CharacterIdx = 0;
    characters::IdleMotion Motion = characters::IdleMotion::Bob;
    float Phase = 0.0f;                   // seconds, so that neighbours do not move in step
    Ref<Transform> Pivot;                 // the character's base, where it turns and squashes
    float PivotY = 0.0f;                  // the base's resting height in its parent
    Ref<Image> BodyImage;
    Ref<Image> FaceImage;
    std::array<SpritePtr, characters::kPoseCount> Faces;

    // Idle (with blinks), Happy or Sad; Blink keeps the eyes shut.
    void SetPose(characters::Pose pose);
    characters::Pose pose() const { return pose_; }
    // The face on show this frame.
    characters::Pose shownFace() const { return shown_; }
    // Idle and between fidgets: the body holds its rest.
    bool resting() const;

protected:
    void Start() override;
    void Update() override;

private:
    void Show(characters::Pose face);
    void Move(float t);
    // Seconds into the idle motion of the fidget under way at `now`; negative at rest.
    float FidgetTime(float now) const;
    float appeared_ = 0.0f;  // unscaled time of Start
    characters::Pose pose_ = characters::Pose::Idle;
    characters::Pose shown_ = characters::Pose::Idle;
};

}  // namespace lc
