#pragma once
// A start of the whole game that goes on into one stage (a development aid):
// once the lobby is up and its cover has cleared, the stage is selected as the
// lobby's stage entry selects it and the game screen is entered.

#include "gamedata/StageTypes.h"

namespace lc {

// Runs on the scene switcher; does nothing without one.
void EnterStageOnceTheLobbyIsUp(eStageType StageType, int StageIdx);

}  // namespace lc
