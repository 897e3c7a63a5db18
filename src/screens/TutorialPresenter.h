#pragma once
// The content of the tutorial pop-up ("UI/Lobby/Popup_Tutorial", id
// TutorialView) opened from the lobby's tutorial list: the tutorial's title,
// what it teaches, and the row "Horizontal_CP" that holds its pictures. The
// close button (also the pop-up's confirming button for scripted presses)
// closes it.

#include <string_view>

#include "common/TutorialTypes.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"
#include "platform/ui/button.h"
#include "screens/PopupButtons.h"

namespace lc {

class GameObject;
class Text;

class TutorialPresenter : public Component, public IPopupButtons {
public:
    Ref<GameObject> Body;  // "Horizontal_CP"
    Ref<Text> Title;
    Ref<Text> Description;
    Ref<lc::Button> Close;

    // Title and description of the tutorial, and one slot ("UI/Tuto_Slot_Horizontal")
    // per screenshot under Body's "Content", showing "UI/Tutorial_Screenshot/<Type>/Step_<i>".
    void Init(eTutorialType TutorialType, std::string_view stringId);
    // "Tuto_Desc_Cut" for Cut; empty for a type without a tutorial of its own.
    static std::string_view DescriptionId(eTutorialType TutorialType);
    // The screenshots' folder ("UI/Tutorial_Screenshot/Cut/") and how many there
    // are; none for a type without a tutorial of its own.
    static std::string_view ScreenshotFolder(eTutorialType TutorialType);
    static int ScreenshotCount(eTutorialType TutorialType);

    lc::Button* ConfirmButton() const override { return Close.Get(); }
    lc::Button* DeclineButton() const override { return nullptr; }

protected:
    void Awake() override;

private:
    Subscription closeClick_;
};

}  // namespace lc
