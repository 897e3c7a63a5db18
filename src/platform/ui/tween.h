#pragma once
// A tween animation placed on an object: moves, scales or fades it from one
// value to another over `duration` seconds after `delay`. Tweens with the same
// id can be driven together (restart, play backwards). As in the usual tween
// libraries, a tween with autoKill is spent once it completes and then ignores
// further play requests.

#include <functional>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/math.h"

namespace lc {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack };
float EaseValue(Ease ease, float t);

class Tween : public Component {
public:
    enum class Property {
        AnchorPos,  // RectTransform anchored position (x, y)
        LocalMove,  // Transform local position
        Scale,      // Transform local scale
        Fade,       // alpha (x) of the CanvasGroup, else the Image, else the Text
    };
    enum class LoopType { Restart, Yoyo };

    std::string id;
    Property property = Property::Scale;
    Vector3 from{0, 0, 0};
    Vector3 to{1, 1, 1};
    float delay = 0.0f;
    float duration = 1.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1 repeats forever
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    std::function<void()> onComplete;

    // From the start, waiting the delay again.
    void Restart();
    // Onwards from where it stands.
    void PlayForward();
    // Back towards the start from where it stands (no delay).
    void PlayBackwards();
    void Pause() { playing_ = false; }
    // To the start, paused.
    void Rewind();
    // To the end, as if it had played through.
    void Complete();
    void Kill() { killed_ = true; playing_ = false; }

    bool isPlaying() const { return playing_; }
    bool isKilled() const { return killed_; }
    bool isBackwards() const { return backwards_; }
    // Seconds into the current loop (0..duration).
    float position() const { return pos_; }

    // Every tween with `id` in the loaded scenes (inactive ones included); returns how many.
    static int RestartAll(std::string_view id);
    static int PlayBackwardsAll(std::string_view id);
    static int KillAll(std::string_view id);

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();
    void StepForward(float dt);
    void StepBackward(float dt);
    float pos_ = 0;
    float delayLeft_ = 0;
    int loopsDone_ = 0;
    bool yoyoReturn_ = false;
    bool playing_ = false;
    bool backwards_ = false;
    bool killed_ = false;
    bool everStarted_ = false;
};

}  // namespace lc
