#include "frame/GameObjectExtensionMethods.h"

#include <cctype>

namespace lc {
namespace {
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

GameObject* GameObjectExtensionMethods::FindInChildren(const GameObject* go, std::string_view name) {
    if (!go) return nullptr;
    if (EqualsIgnoreCase(go->name(), name)) return const_cast<GameObject*>(go);
    for (Transform* c : go->transform()->children())
        if (GameObject* g = FindInChildren(c->gameObject(), name)) return g;
    return nullptr;
}

}  // namespace lc
