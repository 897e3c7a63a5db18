#include "screens/PopupPresenter.h"

#include "screens/PopupManager.h"

namespace lc {

namespace {
void Enable(const Ref<LocalizedText>& localized) {
    LocalizedText* text = localized.Get();
    if (!text) return;
    text->SetEnabled(true);
    // Shown at once, so the pop-up's first drawn frame already reads right.
    text->SetText(text->stringId);
}
}  // namespace

void PopupPresenter::PopupInit() {
    Enable(Title_Localize);
    Enable(Body_Localize);
    const eButton id = Button;
    if (lc::Button* ok = OK.Get())
        okClick_ = ok->onClick.Subscribe([id](const Unit&) {
            PopupManager::Instance()->ButtonDown(id, eButtonActingType::Exe | eButtonActingType::PopUpClose);
        });
    if (lc::Button* cancel = Cancel.Get())
        cancelClick_ = cancel->onClick.Subscribe([id](const Unit&) {
            PopupManager::Instance()->ButtonDown(id, eButtonActingType::Exe_Reverse | eButtonActingType::PopUpClose);
        });
}

}  // namespace lc
