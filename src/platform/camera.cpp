#include "platform/camera.h"

#include <vector>

#include "platform/game_object.h"
#include "platform/world.h"

namespace lc {

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 c = transform()->position();
    const float h = orthographicSize;
    const float w = orthographicSize * aspect();
    const float nx = screen.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f;
    const float ny = screen.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f;
    return {c.x + nx * w, c.y + ny * h, c.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 c = transform()->position();
    const float h = orthographicSize;
    const float w = orthographicSize * aspect();
    const float sx = ((world.x - c.x) / w + 1.0f) * 0.5f * static_cast<float>(Screen::width());
    const float sy = ((world.y - c.y) / h + 1.0f) * 0.5f * static_cast<float>(Screen::height());
    return {sx, sy, world.z - c.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    return Ray{origin, Vector3{0, 0, 1}};
}

namespace {
// Every camera there is, so that finding the main one seldom walks the scenes.
std::vector<Camera*>& AllCameras() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

bool InLoadedScene(const GameObject* go) {
    const World::SceneRecord* scene = World::Current().FindScene(go->sceneHandle());
    return go->sceneHandle() == World::kKeptScene || (scene && scene->loaded);
}
}  // namespace

Camera::Camera() { AllCameras().push_back(this); }

Camera::~Camera() { std::erase(AllCameras(), this); }

Camera* Camera::main() {
    // One camera that can show anything is the answer whatever the order of the scenes.
    Camera* only = nullptr;
    int candidates = 0;
    for (Camera* cam : AllCameras())
        if (cam->isActiveAndEnabled() && InLoadedScene(cam->gameObject()) && ++candidates == 1) only = cam;
    if (candidates <= 1) return only;
    Camera* first = nullptr;
    for (Camera* cam : GameObject::FindObjectsOfType<Camera>()) {
        if (!cam->isActiveAndEnabled()) continue;
        if (cam->gameObject()->tag() == "MainCamera") return cam;
        if (!first) first = cam;
    }
    return first;
}

}  // namespace lc
