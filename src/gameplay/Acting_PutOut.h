#pragma once
// Removes an opponent's dot source.

#include "gameplay/Acting.h"

namespace lc {

class Acting_PutOut : public Acting {
public:
    Acting_PutOut() : Acting(eActing::Put_Out) {}

protected:
    // The touch handling of the tool while it is the current one.
    void Update() override;
};

}  // namespace lc
