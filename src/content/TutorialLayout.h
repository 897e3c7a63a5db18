#pragma once
// The game screen's tutorial overlay: the hint objects of the seven scripts with
// their steps (a panel with its text, "Aim" highlights, the animated hand and
// fingers) placed for the tutorial stages of the stage table, and the touch
// areas that leave open only the place where each tool stage's tool should act.
// docs/tutorials.md lists the stages and the places.

#include "platform/math.h"

namespace lc {

class TutorialManager;
class Transform;

// Builds the overlay under the game screen's canvas and the touch areas in the
// world, and fills the manager's references.
void BuildTutorialLayout(TutorialManager& tutorial, Transform* canvas);

// Where the touch area of a tool tutorial leaves the map open, in world units.
struct TutorialOpening {
    Vector2 min, max;
};
TutorialOpening PutInOpening();
TutorialOpening PutOutOpening();
TutorialOpening CutOpening();
TutorialOpening JoinOpening();

}  // namespace lc
