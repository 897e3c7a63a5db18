#include "gameplay/Acting_StrokeLines.h"

#include "frame/ResourceManager.h"
#include "gameplay/Acting.h"
#include "gameplay/GameManager.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/transform.h"

namespace lc::StrokeLines {

namespace {
GameObject* ChildNamed(GameObject& owner, std::string_view name) {
    for (Transform* child : owner.transform()->children())
        if (child->gameObject()->name() == name) return child->gameObject();
    return GameObject::Create(std::string(name), owner.transform());
}
}  // namespace

LineRenderer* MakeLine(GameObject& owner, std::string_view childName, float width, std::string_view materialPath) {
    GameObject* holder = childName.empty() ? &owner : ChildNamed(owner, childName);
    // The template's own guide line is reused; the preview line is always new.
    LineRenderer* line = childName.empty() ? nullptr : holder->GetComponent<LineRenderer>();
    if (!line) line = holder->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetWidth(width);
    line->material = ResourceManager::Instance()->GetMaterial(materialPath);
    line->sortingOrder = kSortingOrder;
    Acting::ClearLineRenderer(*line);
    return line;
}

bool PointerWorld(Vector3& World) {
    const Camera* cam = Camera::main();
    if (!cam) return false;
    const Vector3 pointer = Input::mousePosition();
    World = cam->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
    return true;
}

float CurrentLineWidth() {
    const GameManager* manager = GameManager::Instance();
    return manager ? manager->LineWidth : 0.15f;
}

}  // namespace lc::StrokeLines
