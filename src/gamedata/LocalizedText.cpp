#include "gamedata/LocalizedText.h"

#include "gamedata/GameInfo.h"
#include "gamedata/GameTextManager.h"
#include "platform/game_object.h"
#include "platform/ui_text.h"

namespace lc {

void LocalizedText::Start() {
    // The subscription is a member, so it ends with this component.
    languageSubscription_ = GameInfo::Instance().gameLanguage.Subscribe([this](const ELanguage&) { ShowText(); });
}

void LocalizedText::SetText(std::string_view newStringId) {
    stringId = std::string(newStringId);
    ShowText();
}

void LocalizedText::SubscribeAll() {
    for (LocalizedText* localized : GameObject::FindObjectsOfType<LocalizedText>()) localized->ShowText();
}

void LocalizedText::ShowText() {
    Text* label = GetComponent<Text>();
    if (!label) return;
    std::string text = GameTextManager::Instance().GetText(stringId);
    if (!text.empty()) label->SetText(std::move(text));
}

}  // namespace lc
