#pragma once
// The display layer of the game screen. One per game screen, the current one
// reached through Instance(); null when the game screen is not up (a map run on
// its own), so callers check before they use it.
//
// Implementation by area: GameUIManager.cpp (registration),
// GameUIManager_ActingMarks.cpp (one mark per tool of the stage's list),
// GameUIManager_Buttons.cpp (home, retry and advertisement-bonus buttons).

#include <string_view>
#include <vector>

#include "gameplay/ActingTypes.h"
#include "platform/component.h"
#include "platform/object.h"

namespace lc {

class Button;
class GameObject;
class Transform;

class GameUIManager : public Component {
public:
    static inline Ref<GameUIManager> instance_;
    static GameUIManager* Instance() { return instance_.Get(); }

    Ref<Transform> ActingParent;  // container of the tool marks
    Ref<Button> HomeButton;
    Ref<Button> AdBonusButton;
    Ref<Button> RetryButton;

    // ---- Buttons (GameUIManager_Buttons.cpp) ---------------------------------------
    // Once play starts none of the three buttons is usable.
    void InitForGameStartBefore();
    void ActiveHomeButton(bool bActive);
    void ActiveAdsButton(bool bActive);
    void ActiveRetryButton(bool bActive);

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
