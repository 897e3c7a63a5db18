#pragma once
// The full-screen cover used when the game changes screens. One controller sits
// in the base scene (which is never unloaded) and registers itself as Instance().
// Every timing is real time since start-up, so a paused or slowed game still
// fades at its normal pace.
//
// Put the controller on an object that stays active (the cover's canvas, say),
// not on the cover itself: the fades hide the cover, and a routine stops when
// its own object goes inactive.
//
//   FadeInUpdate   clear the cover from FadeColor to transparent over FadeInTime;
//                  with FadeStayTime -1 hide it and end; otherwise wait
//                  FadeStayTime, fade its alpha up over FadeOutTime, set it
//                  transparent again (the cover stays active) and run FadeFunc.
//   FadeOutUpdate  raise the cover's alpha to 1 over FadeOutTime, then
//                  bFadeOutEnd = true and, at the end of that frame, hide it.
//                  It does not activate the cover: an inactive one shows nothing.

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "screens/ui/DelegatePara.h"

namespace lc {

class GameObject;
class Image;

class FadeController : public Component {
public:
    // The registered controller, or null when there is none.
    static FadeController* Instance() { return instance_.Get(); }

    // The cover; when unset, the first fade-in takes the active object named "Fade".
    Ref<GameObject> FadeImageObject;
    Ref<Image> FadeImage;
    // False while a fade-out runs, true once it has reached full cover.
    bool bFadeOutEnd = false;

    // Start the routines below on this controller.
    RoutineHandle FadeInStart(DelegatePara FadeFunc, Color FadeColor, float FadeInTime, float FadeStayTime,
                              float FadeOutTime);
    RoutineHandle FadeOutStart(Color FadeColor, float FadeOutTime);

    // The routines themselves, for callers that start them on the controller directly.
    Routine FadeInUpdate(DelegatePara FadeFunc, Color FadeColor, float FadeInTime, float FadeStayTime,
                         float FadeOutTime);
    Routine FadeOutUpdate(Color FadeColor, float FadeOutTime);

protected:
    void Awake() override { instance_ = this; }

private:
    // Takes the "Fade" object when no cover is set; false (with a log line) when there is none.
    bool FindCover();
    void SetCoverColor(Color color, float alpha);

    static inline Ref<FadeController> instance_;
};

}  // namespace lc
