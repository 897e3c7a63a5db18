#pragma once
// Shows the text of its id in the current language on the element's Text and
// follows every language change.

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/observable.h"

namespace lc {

class LocalizedText : public Component {
public:
    std::string stringId;  // set by the screen layout

    // Changes the id and shows its text at once.
    void SetText(std::string_view newStringId);
    // Every active LocalizedText of the loaded scenes shows the text of its id.
    static void SubscribeAll();

protected:
    // Subscribes on the first frame: layouts set stringId after creation.
    void Start() override;

private:
    // An empty lookup (missing id, missing table) keeps what is shown.
    void ShowText();

    Subscription languageSubscription_;
};

}  // namespace lc
