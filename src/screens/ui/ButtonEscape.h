#pragma once
// The back key (Escape on the desktop) for a layout. Every enabled ButtonEscape
// is on one list in the order they were enabled; a back press reaches only the
// last of them, so a popup opened over a page takes the key and hands it back
// when it closes. One press is handled once: what it closes does not pass the
// same press on to the page below.
//
// The press: with ButtonActivate components on the object, each one's Play();
// otherwise the object's button is clicked. onClose follows either way. A
// non-empty escapePopupMessageId swallows the key instead.

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"

namespace lc {

class ButtonActivate;

class ButtonEscape : public Component {
public:
    // The enabled components, oldest first; the last one takes the key.
    static const std::vector<Ref<ButtonEscape>>& buttonEscapeList() { return list_; }

    std::string escapePopupMessageId;
    Subject<Unit> onClose;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Remove(); }
    void Start() override;
    void Update() override;

private:
    void Remove();
    void OnBack();
    void Press();

    std::vector<Ref<ButtonActivate>> buttonActiveArray_;
    static inline std::vector<Ref<ButtonEscape>> list_;
    static inline int64_t handledFrame_ = -1;
};

}  // namespace lc
