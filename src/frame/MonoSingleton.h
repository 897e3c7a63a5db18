#pragma once
// A component manager reached through a static Instance(): found in the loaded
// scenes, or created on an object named after the type. At creation it keeps its
// object across scene loads; when destroyed, the next access finds or creates one
// again. Main thread only.
//
// Derived classes hook OnSingletonAwake/OnSingletonDestroy instead of Awake/OnDestroy.

#include <string>
#include <vector>

#include "frame/TypeName.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/object.h"

namespace lc {

template <typename T>
class MonoSingleton : public Component {
public:
    static T* Instance() {
        if (T* t = Registered().Get()) return t;
        std::vector<T*> found = GameObject::FindObjectsOfType<T>();
        if (found.size() > 1) {
            Debug::LogWarning("MonoSingleton is not single! Type[" + TypeName<T>() + "] Count[" +
                              std::to_string(found.size()) + "], Remove other objects except first one.");
        }
        if (!found.empty()) {
            Registered() = found.front();
            for (size_t i = 1; i < found.size(); ++i) GameObject::Destroy(found[i]->gameObject());
            return found.front();
        }
        GameObject* go = GameObject::Create(TypeName<T>());
        T* created = go->AddComponent<T>();
        Registered() = created;
        return created;
    }
    // Without finding or creating one.
    static T* InstanceIfExists() { return Registered().Get(); }
    static bool Exists() { return Registered().Get() != nullptr; }

protected:
    void Awake() final {
        GameObject::DontDestroyOnLoad(gameObject());
        OnSingletonAwake();
    }
    void OnDestroy() final {
        if (Registered().Get() == static_cast<T*>(this)) Registered().Reset();
        OnSingletonDestroy();
    }
    virtual void OnSingletonAwake() {}
    virtual void OnSingletonDestroy() {}

private:
    static Ref<T>& Registered() {
        static Ref<T> instance;
        return instance;
    }
};

}  // namespace lc
