#include "screens/ui/ButtonEscape.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "screens/ui/ButtonActivate.h"

namespace lc {

void ButtonEscape::OnEnable() {
    Remove();
    list_.emplace_back(this);
}

void ButtonEscape::OnDisable() { Remove(); }

void ButtonEscape::Remove() {
    // Entries of components gone without a disable (a world reset) read null.
    std::erase_if(list_, [this](const Ref<ButtonEscape>& e) { return !e || e.Get() == this; });
    // With nobody left to take the key the guard below has nothing to protect;
    // clearing it keeps a restarted clock (a new world) from matching an old frame.
    if (list_.empty()) handledFrame_ = -1;
}

void ButtonEscape::Start() {
    for (ButtonActivate* a : gameObject()->GetComponents<ButtonActivate>()) buttonActiveArray_.emplace_back(a);
}

// A press is handled once: when the last entry's press closes its layout, the
// entry before it becomes last but must not take the same press in this frame.
void ButtonEscape::Update() {
    if (!Input::backKeyDown() || handledFrame_ == Time::frameCount()) return;
    std::erase_if(list_, [](const Ref<ButtonEscape>& e) { return !e; });
    if (list_.empty() || list_.back().Get() != this) return;
    handledFrame_ = Time::frameCount();
    OnBack();
}

void ButtonEscape::OnBack() {
    Debug::Log("BackButtonTest,KeyCode.Escape, buttonEscapeList.Count:" + std::to_string(list_.size()));
    if (!escapePopupMessageId.empty()) return;
    Debug::Log("BackButtonTest,KeyCode.Escape, onplay");
    Press();
}

void ButtonEscape::Press() {
    if (buttonActiveArray_.empty()) {
        if (Button* button = GetComponent<Button>()) {
            Debug::Log("BackButtonTest,KeyCode.Escape, button.onclick:" + button->gameObject()->name());
            button->onClick.OnNext(Unit{});
        }
    } else {
        // Each Play may close this very layout; the handles read null then.
        const std::vector<Ref<ButtonActivate>> activates = buttonActiveArray_;
        for (const Ref<ButtonActivate>& ref : activates)
            if (ButtonActivate* a = ref.Get()) {
                Debug::Log("BackButtonTest,KeyCode.Escape, buttonActiveArray:" + a->gameObject()->name());
                a->Play();
            }
    }
    onClose.OnNext(Unit{});
}

}  // namespace lc
