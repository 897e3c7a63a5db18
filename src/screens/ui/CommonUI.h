#pragma once
// UI shared by every screen (kept while the screens around it change).
// At creation it keeps its object's root across scene loads.

#include "platform/component.h"

namespace lc {

class CommonUI : public Component {
protected:
    void Awake() override;
};

}  // namespace lc
