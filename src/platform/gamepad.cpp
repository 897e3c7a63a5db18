#include "platform/gamepad.h"

#include "platform/input.h"
#include "platform/mouse_touch.h"

namespace lc {
namespace {

// A shoulder press pinches two fingers between these half distances (pixels):
// the same way in as out, so LB undoes RB.
constexpr float kZoomNarrowHalf = 60.0f;
constexpr float kZoomWideHalf = 140.0f;
// Spread over enough frames that the stage, which reads touches at its physics
// rate, sees nearly all of it whatever the frame rate.
constexpr int kZoomFrames = 12;

}  // namespace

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
        case PadButton::LeftShoulder: zoom.PinchBetween(screenCentre, kZoomWideHalf, kZoomNarrowHalf, kZoomFrames); break;
        case PadButton::RightShoulder: zoom.PinchBetween(screenCentre, kZoomNarrowHalf, kZoomWideHalf, kZoomFrames); break;
    }
}

}  // namespace lc
