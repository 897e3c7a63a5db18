#include "frame/ScriptPlayer.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/camera.h"
#include "platform/gamepad.h"

namespace lc {
namespace {
constexpr int kFingerA = 0;
constexpr int kFingerB = 1;
}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, TouchTracker& tracker, Hooks hooks)
    : commands_(std::move(commands)), tracker_(tracker), zoom_(tracker), hooks_(std::move(hooks)) {}

Vector2 ScriptPlayer::ToScreen(const ScriptCommand& c, float x, float y) const {
    if (c.pixels) return {x, y};
    Camera* cam = Camera::main();
    if (!cam) return {x, y};
    Vector3 s = cam->WorldToScreenPoint({x, y, 0});
    return {s.x, s.y};
}

void ScriptPlayer::Fail(const ScriptCommand& c, std::string why) {
    failedLine_ = c.line;
    failure_ = "line " + std::to_string(c.line) + ": " + why;
    index_ = commands_.size();
}

void ScriptPlayer::PressKey(const std::string& name) {
    struct Named {
        std::string_view name;
        KeyCode key;
    };
    static constexpr Named kKeys[] = {
        {"Left", KeyCode::LeftArrow}, {"Right", KeyCode::RightArrow}, {"Up", KeyCode::UpArrow},
        {"Down", KeyCode::DownArrow}, {"Tab", KeyCode::Tab},          {"Shift+Tab", KeyCode::BackTab},
        {"Enter", KeyCode::Return},   {"Space", KeyCode::Space},
    };
    if (name == "Escape") {
        tracker_.Back();
        return;
    }
    for (const Named& k : kKeys)
        if (k.name == name) tracker_.Key(k.key);
}

void ScriptPlayer::BeforeFrame(float now) {
    zoom_.AdvanceFrame();  // a shoulder button's zoom spreads over a few frames
    // Several instant commands may run in one frame; timed ones hold the frame.
    for (int guard = 0; guard < 64 && index_ < commands_.size(); ++guard) {
        const ScriptCommand& c = commands_[index_];
        if (started_ < 0) {
            started_ = now;
            phase_ = 0;
        }
        if (!Step(c, now)) return;
        ++index_;
        started_ = -1;
    }
}

// Returns true when the command is complete and the next may start this frame.
bool ScriptPlayer::Step(const ScriptCommand& c, float now) {
    const float* v = c.values;
    const float elapsed = now - started_;
    switch (c.op) {
        case ScriptOp::Wait: return elapsed + 1e-6f >= v[0];
        case ScriptOp::At: return now - (hooks_.atOrigin ? hooks_.atOrigin() : 0.0f) + 1e-6f >= v[0];
        case ScriptOp::Back: tracker_.Back(); return true;
        // A key or button press holds the next line until its frame has run,
        // so that two presses in a row are two presses.
        case ScriptOp::Key:
            if (phase_++ == 0) PressKey(c.id);
            return phase_ > 1;
        case ScriptOp::Pad:
            if (phase_++ == 0)
                if (const std::optional<PadButton> button = PadButtonFromName(c.id))
                    PressPadButton(*button, tracker_, zoom_,
                                   {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f});
            return phase_ > 1;
        case ScriptOp::Scroll: tracker_.Scroll({v[2], v[3]}, ToScreen(c, v[0], v[1])); return true;
        case ScriptOp::Click:
            if (phase_ == 0) {
                if (!hooks_.findUiObject || !hooks_.findUiObject(c.id, clickAt_)) {
                    if (elapsed + 1e-6f >= kClickWaitSeconds)
                        Fail(c, "no active, visible UI object named " + c.id + " within " +
                                    std::to_string(static_cast<int>(kClickWaitSeconds)) + " seconds");
                    return false;
                }
                tracker_.FingerDown(kFingerA, clickAt_);
                phase_ = 1;
                return false;
            }
            if (phase_ == 1) {
                tracker_.FingerUp(kFingerA, clickAt_);
                phase_ = 2;
                return false;
            }
            // Done once the frame that took the release has run, so that the next
            // line sees what the click opened (a pop-up, another scene).
            return true;
        case ScriptOp::UntilEnd: return hooks_.isEnded && hooks_.isEnded();
        case ScriptOp::Press:
        case ScriptOp::Cancel: {
            const bool ok = c.op == ScriptOp::Press;
            if (!hooks_.pressPopup || !hooks_.pressPopup(c.id, ok)) {
                Fail(c, "popup " + c.id + " is not open");
                return false;
            }
            return true;
        }
        case ScriptOp::Tap:
            // Down in one frame, up in the next, so the game sees both.
            if (phase_ == 0) {
                tracker_.FingerDown(kFingerA, ToScreen(c, v[0], v[1]));
                phase_ = 1;
                return false;
            }
            tracker_.FingerUp(kFingerA, ToScreen(c, v[0], v[1]));
            return true;
        case ScriptOp::Drag: {
            const float t = v[4] <= 0 ? 1.0f : std::clamp(elapsed / v[4], 0.0f, 1.0f);
            const Vector2 p = ToScreen(c, v[0] + (v[2] - v[0]) * t, v[1] + (v[3] - v[1]) * t);
            if (phase_ == 0) {
                tracker_.FingerDown(kFingerA, ToScreen(c, v[0], v[1]));
                phase_ = 1;
                return false;
            }
            if (phase_ == 1) {
                tracker_.FingerMove(kFingerA, p);
                if (t < 1.0f) return false;
                phase_ = 2;
                return false;  // hold the end point for a frame before lifting
            }
            tracker_.FingerUp(kFingerA, p);
            return true;
        }
        case ScriptOp::Pan:
        case ScriptOp::Pinch: {
            const float t = v[4] <= 0 ? 1.0f : std::clamp(elapsed / v[4], 0.0f, 1.0f);
            Vector2 a, b;
            if (c.op == ScriptOp::Pan) {
                // Two fingers half a unit apart move together.
                const float x = v[0] + (v[2] - v[0]) * t, y = v[1] + (v[3] - v[1]) * t;
                a = ToScreen(c, x - 0.5f, y);
                b = ToScreen(c, x + 0.5f, y);
            } else {
                const float d = (v[2] + (v[3] - v[2]) * t) * 0.5f;
                a = ToScreen(c, v[0] - d, v[1]);
                b = ToScreen(c, v[0] + d, v[1]);
            }
            if (phase_ == 0) {
                tracker_.FingerDown(kFingerA, a);
                tracker_.FingerDown(kFingerB, b);
                phase_ = 1;
                return false;
            }
            if (phase_ == 1) {
                tracker_.FingerMove(kFingerA, a);
                tracker_.FingerMove(kFingerB, b);
                if (t < 1.0f) return false;
                phase_ = 2;
                return false;
            }
            tracker_.FingerUp(kFingerA, a);
            tracker_.FingerUp(kFingerB, b);
            return true;
        }
    }
    return true;
}

}  // namespace lc
