#pragma once
// The lobby screen's manager: one per lobby screen, the current one reached
// through Instance() (null while the lobby is not up). Pop-ups opened in the
// lobby go under its canvas, and their presses come back to DoButtonProcess.

#include <any>

#include "platform/component.h"
#include "platform/object.h"
#include "common/PopupTypes.h"

namespace lc {

class Transform;

class LobbyUIManager : public Component {
public:
    static inline Ref<LobbyUIManager> instance_;
    static LobbyUIManager* Instance() { return instance_.Get(); }

    Ref<Transform> Canvas_;  // the screen's canvas; pop-ups open under it

    // A press of a pop-up or screen button while the lobby is the active screen.
    // The lobby's pages are not part of this build yet: the press is logged
    // (one line per press) and changes nothing.
    void DoButtonProcess(eButton PressButton, eButtonActingType ButtonActingType, const std::any& AddePar = {});

protected:
    void Awake() override { instance_ = this; }
    void OnDestroy() override;
};

}  // namespace lc
