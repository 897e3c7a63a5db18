/*
 * Asks, on waking, for its object to outlive scene loads.
 */
#include "screens/ui/InfinityObject.h"

#include "platform/game_object.h"

namespace lc {

void InfinityObject::Awake() { GameObject::DontDestroyOnLoad(gameObject()); }

}  // namespace lc
