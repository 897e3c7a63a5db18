#pragma once
// The display layer of the game screen. One per game screen, the current one
// reached through Instance(); null when the game screen is not up (a map run on
// its own), so callers check before they use it.
//
// Implementation by area: GameUIManager.cpp (registration),
// GameUIManager_ActingMarks.cpp (one mark per tool of the stage's list),
// GameUIManager_Buttons.cpp (home, retry and advertisement-bonus buttons),
// GameUIManager_Result.cpp (attempt reset, result pop-ups, bonus display),
// GameUIManager_ButtonProcess.cpp (presses of pop-ups and buttons).

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/StageTypes.h"
#include "gameplay/ActingTypes.h"
#include "platform/component.h"
#include "platform/object.h"
#include "screens/PopupTypes.h"

namespace lc {

class Button;
class GameObject;
class Transform;

class GameUIManager : public Component {
public:
    static inline Ref<GameUIManager> instance_;
    static GameUIManager* Instance() { return instance_.Get(); }

    Ref<Transform> InGameParent;  // root under which named display objects are looked up
    Ref<Transform> Canvas_;       // the screen's canvas; pop-ups open under it
    Ref<Transform> ActingParent;  // container of the tool marks
    Ref<GameObject> CharacterModel;            // the equipped character's model
    Ref<Transform> CharacterModelTransForm;    // its holder
    Ref<Button> HomeButton;
    Ref<Button> AdBonusButton;
    Ref<Button> RetryButton;

    // ---- Buttons (GameUIManager_Buttons.cpp) ---------------------------------------
    // Once play starts none of the three buttons is usable.
    void InitForGameStartBefore();
    void ActiveHomeButton(bool bActive);
    void ActiveAdsButton(bool bActive);
    void ActiveRetryButton(bool bActive);

    // ---- Attempt, result and bonus display (GameUIManager_Result.cpp) ---------------
    // Resets the display for a new attempt: home usable, retry not yet, no bonus
    // display, no pop-ups.
    void InitGameUI();
    // The result pop-up of the stage kind: Victory / Defeat, or their challenge forms.
    void ResultUIShow(eStageType StageType, bool bWin, int MyPercent, int MyStar, bool bNewRecord);
    // Shows or hides "AddedSuccess_Percent".
    void SetActiveAddedPercent(bool bActive);
    // "AddedSuccess_Percent_Text" reads "+", the bonus truncated to one decimal, "%".
    void SetAddedPercent(float AddedPercent);
    static std::string AddedPercentText(float AddedPercent);
    // A display object by exact name under InGameParent (inactive ones included).
    GameObject* FindDisplayObject(std::string_view name) const;

    // ---- Pop-up presses (GameUIManager_ButtonProcess.cpp) ---------------------------
    // Every pop-up or screen button pressed while the game screen is up arrives
    // here through PopupManager::ButtonDown. Presses without Exe change nothing.
    void DoButtonProcess(eButton PressButton, eButtonActingType ButtonActingType = eButtonActingType::Exe,
                         const std::any& AddePar = {});

    // ---- Tool marks (GameUIManager_ActingMarks.cpp) ------------------------------
    // The mark of the tool in use is larger and the only one that reacts.
    void AddActingUI(eActing Acting, int OrderIdx);
    // The tool in use was used up: the next mark becomes the one in use.
    void RemoveFirstActingUI();
    void ClearActingUI();
    // Resource path of a kind's mark; empty for a value that names no kind.
    static std::string_view ActingMarkName(eActing Acting);
    const std::vector<Ref<GameObject>>& GetActingMarks() const { return ActingMarkList; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DropDestroyedMarks();
    std::vector<Ref<GameObject>> ActingMarkList;
};

}  // namespace lc
