#pragma once
// The start-up object of the base scene. The first one created in the process
// runs the start-up sequence at creation (RunStartupSequence in GameBoot.h:
// tables, game state, advertisements, sound, game service) with the engine log
// kept to exceptions; any later copy destroys its own object and does nothing.
//
// Its three callbacks are made once and kept here: the table text loader and
// the game service's two sign-in prompts, each opening its pop-up and clearing
// the waiting display.

#include <functional>
#include <string>

#include "gamedata/TableText.h"
#include "platform/component.h"

namespace lc {

class AppInit : public Component {
public:
    static inline bool bInit = false;

    using PromptAction = std::function<void()>;
    static inline LoadTextDel loadTextDel;
    static inline PromptAction showLoginRetryAction;
    static inline PromptAction showLoginNeededAction;

    // Makes the callbacks if they are not made yet.
    static void MakeCallbacks();
    // Why the start-up sequence failed; empty when it ran through (or never ran).
    static const std::string& StartupError() { return startupError_; }
    // Forgets that the sequence ran, so that a fresh world starts up again
    // (tests, and headless runs that each start a game of their own).
    static void ResetForNewWorld() {
        bInit = false;
        startupError_.clear();
    }

protected:
    void Awake() override;

private:
    static inline std::string startupError_;
};

}  // namespace lc
