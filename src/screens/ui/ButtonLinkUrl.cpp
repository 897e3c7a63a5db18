/*
 * Hooks the button on its own object at start, so that each click goes first to the shared event's
 * listeners and then to the link opener.
 */
#include "screens/ui/ButtonLinkUrl.h"

#include "platform/link_opener.h"
#include "platform/ui/button.h"

namespace lc {

void ButtonLinkUrl::Start() {
    button = GetComponent<Button>();
    if (Button* b = button.Get()) click_ = b->onClick.Subscribe([this](const Unit&) { OnClick(); });
}

void ButtonLinkUrl::OnClick() {
    // Copies: a listener may destroy this button.
    const std::string clickedId = id, address = url;
    onClickEvent.OnNext(LinkClick{clickedId, address});
    Links::OpenURL(address);
}

}  // namespace lc
