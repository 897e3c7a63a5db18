#include <algorithm>
#include <string>
#include <vector>

#include "frame/SoundManager.h"
#include "gamedata/GameInfo.h"
#include "gameplay/DotLook.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameUIManager.h"
#include "linemap/GameMap.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/image.h"
#include "platform/ui_text.h"

namespace lc {

namespace {

GameObject* ChildNamed(GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (Transform* child : parent->transform()->children())
        if (child->gameObject()->name() == name) return child->gameObject();
    return nullptr;
}

void SetX(Transform* t, float x) {
    Vector3 p = t->localPosition();
    p.x = x;
    t->SetLocalPosition(p);
}

bool SelectedStageIsChallenge() {
    const StageInfoPtr& stage = GameInfo::Instance().CurrentStageInfo;
    return stage && stage->StageType != eStageType::Normal;
}

void SetLabel(GameObject* go, const std::string& text) {
    if (Text* label = go ? go->GetComponentInChildren<Text>(true) : nullptr) label->SetText(text);
}

// Rounded percentages index a table of 0..109; anything outside reads as its nearest end.
const std::string& PercentText(float rounded) {
    const auto& table = GameInfo::Instance().intToPercentString_ContainBlank;
    int idx = static_cast<int>(rounded);
    if (idx < 0) idx = 0;
    if (idx > 109) idx = 109;
    return table[static_cast<size_t>(idx)];
}

}  // namespace

void GameUIManager::InitMainPercent() {
    Image* fill = FillImage.Get();
    if (!fill) return;
    fill->fillAmount = 0.0f;
    // The bar measures the player's share, so it wears the player's colour.
    if (const GameManager* manager = GameManager::Instance())
        fill->color = GameInfo::Instance().GetActorColor_Simple(manager->eMyActor);
}

std::vector<float> GameUIManager::StarMarkXs(const std::vector<int>& Thresholds) {
    std::vector<float> xs;
    for (int threshold : Thresholds) xs.push_back(GaugeX(static_cast<float>(threshold)));
    // Thresholds a few percent apart would stack their marks: each keeps at
    // least a mark's width from the one before (and from the bar's left end),
    // then the row is pushed back inside the bar from its right end.
    const float right = GaugeX(100.0f) - kStarMarkGap * 0.5f, left = GaugeX(0.0f) + kStarMarkGap * 0.5f;
    for (size_t i = 0; i < xs.size(); ++i) xs[i] = std::max(xs[i], i == 0 ? left : xs[i - 1] + kStarMarkGap);
    for (size_t i = xs.size(); i-- > 0;) xs[i] = std::min(xs[i], i + 1 < xs.size() ? xs[i + 1] - kStarMarkGap : right);
    return xs;
}

void GameUIManager::InitStarPos() {
    StarIdxList = GameInfo::Instance().GetCurrentStageStarPercentList();
    StarIdxList.resize(3, 0);
    GameObject* first = StarList.empty() ? nullptr : StarList[0].Get();
    if (!first) return;
    const Vector3 base = first->transform()->localPosition();
    const std::vector<float> xs = StarMarkXs(StarIdxList);
    for (size_t i = 0; i < StarList.size() && i < xs.size(); ++i)
        if (GameObject* star = StarList[i].Get()) {
            star->transform()->SetLocalPosition({xs[i], base.y, base.z});
            // Drawn after the rider, so that it passes behind the marks.
            star->transform()->SetAsLastSibling();
        }
}

void GameUIManager::InitBlinkStar() {
    BlinkStar.clear();
    for (const Ref<GameObject>& star : StarList) {
        GameObject* lit = ChildNamed(star.Get(), "StarAct");
        if (lit) lit->SetActive(false);
        BlinkStar.emplace_back(lit);
    }
}

void GameUIManager::InitMyRecord() {
    GameObject* record = ChildNamed(MyPercentMainGauge.Get(), "MyRecord");
    if (!record) return;
    const StageInfoPtr& stage = GameInfo::Instance().CurrentStageInfo;
    const bool bShow = stage && stage->bClear;
    if (bShow) SetX(record->transform(), GaugeX(stage->Percent));
    record->SetActive(bShow);
}

void GameUIManager::InitChallengeModeStar() {
    GameObject* header = ChildNamed(MyPercentMainGauge.Get(), "ChallengeInfo");
    if (!header) return;
    const bool bChallenge = SelectedStageIsChallenge();
    header->SetActive(bChallenge);
    if (!bChallenge) return;
    GameInfo& info = GameInfo::Instance();
    int stars = 0, cleared = 0;
    info.GetChallengeInfo(stars, cleared);
    SetLabel(ChildNamed(header, "Stage"), "STAGE " + std::to_string(cleared + 1));
    SetLabel(ChildNamed(header, "Star_Text"), "X " + std::to_string(stars));
}

Routine GameUIManager::InitPercentText_Cor() {
    co_await WaitUntil([] {
        const GameMap* map = GameMap::Instance();
        return map && map->bMapLoadEnd;
    });
    GameObject* marks = FindDisplayObject("Mark_Percent");
    GameManager* manager = GameManager::Instance();
    for (int i = 0; i < GameInfo::MAX_POINT_VARIATION; ++i) {
        TextList[static_cast<size_t>(i)].Reset();
        ActorList[static_cast<size_t>(i)] = eActor::None;
        const std::string name = "Mark_" + std::to_string(i + 1);
        GameObject* slot = ChildNamed(marks, name);
        if (!slot) continue;
        const bool bFilled = manager && manager->IsActiveMarkIdx(i);
        slot->SetActive(bFilled);
        if (!bFilled) continue;
        const Color colour = manager->GetColor(i);
        Text* label = slot->GetComponentInChildren<Text>(true);
        if (label) label->color = colour;
        if (GameObject* picture = ChildNamed(slot, name))
            if (Image* image = picture->GetComponent<Image>()) {
                image->color = colour;
                image->sprite = DotSpriteOf(manager->GetActor(i));  // the colour's outline, as on its dots
            }
        TextList[static_cast<size_t>(i)] = label;
        ActorList[static_cast<size_t>(i)] = manager->GetActor(i);
    }
}

void GameUIManager::UpdateGauge() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    const float fill = manager->GetMyPercent() * 0.01f;
    if (Image* image = FillImage.Get()) image->fillAmount = fill;

    const float mine = manager->GetMyPercent_Round();
    for (size_t i = 0; i < BlinkStar.size() && i < StarIdxList.size(); ++i) {
        GameObject* lit = BlinkStar[i].Get();
        if (!lit || lit->activeSelf() || mine < static_cast<float>(StarIdxList[i])) continue;
        lit->SetActive(true);
        SoundManager::Instance()->Play(eSound::Eff_StarGet);
    }

    if (!manager->IsGameEnd())
        if (Transform* holder = CharacterModelTransForm.Get()) {
            SetX(holder, ModelInitXOpet + fill * kGaugeWidth);
            ModelPos = holder->localPosition();
        }

    for (int i = 0; i < GameInfo::MAX_POINT_VARIATION; ++i) {
        Text* label = TextList[static_cast<size_t>(i)].Get();
        if (!label) continue;
        const std::string& text = PercentText(manager->GetPercent_Round(i));
        if (label->text() != text) label->SetText(text);
    }
}

}  // namespace lc
