#include "gameplay/Acting_Join.h"

#include "platform/render.h"

namespace lc {

void Acting_Join::ClearJoinAction() {
    if (LineRenderer* line = BlanktLineRenderer.Get()) ClearLineRenderer(*line);
    ClearLineSelect();
}

}  // namespace lc
