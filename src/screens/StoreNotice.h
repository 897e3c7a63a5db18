#pragma once
// Tells the player what became of their progress when the device store could
// not be trusted: once, a message box — the progress could not be read and a
// copy was kept (damaged), or it is not being saved and why (unusable, also when
// a save fails during play) — and, for as long as nothing is being saved, a mark
// at the top of the screen. Lives on its own canvas above the screens, so it
// shows from the first frame whatever screen is up.

#include <string>

#include "common/PopupTypes.h"
#include "platform/component.h"
#include "platform/object.h"

namespace lc {

class GameObject;
class Transform;
struct StoreStatus;

class StoreNotice : public Component {
public:
    static constexpr const char* kResource = "UI/Common/StoreNotice";

    Ref<GameObject> NotSavingMark;  // shown while the store keeps nothing
    Ref<Transform> PopupParent;     // the canvas the message box opens on

    // The message box the status calls for (None when all is well) and its text.
    static eButton NoticeFor(const StoreStatus& status);
    static std::string NoticeText(const StoreStatus& status);

    bool NoticeShown() const { return bNoticeShown_; }

protected:
    void Update() override;

private:
    bool bNoticeShown_ = false;
};

}  // namespace lc
