#include "screens/LanguageTogglePresenter.h"

#include "gamedata/GameTextManager.h"
#include "platform/ui/toggle.h"
#include "platform/ui_text.h"
#include "screens/LobbyUIManager.h"

namespace lc {

void LanguageTogglePresenter::Awake() {
    Toggle* toggle = ToggleButton.Get();
    if (!toggle) return;
    toggled_ = toggle->isOn.Subscribe([this](const bool& on) {
        if (!on) return;
        if (LobbyUIManager* lobby = LobbyUIManager::Instance()) lobby->PreviewLanguage(language);
    });
}

void LanguageTogglePresenter::Start() {
    // Each name reads in its own language, whatever the game's language is.
    if (Text* label = text.Get()) {
        std::string name = GameTextManager::Instance().GetText(stringId, language);
        if (!name.empty()) label->SetText(std::move(name));
    }
}

}  // namespace lc
