/*
 * Marks its object, on waking, to be kept across scene loads.
 */
#include "screens/ui/CommonUI.h"

#include "platform/game_object.h"

namespace lc {

void CommonUI::Awake() { GameObject::DontDestroyOnLoad(gameObject()); }

}  // namespace lc
