#pragma once
// The victory screen of a challenge stage ("UI/InGame/Popup_Victory_Challenge"):
// the victory screen without a next-stage button, since a won challenge stage
// moves on to the next random stage by itself. The in-game display opens it
// without an Init call, so on its first frame it fills itself from the result
// the stage controller recorded, unless Init came first.

#include "screens/VictoryPresenter.h"

namespace lc {

class VictoryChallengePresenter : public VictoryPresenter {
protected:
    void Start() override;
};

}  // namespace lc
