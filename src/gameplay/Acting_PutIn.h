#pragma once
// Places an extra dot source of the player's colour on a line.

#include "gameplay/Acting.h"

namespace lc {

class Acting_PutIn : public Acting {
public:
    Acting_PutIn() : Acting(eActing::Put_In) {}

protected:
    // The touch handling of the tool while it is the current one.
    void Update() override;
};

}  // namespace lc
