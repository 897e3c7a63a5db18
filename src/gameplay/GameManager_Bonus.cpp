// The equipped character's bonus: extra coverage counted up on the display, one
// sound per whole percent, while the character model moves aside.

#include <cmath>
#include <vector>

#include "frame/GameObjectExtensionMethods.h"
#include "frame/SoundManager.h"
#include "gamedata/GameInfo.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameUIManager.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/animator.h"

namespace lc {

namespace {

constexpr float kAnnounceSeconds = 1.0f;
constexpr float kCountRate = 0.7f;       // share of the bonus per second
constexpr float kModelMoveRate = 1.5f;   // the model arrives before the count ends
constexpr float kHoldSeconds = 1.5f;
constexpr Vector3 kModelTarget{220.0f, -550.0f, 200.0f};

void SetActive(GameUIManager* hud, std::string_view name, bool bActive) {
    if (GameObject* go = hud ? hud->FindDisplayObject(name) : nullptr) go->SetActive(bActive);
}

void RestartTextAnimation(GameUIManager* hud) {
    GameObject* label = hud ? hud->FindDisplayObject("AddedSuccess_Percent_Text") : nullptr;
    if (Animator* animator = GameObjectExtensionMethods::FindInChildren<Animator>(label)) {
        animator->SetBool("TextAdd", false);
        animator->SetBool("TextAdd", true);
    }
}

}  // namespace

Routine GameManager::ReservedCriticalAni() {
    const int attempt = attempt_;
    SetActive(GameUIManager::Instance(), "AddedSuccess", true);
    SoundManager::Instance()->Play(eSound::Eff_Occupy);
    co_await WaitForSeconds(kAnnounceSeconds);
    if (attempt != attempt_) co_return;

    Ref<GameUIManager> hud = GameUIManager::Instance();
    SetActive(hud.Get(), "AddedSuccess", false);
    Ref<Transform> holder;
    if (GameUIManager* h = hud.Get()) {
        h->SetActiveAddedPercent(true);
        if (Animator* animator = GameObjectExtensionMethods::FindInChildren<Animator>(h->CharacterModel.Get()))
            animator->SetBool("Skill", true);
        holder = h->CharacterModelTransForm;
    }
    const float AddedCriPercent = GameInfo::Instance().GetCriticalOccupyPercent(EquippedCharacter());
    const float InitPercent = GetMyPercent();
    const Vector3 modelStart = holder ? holder->localPosition() : Vector3::zero();
    const float start = Time::time();
    std::vector<bool> marks(static_cast<size_t>(std::max(0.0f, std::trunc(AddedCriPercent))), false);

    for (;;) {
        if (attempt != attempt_) co_return;
        const float alpha = Mathf::Clamp01((Time::time() - start) * kCountRate);
        const float added = AddedCriPercent * alpha;
        if (!ActorDistInfo.empty()) ActorDistInfo.front().Percent = InitPercent + added;
        if (GameUIManager* h = hud.Get()) h->SetAddedPercent(added);
        if (Transform* t = holder.Get())
            t->SetLocalPosition(Vector3::Lerp(modelStart, kModelTarget, Mathf::Min(alpha * kModelMoveRate, 1.0f)));
        const int mark = static_cast<int>(std::floor(added)) - 1;
        if (added >= 1.0f && mark < static_cast<int>(marks.size()) && !marks[static_cast<size_t>(mark)]) {
            marks[static_cast<size_t>(mark)] = true;
            SoundManager::Instance()->Play(eSound::Eff_Occupy_Percent);
            RestartTextAnimation(hud.Get());
        }
        if (alpha >= 1.0f) break;
        co_await NextFrame();
    }
    co_await WaitForSeconds(kHoldSeconds);
    if (attempt == attempt_) bCriticalAniEnd = true;
}

}  // namespace lc
