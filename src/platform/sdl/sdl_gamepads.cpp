/*
 * Turns SDL controller events into PadButtons and keeps a table of the open controllers, keyed by
 * instance id. Handle is the entry for events: device events open and close table entries, button
 * events are mapped directly, and axis events pass through a latch kept per pad, so a stick held
 * over gives one press. A shoulder press also records which pad holds it and when it next repeats;
 * DueRepeat has to be polled with the SDL clock to get those repeats.
 */
#include "platform/sdl/sdl_gamepads.h"

#include <string>

#include "platform/log.h"

namespace lc {
namespace {

// Past this the stick counts as a D-pad press; it must come back under the
// lower mark before the same direction presses again.
constexpr Sint16 kStickPress = 20000;
constexpr Sint16 kStickRelease = 9000;
constexpr Uint32 kRepeatFirstMs = 350;
constexpr Uint32 kRepeatMs = 150;

bool IsZoom(PadButton b) { return b == PadButton::LeftShoulder || b == PadButton::RightShoulder; }

std::optional<PadButton> FromButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        default: return std::nullopt;
    }
}

// The new held direction of an axis (-1, 0, 1), with hysteresis.
int Latch(int held, Sint16 value) {
    if (value >= kStickPress) return 1;
    if (value <= -kStickPress) return -1;
    if (value > -kStickRelease && value < kStickRelease) return 0;
    return held;
}

}  // namespace

SdlGamepads::SdlGamepads() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Debug::LogWarning(std::string("Input: no game controllers (") + SDL_GetError() + ")");
        return;
    }
    // Set before the loop, because Open returns at once while this is false.
    ready_ = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

SdlGamepads::~SdlGamepads() {
    // Controllers are closed while their subsystem is still running; it is quit only if its start
    // succeeded, as SDL counts the starts.
    for (auto& [id, pad] : open_) SDL_GameControllerClose(pad.controller);
    open_.clear();
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::Open(int deviceIndex) {
    if (!ready_ || !SDL_IsGameController(deviceIndex)) return;
    // A controller present at start is also announced by an event: open it once.
    if (open_.count(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Debug::LogWarning(std::string("Input: a game controller could not be opened (") + SDL_GetError() + ")");
        return;
    }
    // The table uses the instance id, which stays with a controller while it is connected and is
    // what its later events carry; a device index can shift when another one is unplugged.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    open_[id] = Pad{controller};
    const char* name = SDL_GameControllerName(controller);
    Debug::Log(std::string("Input: game controller ") + (name ? name : "(unnamed)") + " connected");
}

void SdlGamepads::Close(SDL_JoystickID id) {
    auto it = open_.find(id);
    if (it == open_.end()) return;
    SDL_GameControllerClose(it->second.controller);
    open_.erase(it);
    // No button release will come from a pad that is gone, so its held zoom ends here or DueRepeat
    // would go on pressing.
    if (heldBy_ == id) heldZoom_.reset();
    Debug::Log("Input: a game controller was disconnected");
}

std::optional<PadButton> SdlGamepads::Stick(const SDL_ControllerAxisEvent& e) {
    auto it = open_.find(e.which);
    if (it == open_.end()) return std::nullopt;
    Pad& pad = it->second;
    // SDL's y axis points down; the game's Up is the stick pushed away.
    if (e.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        const int was = pad.stickX;
        pad.stickX = Latch(was, e.value);
        // Only a change to a new direction presses. Coming back to 0 just rearms the axis, and a
        // swing straight from 1 to -1 presses the other way.
        if (pad.stickX != was && pad.stickX != 0) return pad.stickX > 0 ? PadButton::Right : PadButton::Left;
    } else if (e.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        const int was = pad.stickY;
        pad.stickY = Latch(was, e.value);
        if (pad.stickY != was && pad.stickY != 0) return pad.stickY > 0 ? PadButton::Down : PadButton::Up;
    }
    return std::nullopt;
}

std::optional<PadButton> SdlGamepads::DueRepeat(Uint32 nowMs) {
    if (!heldZoom_ || !SDL_TICKS_PASSED(nowMs, nextRepeat_)) return std::nullopt;
    // Counted from now, not from the time that was due, so a long frame gives one press and not a
    // burst. Held from 1000 ms, the first is due at 1350; polled at 1360, the next is due at 1510.
    nextRepeat_ = nowMs + kRepeatMs;
    return heldZoom_;
}

std::optional<PadButton> SdlGamepads::Handle(const SDL_Event& e) {
    switch (e.type) {
        // For an added device `which` is a device index, for a removed one an instance id.
        case SDL_CONTROLLERDEVICEADDED: Open(e.cdevice.which); return std::nullopt;
        case SDL_CONTROLLERDEVICEREMOVED: Close(e.cdevice.which); return std::nullopt;
        case SDL_CONTROLLERBUTTONDOWN: {
            if (!open_.count(e.cbutton.which)) return std::nullopt;
            const std::optional<PadButton> button = FromButton(e.cbutton.button);
            if (button && IsZoom(*button)) {
                // The latest shoulder press takes over the repeat, from whichever pad it comes;
                // letting go of an earlier one then no longer matches and leaves it running.
                heldZoom_ = button;
                heldBy_ = e.cbutton.which;
                nextRepeat_ = e.cbutton.timestamp + kRepeatFirstMs;
            }
            return button;
        }
        case SDL_CONTROLLERBUTTONUP:
            if (heldZoom_ && heldBy_ == e.cbutton.which && FromButton(e.cbutton.button) == heldZoom_) heldZoom_.reset();
            return std::nullopt;
        case SDL_CONTROLLERAXISMOTION: return Stick(e.caxis);
        default: return std::nullopt;
    }
}

}  // namespace lc
