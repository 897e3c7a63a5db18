#pragma once
// What "OK" and "Cancel" mean on a pop-up, for scripted runs that press a
// pop-up's buttons by its id: the forward choice (OK, next stage, retry after a
// defeat) and the backing-out one (Cancel, home). Either may be absent.

namespace lc {

class Button;

class IPopupButtons {
public:
    virtual ~IPopupButtons() = default;
    virtual Button* ConfirmButton() const = 0;
    virtual Button* DeclineButton() const = 0;
};

}  // namespace lc
