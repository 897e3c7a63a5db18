#pragma once
// Plays a parsed input script into a TouchTracker, one frame at a time. World
// coordinates are turned into screen pixels through the main camera of the frame
// in which each finger event happens.

#include <functional>
#include <string>
#include <vector>

#include "frame/InputScript.h"
#include "platform/input.h"
#include "platform/mouse_touch.h"

namespace lc {

class ScriptPlayer {
public:
    struct Hooks {
        std::function<bool()> isEnded;                                   // until-end
        std::function<bool(const std::string& id, bool ok)> pressPopup;  // press / cancel
        // click: the screen point to tap for the object, false while it is not there.
        std::function<bool(const std::string& name, Vector2& screen)> findUiObject;
        // at: the time its seconds count from (the current scene's entry); 0 without it.
        std::function<float()> atOrigin;
    };

    // How long click waits for its object before the script fails.
    static constexpr float kClickWaitSeconds = 5.0f;

    ScriptPlayer(std::vector<ScriptCommand> commands, TouchTracker& tracker, Hooks hooks);

    // Feeds the input for the frame that is about to run; `now` is game seconds
    // since the run began.
    void BeforeFrame(float now);
    bool Finished() const { return index_ >= commands_.size(); }
    // The line of the command that failed (a popup that was not open, an object
    // that did not show), 0 when none.
    int FailedLine() const { return failedLine_; }
    const std::string& Failure() const { return failure_; }

private:
    Vector2 ToScreen(const ScriptCommand& c, float x, float y) const;
    bool Step(const ScriptCommand& c, float now);
    void Fail(const ScriptCommand& c, std::string why);
    void PressKey(const std::string& name);

    std::vector<ScriptCommand> commands_;
    TouchTracker& tracker_;
    MouseTouchEmulator zoom_;  // the shoulder buttons' zoom, as the window's wheel
    Hooks hooks_;
    size_t index_ = 0;
    float started_ = -1;   // when the current command began
    int phase_ = 0;        // progress inside the current command
    Vector2 clickAt_;      // where the current click went down
    int failedLine_ = 0;
    std::string failure_;
};

}  // namespace lc
