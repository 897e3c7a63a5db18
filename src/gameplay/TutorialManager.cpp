#include "gameplay/TutorialManager.h"

#include <string>

#include "gameplay/Acting.h"
#include "gameplay/GameManager.h"
#include "linemap/GameMap.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace lc {

namespace {

GameObject* Child(GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    Transform* t = parent->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}

void Hide(const Ref<GameObject>& obj) {
    if (GameObject* go = obj.Get()) go->SetActive(false);
}

}  // namespace

Subject<TutorialStepShown>& TutorialManager::StepShown() {
    static Subject<TutorialStepShown> shown;
    return shown;
}

bool TutorialManager::HasScript(eTutorialType type) {
    switch (type) {
        case eTutorialType::PutIn:
        case eTutorialType::PutOut:
        case eTutorialType::Cut:
        case eTutorialType::Join:
        case eTutorialType::Ads:
        case eTutorialType::CamControll:
        case eTutorialType::Challenge: return true;
        default: return false;
    }
}

GameObject* TutorialManager::HintObject(eTutorialType type) const {
    switch (type) {
        case eTutorialType::PutIn: return PutIn.Get();
        case eTutorialType::PutOut: return PutOut.Get();
        case eTutorialType::Cut: return Cut.Get();
        case eTutorialType::Join: return Join.Get();
        case eTutorialType::Ads: return Ads.Get();
        case eTutorialType::CamControll: return CamControll.Get();
        case eTutorialType::Challenge: return Challenge.Get();
        default: return nullptr;
    }
}

GameObject* TutorialManager::TouchArea(eTutorialType type) const {
    switch (type) {
        case eTutorialType::PutIn: return PutIn_Col.Get();
        case eTutorialType::PutOut: return PutOut_Col.Get();
        case eTutorialType::Cut: return Cut_Col.Get();
        case eTutorialType::Join: return Join_Col.Get();
        default: return nullptr;
    }
}

void TutorialManager::Clear() {
    // A new attempt ends whatever the last one's script was waiting for.
    StopAllCoroutines();
    Hide(TutorialParent);
    for (const Ref<GameObject>* area : {&PutIn_Col, &PutOut_Col, &Cut_Col, &Join_Col}) Hide(*area);
    for (const Ref<GameObject>* hint : {&PutIn, &PutOut, &Cut, &Join, &CamControll, &Ads, &Challenge}) {
        Hide(*hint);
        ClearAllStep(hint->Get());
    }
    TutorialType = eTutorialType::None;
    bTutoEnd = false;
    if (!ActingAble.Value()) ActingAble.SetValue(true);
}

void TutorialManager::Init(eTutorialType TutorialType_) {
    if (!HasScript(TutorialType_)) {
        // Complex and AddedOccupy have no script: nothing would ever release
        // play, so such a stage plays as one without a tutorial.
        if (TutorialType_ != eTutorialType::None)
            Debug::LogWarning("TutorialManager: tutorial type " + std::to_string(static_cast<int>(TutorialType_)) +
                              " has no script; the stage plays without one");
        return;
    }
    HoldPlay(true);
    SetOverlayBlocks(true);
    ActingAble.SetValue(false);
    TutorialType = TutorialType_;
    StepShown().OnNext({TutorialType_, {}});
    StartCoroutine(ReservedGoalShow(TutorialType_));
    if (GameObject* root = TutorialParent.Get()) root->SetActive(true);
    if (GameObject* hint = HintObject(TutorialType_)) hint->SetActive(true);
    if (GameObject* area = TouchArea(TutorialType_)) area->SetActive(true);
}

void TutorialManager::ClearAllStep(GameObject* TutoObj) {
    if (!TutoObj) return;
    for (int n = 1;; ++n) {
        const std::string step = "Step_" + std::to_string(n);
        if (GameObject* sub = Child(TutoObj, step + "_1")) sub->SetActive(false);
        GameObject* go = Child(TutoObj, step);
        if (!go) break;
        go->SetActive(false);
    }
}

void TutorialManager::SetActive(GameObject* TutoObj, std::string_view Step, bool bActive) {
    GameObject* go = Child(TutoObj, Step);
    if (!go) return;
    go->SetActive(bActive);
    if (bActive && Step.starts_with("Step_")) StepShown().OnNext({TutorialType, std::string(Step)});
}

GameObject* TutorialManager::Round(GameObject* TutoObj, std::string_view Step) {
    return Child(Child(TutoObj, Step), "Aim");
}

Routine TutorialManager::BlinkObj(Ref<GameObject> obj, float BlinkTime, int Cnt) {
    for (int i = 0; i < Cnt; ++i) {
        if (!obj) co_return;
        obj->SetActive(true);
        co_await WaitForSeconds(BlinkTime);
        if (!obj) co_return;
        obj->SetActive(false);
        co_await WaitForSeconds(BlinkTime);
    }
    if (obj) obj->SetActive(true);
}

Routine TutorialManager::MoveObject(Ref<GameObject> obj, Vector3 InitPos, Vector3 DestPos, int /*Cnt*/) {
    // The hint keeps repeating for as long as the script runs.
    float start = Time::time();
    while (obj) {
        const float alpha = Mathf::Clamp((Time::time() - start) * 1.1f, 0.0f, 1.0f);
        const Vector3 at = Vector3::Lerp(InitPos, DestPos, alpha);
        if (RectTransform* rect = obj->GetComponent<RectTransform>())
            rect->anchoredPosition = {at.x, at.y};
        else
            obj->transform()->SetLocalPosition(at);
        if (alpha >= 1.0f) start = Time::time();
        co_await NextFrame();
    }
}

bool TutorialManager::IsTutorialView() const {
    const GameObject* root = TutorialParent.Get();
    return root && root->activeInHierarchy();
}

void TutorialManager::SetOverlayBlocks(bool bBlocks) {
    if (Image* image = TutorialImage.Get()) image->SetEnabled(bBlocks);
}

void TutorialManager::HoldPlay(bool bHold) {
    if (GameManager* manager = GameManager::Instance()) manager->bPause = bHold;
}

bool TutorialManager::AnyToolActive() const {
    const GameMap* map = GameMap::Instance();
    if (!map) return false;
    for (const Ref<Acting>& acting : map->ActingList)
        if (const Acting* a = acting.Get(); a && a->bActive) return true;
    return false;
}

bool TutorialManager::FirstToolActive() const {
    const GameMap* map = GameMap::Instance();
    if (!map || map->ActingList.empty()) return false;
    const Acting* first = map->ActingList.front().Get();
    return first && first->bActive;
}

}  // namespace lc
