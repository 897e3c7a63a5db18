#include "gameplay/TutorialManager.h"

#include "platform/game_object.h"

namespace lc {

void TutorialManager::Clear() {
    if (GameObject* root = TutorialParent.Get()) root->SetActive(false);
    bTutoEnd = false;
}

void TutorialManager::Init(eTutorialType TutorialType_) {
    TutorialType = TutorialType_;
    if (GameObject* root = TutorialParent.Get()) root->SetActive(true);
}

bool TutorialManager::IsTutorialView() const {
    const GameObject* root = TutorialParent.Get();
    return root && root->activeInHierarchy();
}

}  // namespace lc
