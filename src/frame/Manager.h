#pragma once
// Keeps its object alive across scene loads.

#include "platform/component.h"
#include "platform/game_object.h"

namespace lc {

class Manager : public Component {
protected:
    void Awake() override { GameObject::DontDestroyOnLoad(gameObject()); }
};

}  // namespace lc
