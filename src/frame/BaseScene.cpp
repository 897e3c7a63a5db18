#include "frame/BaseScene.h"

#include <utility>

#include "platform/world.h"

namespace lc::BaseScene {

namespace {

std::function<void()>& Builder() {
    static std::function<void()> builder;
    return builder;
}

}  // namespace

void Register(std::function<void()> builder) { Builder() = std::move(builder); }

bool IsRegistered() { return static_cast<bool>(Builder()); }

bool Build() {
    if (!Builder()) return false;
    World& world = World::Current();
    const int saved = world.CreationScene();
    world.SetCreationScene(World::kBaseScene);
    {
        World::ConstructionScope scope;
        Builder()();
    }
    world.SetCreationScene(saved);
    return true;
}

}  // namespace lc::BaseScene
