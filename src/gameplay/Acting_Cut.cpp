#include "gameplay/Acting_Cut.h"

#include "platform/game_object.h"
#include "platform/render.h"

namespace lc {

void Acting_Cut::Clear() {
    if (GameObject* block = blockObject.Get()) GameObject::Destroy(block);
    if (GameObject* preview = blockPreviewObject.Get()) GameObject::Destroy(preview);
    Acting::Clear();
}

void Acting_Cut::ClearCutAction() {
    if (LineRenderer* line = CutLine.Get()) ClearLineRenderer(*line);
    if (LineRenderer* line = BlanktLineRenderer.Get()) ClearLineRenderer(*line);
    ClearLineSelect();
}

}  // namespace lc
