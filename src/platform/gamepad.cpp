#include "platform/gamepad.h"

#include "platform/input.h"
#include "platform/mouse_touch.h"

namespace lc {

std::optional<PadButton> PadButtonFromName(std::string_view name) {
    struct Named {
        std::string_view name;
        PadButton button;
    };
    static constexpr Named kNames[] = {
        {"a", PadButton::A},       {"b", PadButton::B},        {"up", PadButton::Up},
        {"down", PadButton::Down}, {"left", PadButton::Left},  {"right", PadButton::Right},
        {"lb", PadButton::LeftShoulder}, {"rb", PadButton::RightShoulder},
    };
    for (const Named& n : kNames)
        if (n.name == name) return n.button;
    return std::nullopt;
}

void PressPadButton(PadButton button, TouchTracker& tracker, MouseTouchEmulator& zoom, Vector2 screenCentre) {
    switch (button) {
        case PadButton::A: tracker.Key(KeyCode::Return); break;
        case PadButton::B: tracker.Back(); break;
        case PadButton::Up: tracker.Key(KeyCode::UpArrow); break;
        case PadButton::Down: tracker.Key(KeyCode::DownArrow); break;
        case PadButton::Left: tracker.Key(KeyCode::LeftArrow); break;
        case PadButton::Right: tracker.Key(KeyCode::RightArrow); break;
        case PadButton::LeftShoulder: zoom.Wheel(screenCentre, -1.0f); break;
        case PadButton::RightShoulder: zoom.Wheel(screenCentre, 1.0f); break;
    }
}

}  // namespace lc
