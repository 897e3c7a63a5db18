#pragma once
// Input from SDL events: the mouse (with the two-finger emulation), real
// touches when the device has them, the back key (Escape, AC Back), the focus
// keys (arrows, Tab and Shift+Tab, Return and Space), the wheel and the game
// controllers (platform/gamepad.h).

#include <SDL.h>

#include <map>

#include "platform/input.h"
#include "platform/mouse_touch.h"
#include "platform/sdl/sdl_gamepads.h"

namespace lc {

class SdlWindow;

class SdlInputSource : public InputSource {
public:
    SdlInputSource() : mouse_(tracker_) {}

    void Handle(const SDL_Event& e, const SdlWindow& window);
    // Lifts every finger (the window lost focus).
    void CancelAll();
    InputState Sample() override;

private:
    Vector2 FromWindowPoints(float x, float y, const SdlWindow& window) const;
    bool InsidePlayArea(Vector2 screen) const;
    void HandleKey(const SDL_Event& e);
    void HandleMouse(const SDL_Event& e, const SdlWindow& window);
    void HandleFinger(const SDL_Event& e, const SdlWindow& window);
    void HandlePad(const SDL_Event& e);
    int FingerIdFor(SDL_FingerID finger);

    TouchTracker tracker_;
    MouseTouchEmulator mouse_;
    std::map<SDL_FingerID, int> fingers_;
    SdlGamepads pads_;
    Vector2 screenSize_{1, 1};
};

}  // namespace lc
