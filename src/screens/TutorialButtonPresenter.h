#pragma once
// One entry of the lobby's tutorial list: its title in the player's language,
// and on a press the tutorial's pop-up (LobbyUIManager::ShowTutorial).

#include <string>

#include "common/TutorialTypes.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"

namespace lc {

class Button;
class Text;

class TutorialButtonPresenter : public Component {
public:
    eTutorialType TutorialType = eTutorialType::None;
    std::string stringId;  // text id of the entry's title
    Ref<Text> text;
    Ref<Button> button;

protected:
    void Awake() override;
    void Start() override { ShowTitle(); }
    void OnEnable() override { ShowTitle(); }

private:
    void ShowTitle();
    Subscription click_;
};

}  // namespace lc
