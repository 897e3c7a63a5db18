#pragma once
// Brings a drawn character to life: its idle motion (bob, sway, squish, hop or
// float), blinking, and the happy and sad poses of the result screens. Runs
// on unscaled time, so a paused stage still shows its character breathing.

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

protected:
    void Start() override;
    void Update() override;

private:
    void Show(characters::Pose face);
    void Move(float t);
    characters::Pose pose_ = characters::Pose::Idle;
    characters::Pose shown_ = characters::Pose::Idle;
};

}  // namespace lc
