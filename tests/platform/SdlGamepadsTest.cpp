// The window's game controllers, with a virtual controller SDL plugs in and
// pulls out: opened when it comes, its buttons and stick as PadButtons, a held
// shoulder button pressing again, closed when it goes.

#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/sdl/sdl_gamepads.h"

namespace lc {
namespace {

class SdlGamepadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No window has the focus here; let the controller's events through anyway.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    }
    // Every event SDL has, through the controllers; the buttons they stood for.
    std::vector<PadButton> Pump(SdlGamepads& pads) {
        SDL_PumpEvents();
        std::vector<PadButton> out;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (const std::optional<PadButton> b = pads.Handle(e)) out.push_back(*b);
            if (e.type == SDL_CONTROLLERBUTTONDOWN) lastDown_ = e.cbutton.timestamp;
        }
        return out;
    }
    Uint32 lastDown_ = 0;
};

TEST_F(SdlGamepadsTest, APluggedInControllerIsOpenedItsButtonsMappedAndPullingItOutClosesIt) {
    SdlGamepads pads;
    const int index =
        SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) GTEST_SKIP() << "no virtual controllers here: " << SDL_GetError();
    Pump(pads);
    ASSERT_EQ(pads.openCount(), 1);  // plugged in while the game runs
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(stick, nullptr);

    struct Case {
        SDL_GameControllerButton button;
        std::optional<PadButton> expected;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::A},
        {SDL_CONTROLLER_BUTTON_B, PadButton::B},
        {SDL_CONTROLLER_BUTTON_BACK, PadButton::B},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
        {SDL_CONTROLLER_BUTTON_X, std::nullopt},
    };
    for (const Case& c : cases) {
        SDL_JoystickSetVirtualButton(stick, c.button, 1);
        const std::vector<PadButton> down = Pump(pads);
        SDL_JoystickSetVirtualButton(stick, c.button, 0);
        EXPECT_TRUE(Pump(pads).empty()) << c.button;  // letting go presses nothing
        if (c.expected) {
            EXPECT_EQ(down, std::vector<PadButton>{*c.expected}) << c.button;
        } else {
            EXPECT_TRUE(down.empty()) << c.button;
        }
    }

    // The left stick is a D-pad once pushed well over, once per push.
    const struct {
        Sint16 value;
        std::vector<PadButton> expected;
    } pushes[] = {{12000, {}}, {30000, {PadButton::Right}}, {25000, {}}, {15000, {}},
                  {30000, {}},  // never came back under the lower mark
                  {0, {}},     {-30000, {PadButton::Left}}};
    for (const auto& p : pushes) {
        SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, p.value);
        EXPECT_EQ(Pump(pads), p.expected) << p.value;
    }
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -30000);  // pushed away: up
    EXPECT_EQ(Pump(pads), std::vector<PadButton>{PadButton::Up});

    // A held shoulder button zooms on; let go, it stops.
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
    EXPECT_EQ(Pump(pads), std::vector<PadButton>{PadButton::RightShoulder});
    EXPECT_FALSE(pads.DueRepeat(lastDown_ + 100));
    EXPECT_EQ(pads.DueRepeat(lastDown_ + 400), PadButton::RightShoulder);
    EXPECT_FALSE(pads.DueRepeat(lastDown_ + 450));
    EXPECT_EQ(pads.DueRepeat(lastDown_ + 600), PadButton::RightShoulder);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0);
    Pump(pads);
    EXPECT_FALSE(pads.DueRepeat(lastDown_ + 2000));

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1);
    EXPECT_EQ(Pump(pads), std::vector<PadButton>{PadButton::LeftShoulder});
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    Pump(pads);
    EXPECT_EQ(pads.openCount(), 0);  // pulled out: closed, and its held button with it
    EXPECT_FALSE(pads.DueRepeat(lastDown_ + 2000));
}

}  // namespace
}  // namespace lc
