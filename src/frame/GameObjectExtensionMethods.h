#pragma once
// Hierarchy searches from a start object: the object itself first, then each
// child in order, depth first (inactive objects included, as layouts often hold
// hidden parts). A missing start object finds nothing.

#include <string_view>

#include "platform/game_object.h"
#include "platform/transform.h"

namespace lc {

class GameObjectExtensionMethods {
public:
    template <typename T>
    static T* FindInChildren(const GameObject* go) {
        if (!go) return nullptr;
        if (T* t = go->GetComponent<T>()) return t;
        for (Transform* c : go->transform()->children())
            if (T* t = FindInChildren<T>(c->gameObject())) return t;
        return nullptr;
    }

    // Exact name (letter case counts) and a component of type T.
    template <typename T>
    static T* FindInChildren(const GameObject* go, std::string_view name) {
        if (!go) return nullptr;
        if (go->name() == name)
            if (T* t = go->GetComponent<T>()) return t;
        for (Transform* c : go->transform()->children())
            if (T* t = FindInChildren<T>(c->gameObject(), name)) return t;
        return nullptr;
    }

    // Name without regard to letter case.
    static GameObject* FindInChildren(const GameObject* go, std::string_view name);
};

}  // namespace lc
