/*
 * Sorts SDL events by type and feeds them to one touch tracker, the mouse by way of an emulator
 * built on that same tracker. Mouse and finger positions are first turned into play area
 * coordinates, and presses that start outside it are dropped. Sample then adds a due controller
 * repeat, advances the emulator and returns the tracker's state.
 */
#include "platform/sdl/sdl_input.h"

#include "platform/sdl/sdl_window.h"

namespace lc {

// Mouse events come in window points, which on a high-density display are larger than pixels: at a
// scale of 2, point (100, 50) is pixel (200, 100).
Vector2 SdlInputSource::FromWindowPoints(float x, float y, const SdlWindow& window) const {
    return WindowPixelToScreen({x * window.pixelScaleX(), y * window.pixelScaleY()}, window.playArea());
}

// The far edges are outside: at a width of 800, x = 799.5 is in and x = 800 is not.
bool SdlInputSource::InsidePlayArea(Vector2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x < screenSize_.x && p.y < screenSize_.y;
}

void SdlInputSource::Handle(const SDL_Event& e, const SdlWindow& window) {
    // Taken anew with each event, as the play area may have changed; the inside test and the
    // centre given to controller presses both rely on it.
    screenSize_ = {window.playArea().width, window.playArea().height};
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: HandleMouse(e, window); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(e, window); break;
        case SDL_KEYDOWN: HandleKey(e); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: HandlePad(e); break;
        case SDL_WINDOWEVENT:
            // Releases that happen while another window has the focus may not arrive here, so
            // nothing is left held.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
            break;
        default: break;
    }
}

void SdlInputSource::HandleKey(const SDL_Event& e) {
    // The system's key repeat is dropped: a key held down counts once.
    if (e.key.repeat) return;
    switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: tracker_.Back(); break;
        case SDLK_LEFT: tracker_.Key(KeyCode::LeftArrow); break;
        case SDLK_RIGHT: tracker_.Key(KeyCode::RightArrow); break;
        case SDLK_UP: tracker_.Key(KeyCode::UpArrow); break;
        case SDLK_DOWN: tracker_.Key(KeyCode::DownArrow); break;
        case SDLK_TAB: tracker_.Key((e.key.keysym.mod & KMOD_SHIFT) ? KeyCode::BackTab : KeyCode::Tab); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: tracker_.Key(KeyCode::Return); break;
        case SDLK_SPACE: tracker_.Key(KeyCode::Space); break;
        default: break;
    }
}

void SdlInputSource::HandlePad(const SDL_Event& e) {
    if (const std::optional<PadButton> button = pads_.Handle(e))
        PressPadButton(*button, tracker_, mouse_, screenSize_ * 0.5f);
}

void SdlInputSource::HandleMouse(const SDL_Event& e, const SdlWindow& window) {
    if (e.type == SDL_MOUSEWHEEL) {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        const Vector2 p = FromWindowPoints(static_cast<float>(mx), static_cast<float>(my), window);
        Vector2 notches{e.wheel.preciseX, e.wheel.preciseY};
        // A flipped wheel reports its values with the opposite sign; this turns them back, so -1
        // becomes 1.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = notches * -1.0f;
        if (!InsidePlayArea(p)) return;
        // The wheel both scrolls (paged lists) and zooms (the stage's pinch).
        tracker_.Scroll(notches, p);
        mouse_.Wheel(p, notches.y);
        return;
    }
    // Touches arrive as their own events; SDL's mouse copies of them are dropped.
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        // Moves are passed on even outside the play area, so a drag can leave it and come back.
        mouse_.Move(FromWindowPoints(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), window));
        return;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID) return;
    const Vector2 p = FromWindowPoints(static_cast<float>(e.button.x), static_cast<float>(e.button.y), window);
    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
    if (e.button.button == SDL_BUTTON_LEFT) {
        // A release counts wherever it happens, or a button pressed inside and let go outside
        // would stay down; only the press must be inside.
        if (!down) mouse_.LeftUp(p);
        else if (InsidePlayArea(p)) mouse_.LeftDown(p);
    } else if (e.button.button == SDL_BUTTON_RIGHT) {
        if (!down) mouse_.RightUp(p);
        else if (InsidePlayArea(p)) mouse_.RightDown(p);
    }
}

int SdlInputSource::FingerIdFor(SDL_FingerID finger) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    // Touches take the smallest id that is free, as phones number their fingers.
    auto taken = [&](int id) {
        // The tracker is asked as well as the map, since it can hold ids that no entry here stands
        // for. With 0 and 2 taken, a new finger gets 1.
        if (tracker_.IsDown(id)) return true;
        for (const auto& [sdl, used] : fingers_)
            if (used == id) return true;
        return false;
    };
    int id = 0;
    while (taken(id)) ++id;
    fingers_[finger] = id;
    return id;
}

void SdlInputSource::HandleFinger(const SDL_Event& e, const SdlWindow& window) {
    // SDL gives touches as fractions of the window, so they scale by its pixel size and not by the
    // point scale: 0.25 of 1600 pixels is 400.
    const float px = e.tfinger.x * static_cast<float>(window.pixelWidth());
    const float py = e.tfinger.y * static_cast<float>(window.pixelHeight());
    const Vector2 p = WindowPixelToScreen({px, py}, window.playArea());
    if (e.type == SDL_FINGERDOWN) {
        // A finger that lands outside gets no id, so its later moves and its release find no entry
        // and are ignored.
        if (InsidePlayArea(p)) tracker_.FingerDown(FingerIdFor(e.tfinger.fingerId), p);
        return;
    }
    auto it = fingers_.find(e.tfinger.fingerId);
    if (it == fingers_.end()) return;
    if (e.type == SDL_FINGERMOTION) {
        tracker_.FingerMove(it->second, p);
    } else {
        tracker_.FingerUp(it->second, p);
        // Erased only after the release is reported, which still needs the id stored in the entry.
        fingers_.erase(it);
    }
}

void SdlInputSource::CancelAll() {
    mouse_.CancelAll();
    // A finger still on the glass is now unknown: its moves are ignored until it comes down again.
    fingers_.clear();
}

InputState SdlInputSource::Sample() {
    // Pressed before the state is sampled, so that a due repeat can count in this very sample.
    if (const std::optional<PadButton> held = pads_.DueRepeat(SDL_GetTicks()))
        PressPadButton(*held, tracker_, mouse_, screenSize_ * 0.5f);
    mouse_.AdvanceFrame();
    return tracker_.Sample();
}

}  // namespace lc
