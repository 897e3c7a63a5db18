#include "screens/TutorialPresenter.h"

#include <string>

#include "gamedata/GameTextManager.h"
#include "gamedata/TextIds.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui_text.h"
#include "screens/PopupManager.h"

namespace lc {

void TutorialPresenter::Awake() {
    if (lc::Button* close = Close.Get())
        closeClick_ = close->onClick.Subscribe(
            [](const Unit&) { PopupManager::Instance()->ButtonDown(eButton::TutorialView, eButtonActingType::PopUpClose); });
}

std::string_view TutorialPresenter::DescriptionId(eTutorialType TutorialType) {
    switch (TutorialType) {
        case eTutorialType::PutIn: return TextIds::Tuto_Desc_PutIn;
        case eTutorialType::PutOut: return TextIds::Tuto_Desc_PutOut;
        case eTutorialType::Cut: return TextIds::Tuto_Desc_Cut;
        case eTutorialType::Join: return TextIds::Tuto_Desc_Join;
        case eTutorialType::Ads: return TextIds::Tuto_Desc_Ads;
        case eTutorialType::CamControll: return TextIds::Tuto_Desc_CamControll;
        case eTutorialType::Challenge: return TextIds::Tuto_Desc_Challenge;
        default: return {};
    }
}

void TutorialPresenter::Init(eTutorialType TutorialType, std::string_view stringId) {
    const GameTextManager& texts = GameTextManager::Instance();
    if (Text* title = Title.Get()) title->SetText(texts.GetText(stringId));
    if (Text* description = Description.Get()) description->SetText(texts.GetText(DescriptionId(TutorialType)));
}

}  // namespace lc
