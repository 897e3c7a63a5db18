#pragma once
// One input state per frame: touches with phases, the primary pointer, the back
// key, the arrow keys and the mouse wheel. Screen positions are pixels with y
// running up from the bottom.
// Sources (SDL, scripts) feed raw finger events into a TouchTracker; the engine
// samples it once per frame, after the physics steps.

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "platform/math.h"

namespace lc {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Keys the game reads besides the back key: the arrows page lists and, with
// Tab (BackTab is Shift+Tab), move the keyboard focus; Return and Space press
// what has the focus. A game controller's buttons arrive as the same keys.
enum class KeyCode : uint8_t { LeftArrow, RightArrow, UpArrow, DownArrow, Tab, BackTab, Return, Space };

struct InputState {
    std::vector<Touch> touches;
    bool pointerDown = false;  // the primary pointer went down this frame
    bool pointerUp = false;    // ... went up this frame
    bool pointerHeld = false;
    Vector2 pointerPosition;
    bool backPressed = false;
    uint32_t keysDown = 0;   // bit (1 << KeyCode) for each key pressed this frame
    Vector2 scrollDelta;     // wheel notches this frame: x to the right, y away from the player
    Vector2 scrollPosition;  // where the mouse pointed when the wheel last turned
};

// Turns finger down/move/up events into per-frame touch phases. A finger that
// goes down again before its release was sampled (two quick taps in one frame)
// waits: the old touch ends in the next sample and the new one begins in the
// sample after, so no tap is lost. A back press and a release that come in the
// same frame are sampled in the order they came: the later one waits for the
// next sample, so what the first one does cannot swallow the other.
class TouchTracker {
public:
    // A finger that does not drive the pointer (the mouse's emulated two-finger
    // gestures) is a touch only: it never presses, drags or clicks the UI.
    void FingerDown(int fingerId, Vector2 pos, bool drivesPointer = true);
    void FingerMove(int fingerId, Vector2 pos);
    void FingerUp(int fingerId, Vector2 pos);
    void FingerUp(int fingerId);
    void CancelAll();
    void Back() {
        if (!backAt_) backAt_ = ++events_;
    }
    void Key(KeyCode key) { keys_ |= 1u << static_cast<unsigned>(key); }
    void Scroll(Vector2 notches, Vector2 at) {
        scroll_ = scroll_ + notches;
        scrollAt_ = at;
    }
    bool IsDown(int fingerId) const;
    // Produces the state for one frame and clears the per-frame events.
    InputState Sample();

private:
    struct Finger {
        Vector2 pos;
        Vector2 lastSampled;
        bool began = true;
        bool released = false;
        bool canceled = false;
        bool moved = false;
        bool drivesPointer = true;
        uint64_t releasedAt = 0;  // the event count at the release
    };
    // The finger's touch that events go to: the last one waiting, else the current one.
    Finger* Latest(int fingerId);
    const Finger* Latest(int fingerId) const;

    std::map<int, Finger> fingers_;
    std::map<int, std::deque<Finger>> waiting_;  // touches that begin once the current one has ended
    uint64_t events_ = 0;  // counts back presses and releases, to keep their order
    uint64_t backAt_ = 0;  // the event count at the back press waiting to be sampled; 0: none
    uint32_t keys_ = 0;
    Vector2 scroll_;
    Vector2 scrollAt_;
    Vector2 lastPointer_;
};

class InputSource {
public:
    virtual ~InputSource() = default;
    virtual InputState Sample() = 0;
};

// Input driven by code: tests and the headless runner.
class ScriptedInputSource : public InputSource {
public:
    TouchTracker& tracker() { return tracker_; }
    InputState Sample() override { return tracker_.Sample(); }

private:
    TouchTracker tracker_;
};

class Input {
public:
    static int touchCount() { return static_cast<int>(state_.touches.size()); }
    static const Touch& GetTouch(int index) { return state_.touches.at(static_cast<size_t>(index)); }
    static const std::vector<Touch>& touches() { return state_.touches; }
    // The primary pointer (mouse button 0 or the first finger).
    static bool GetMouseButtonDown(int button = 0) { return button == 0 && state_.pointerDown; }
    static bool GetMouseButtonUp(int button = 0) { return button == 0 && state_.pointerUp; }
    static bool GetMouseButton(int button = 0) { return button == 0 && state_.pointerHeld; }
    static Vector3 mousePosition() { return Vector3(state_.pointerPosition); }
    static bool backKeyDown() { return state_.backPressed; }
    static bool GetKeyDown(KeyCode key) { return (state_.keysDown >> static_cast<unsigned>(key)) & 1u; }
    // Takes a key press out of the frame: whatever reads it later sees nothing
    // (the keyboard focus uses an arrow the paging lists must not see as well).
    static void UseKey(KeyCode key) { state_.keysDown &= ~(1u << static_cast<unsigned>(key)); }
    static Vector2 mouseScrollDelta() { return state_.scrollDelta; }
    static Vector2 mouseScrollPosition() { return state_.scrollPosition; }
    static const InputState& state() { return state_; }

    static void SetSource(InputSource* source) { source_ = source; }
    static InputSource* source() { return source_; }
    // Called by the engine once per frame.
    static void SampleFrame();
    static void Clear() { state_ = InputState{}; }

private:
    static inline InputState state_{};
    static inline InputSource* source_ = nullptr;
};

}  // namespace lc
