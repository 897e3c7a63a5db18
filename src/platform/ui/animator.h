#pragma once
// A small state machine for UI open/close animations. Bool parameters are
// bound to clips; setting a bound parameter to true plays its clip (scale and
// alpha from one value to another). Other parameters are simply stored.

#include <map>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/observable.h"

namespace lc {

struct AnimatorClip {
    std::string state;  // "open", "close", ...
    float duration = 0.2f;
    Vector3 fromScale{1, 1, 1};
    Vector3 toScale{1, 1, 1};
    float fromAlpha = 1.0f;
    float toAlpha = 1.0f;

    // Grows from 80% and fades in.
    static AnimatorClip Open(float duration = 0.2f);
    // Shrinks to 80% and fades out.
    static AnimatorClip Close(float duration = 0.2f);
};

class Animator : public Component {
public:
    // Seconds of unscaled time instead of game time (a paused game still animates).
    bool unscaledTime = false;

    // Binds a bool parameter to a clip that plays when the parameter becomes true.
    void BindBool(std::string parameter, AnimatorClip clip);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // The state of the clip playing or last played ("" before any).
    const std::string& currentState() const { return state_; }
    bool isPlaying() const { return playing_; }
    // True once a clip of state "close" has played to its end (until another clip starts).
    bool closeFinished() const { return closeFinished_; }
    // Published with the state's name whenever a clip reaches its end.
    Subject<std::string> onStateFinished;

protected:
    void Update() override;

private:
    void Play(const AnimatorClip& clip);
    void Apply(float t);
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, AnimatorClip, std::less<>> clips_;
    AnimatorClip clip_;
    std::string state_;
    float elapsed_ = 0;
    bool playing_ = false;
    bool closeFinished_ = false;
};

}  // namespace lc
