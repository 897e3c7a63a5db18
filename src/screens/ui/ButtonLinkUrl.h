#pragma once
// A button that opens a web page. Every click is announced on onClickEvent (id
// and address, for statistics) and the address then goes to the platform's link
// opener, which opens only http and https pages.

#include <string>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"

namespace lc {

class Button;

struct LinkClick {
    std::string id;
    std::string link;
};

class ButtonLinkUrl : public Component {
public:
    std::string id;
    std::string url;
    Ref<Button> button;

    // Every link button's clicks.
    static inline Subject<LinkClick> onClickEvent;

    // What a click does.
    void OnClick();

protected:
    void Start() override;

private:
    Subscription click_;
};

}  // namespace lc
