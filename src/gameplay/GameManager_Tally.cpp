// Coverage: the distance run by each colour's dots as a share of the line length.

#include <cmath>

#include "gamedata/GameInfo.h"
#include "gameplay/GameManager.h"
#include "gameplay/MovePoint.h"
#include "linemap/GameMap.h"

namespace lc {

float GameManager::RoundHalfEven(float Value) {
    // Written out rather than left to the floating-point rounding mode.
    const float nearest = std::round(Value);  // halves away from zero
    if (std::fabs(Value - std::trunc(Value)) != 0.5f) return nearest;
    return 2.0f * std::round(Value * 0.5f);
}

void GameManager::Update() {
    if (bGameStart && !bGameEnd) TallyPercent();
}

void GameManager::TallyPercent() {
    for (ActorPercentInfo& entry : ActorDistInfo) entry.Percent = 0.0f;
    const int count = static_cast<int>(ActorDistInfo.size());
    for (const Ref<MovePoint>& ref : MovePointList) {
        const MovePoint* dot = ref.Get();
        if (dot && dot->Order >= 0 && dot->Order < count)
            ActorDistInfo[static_cast<size_t>(dot->Order)].Percent += dot->TotalMovingDist;
    }
    GameMap* map = GameMap::Instance();
    if (!map) return;
    // A map without length has nothing to share out; the shares stay 0.
    const float total = map->TotalDistance;
    for (ActorPercentInfo& entry : ActorDistInfo) entry.Percent = total > 0.0f ? entry.Percent / total * 100.0f : 0.0f;
    map->MeshColorApply();
}

float GameManager::GetMyPercent() const { return ActorDistInfo.empty() ? 0.0f : ActorDistInfo.front().Percent; }

float GameManager::GetMyPercent_Round() const { return RoundHalfEven(GetMyPercent()); }

float GameManager::GetPercent_Round(int Idx) const {
    if (Idx < 0 || Idx >= static_cast<int>(ActorDistInfo.size())) return 0.0f;
    return RoundHalfEven(ActorDistInfo[static_cast<size_t>(Idx)].Percent);
}

eActor GameManager::GetActor(int Idx) const {
    if (Idx < 0 || Idx >= static_cast<int>(ActorDistInfo.size())) return eActor::None;
    return ActorDistInfo[static_cast<size_t>(Idx)].Actor;
}

Color GameManager::GetColor(int Idx) const { return GameInfo::Instance().GetActorColor_Simple(GetActor(Idx)); }

}  // namespace lc
