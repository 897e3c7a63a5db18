#include "screens/IndicatorController.h"

#include "platform/game_object.h"
#include "platform/transform.h"

namespace lc {

void IndicatorController::Awake() {
    instance_ = this;
    if (!transform()->parent()) GameObject::DontDestroyOnLoad(gameObject());
}

void IndicatorController::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void IndicatorController::Show() {
    if (GameObject* cover = Indicator.Get()) cover->SetActive(true);
}

void IndicatorController::Clear() {
    if (GameObject* cover = Indicator.Get()) cover->SetActive(false);
}

bool IndicatorController::IsShowing() const {
    const GameObject* cover = Indicator.Get();
    return cover && cover->activeSelf();
}

}  // namespace lc
