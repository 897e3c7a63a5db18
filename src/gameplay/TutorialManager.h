#pragma once
// The scripted hint sequence of a teaching stage. One per game screen, reached
// through Instance(). A script holds the start of play (GameManager::bPause)
// and the tools (ActingAble) until the player has seen its steps, waits for the
// player to act, and shows a closing step once the stage has ended.
//
// The hint objects (PutIn … Challenge) hold children "Step_1", "Step_2", … and
// some "Step_3_1" / "Step_4_1"; a step may hold "Aim" (blinks), "Hand",
// "Finger_1", "Finger_2" (animated). The touch areas (PutIn_Col … Join_Col)
// carry colliders on the layer "TutoCol" that the tools ignore touches on.

#include <map>
#include <string>
#include <string_view>

#include "common/TutorialTypes.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/observable.h"
#include "platform/routine.h"

namespace lc {

class GameObject;
class Image;

// A step shown by a script; an empty step marks the start of a tutorial.
struct TutorialStepShown {
    eTutorialType type = eTutorialType::None;
    std::string step;
};

class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> instance_;
    static TutorialManager* Instance() { return instance_.Get(); }

    eTutorialType TutorialType = eTutorialType::None;
    bool bTutoEnd = false;
    // While false every tool of the map is paused.
    ReactiveProperty<bool> ActingAble{true};
    float FirstWait = 1.2f;
    float EndWait = 1.9f;
    Ref<GameObject> TutorialParent;  // root of the overlay
    Ref<Image> TutorialImage;        // the overlay's touch blocker

    // Hint objects, one per script.
    Ref<GameObject> PutIn, PutOut, Cut, Join, CamControll, Ads, Challenge;
    // Touch areas of the tool scripts.
    Ref<GameObject> PutIn_Col, PutOut_Col, Cut_Col, Join_Col;

    // Back to no tutorial for a new attempt: every hint and touch area hidden.
    void Clear();
    // Enters the tutorial of a stage: holds play and the tools, starts the
    // script and shows the type's hint object (and touch area). A type without
    // a script (None, Complex, AddedOccupy) holds nothing and shows nothing.
    void Init(eTutorialType TutorialType_);
    // Hides every "Step_<n>" and "Step_<n>_1" child of a hint object.
    static void ClearAllStep(GameObject* TutoObj);
    void SetActive(GameObject* TutoObj, std::string_view Step, bool bActive);
    // The "Aim" child of a step (null without one).
    static GameObject* Round(GameObject* TutoObj, std::string_view Step);

    Routine ReservedGoalShow(eTutorialType type);
    Routine BlinkObj(Ref<GameObject> obj, float BlinkTime, int Cnt);
    Routine MoveObject(Ref<GameObject> obj, Vector3 InitPos, Vector3 DestPos, int Cnt);

    // The overlay root is showing.
    bool IsTutorialView() const;
    bool IsAdsTutorialMode() const { return TutorialType == eTutorialType::Ads; }
    bool IsChallengeTutorialMode() const { return TutorialType == eTutorialType::Challenge; }
    // The hint object of a type (null for a type without one).
    GameObject* HintObject(eTutorialType type) const;
    GameObject* TouchArea(eTutorialType type) const;
    static bool HasScript(eTutorialType type);

    // Every tutorial entered and every step shown, as they happen (headless reports).
    static Subject<TutorialStepShown>& StepShown();
    // On a screen narrower than 9:16 the hand step of a tool script moves off its
    // layout place by the type's share of the missing width; 9:16 or wider keeps it.
    void PlaceForNarrowScreen(eTutorialType type, GameObject* hint);

protected:
    void Awake() override { instance_ = this; }

private:
    // Waits until a press begins after this wait started, or `seconds` pass; with
    // bTapShortens false it always runs the full time.
    Routine WaitTapOr(float seconds, bool bTapShortens = true);
    Routine ToolScript(eTutorialType type, GameObject* hint);
    Routine AdsScript(GameObject* hint);
    Routine CameraScript(GameObject* hint);
    Routine ChallengeScript(GameObject* hint);
    // Last step of every script but the challenge one: after the stage has
    // ended and EndWait, the overlay goes on top and the closing step shows.
    Routine ClosingStep(GameObject* hint, std::string_view Step);
    void Blink(GameObject* hint, std::string_view Step, int Cnt);
    // Starts the repeating movement of a step's child between two positions.
    void Animate(GameObject* hint, std::string_view Step, std::string_view child, Vector3 from, Vector3 to);
    void SetOverlayBlocks(bool bBlocks);
    void HoldPlay(bool bHold);
    bool AnyToolActive() const;
    bool FirstToolActive() const;

    std::map<int, Vector3> layoutPlaces_;  // Step_3 of each tool script on a 9:16 screen
};

}  // namespace lc
