#pragma once
// The game controllers SDL knows (SDL_GameController): those present at start
// are opened, and controllers plugged in or pulled out while the game runs are
// opened and closed as they come and go. Their button presses, and the left
// stick pushed past a threshold, come out as PadButtons (platform/gamepad.h).
// Without the controller subsystem the game simply has no controllers.

#include <SDL.h>

#include <map>
#include <optional>

#include "platform/gamepad.h"

namespace lc {

class SdlGamepads {
public:
    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Takes the controller events; the button a press stands for, if any.
    std::optional<PadButton> Handle(const SDL_Event& e);
    // A shoulder button held down presses again every so often (a held zoom
    // goes on); the press due at `nowMs` (SDL ticks), if any.
    std::optional<PadButton> DueRepeat(Uint32 nowMs);
    int openCount() const { return static_cast<int>(open_.size()); }

private:
    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);
    std::optional<PadButton> Stick(const SDL_ControllerAxisEvent& e);

    struct Pad {
        SDL_GameController* controller = nullptr;
        int stickX = 0;  // -1, 0, 1: the direction the left stick is held in
        int stickY = 0;
    };
    std::map<SDL_JoystickID, Pad> open_;
    bool ready_ = false;
    std::optional<PadButton> heldZoom_;
    SDL_JoystickID heldBy_ = -1;
    Uint32 nextRepeat_ = 0;
};

}  // namespace lc
