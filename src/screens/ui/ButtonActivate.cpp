#include "screens/ui/ButtonActivate.h"

#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "screens/ui/DoTweenGroup.h"

namespace lc {

void ButtonActivate::Start() {
    button = GetComponent<Button>();
    if (GameObject* shown = target.Get()) {
        DoTweenGroup* group = shown->GetComponent<DoTweenGroup>();
        if (!group) {
            group = shown->AddComponent<DoTweenGroup>();
            group->Init();
        }
        tweenGroup = group;
    }
    if (Button* b = button.Get()) click_ = b->onClick.Subscribe([this](const Unit&) { Play(); });
}

void ButtonActivate::Play() {
    DoTweenGroup* group = tweenGroup.Get();
    if (!group || group->Count() == 0) {
        if (GameObject* shown = target.Get()) shown->SetActive(value);
        return;
    }
    if (!value) {
        group->PlayBackwards(true);
        return;
    }
    if (GameObject* shown = target.Get()) shown->SetActive(true);
    group->Play(false);
}

}  // namespace lc
