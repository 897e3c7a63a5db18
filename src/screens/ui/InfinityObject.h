#pragma once
// An object that outlives every scene change.
// At creation it keeps its object's root across scene loads.

#include "platform/component.h"

namespace lc {

class InfinityObject : public Component {
protected:
    void Awake() override;
};

}  // namespace lc
