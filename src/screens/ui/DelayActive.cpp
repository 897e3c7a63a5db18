/*
 * Hides its object on waking and books a delayed call to show it; the call holds a Ref, so an
 * object gone by then is skipped.
 */
#include "screens/ui/DelayActive.h"

#include "platform/game_object.h"
#include "platform/ui/delayed_call.h"

namespace lc {

void DelayActive::Awake() {
    gameObject()->SetActive(false);
    Ref<GameObject> self = gameObject();
    DOVirtual::DelayedCall(
        delay,
        [self] {
            if (GameObject* go = self.Get()) go->SetActive(true);
        },
        true);
}

}  // namespace lc
