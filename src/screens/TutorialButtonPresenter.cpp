#include "screens/TutorialButtonPresenter.h"

#include "gamedata/GameTextManager.h"
#include "platform/ui/button.h"
#include "platform/ui_text.h"
#include "screens/LobbyUIManager.h"

namespace lc {

void TutorialButtonPresenter::Awake() {
    if (Button* b = button.Get())
        click_ = b->onClick.Subscribe([this](const Unit&) {
            if (LobbyUIManager* lobby = LobbyUIManager::Instance()) lobby->ShowTutorial(TutorialType, stringId);
        });
}

void TutorialButtonPresenter::ShowTitle() {
    if (Text* label = text.Get()) {
        std::string title = GameTextManager::Instance().GetText(stringId);
        if (!title.empty()) label->SetText(std::move(title));
    }
}

}  // namespace lc
