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
    const size_t colours = ActorDistInfo.size();
    // Started afresh when the dots were cleared or the colours changed.
    if (endedLeadSums_.size() != colours || dotRuns_.size() > MovePointList.size()) {
        dotRuns_.clear();
        endedLead_ = 0;
        endedLeadSums_.assign(colours, 0.0f);
    }
    dotRuns_.resize(MovePointList.size());
    for (size_t i = endedLead_; i < dotRuns_.size(); ++i) {
        DotRun& entry = dotRuns_[i];
        if (entry.ended) continue;
        const MovePoint* dot = MovePointList[i].Get();
        const bool counted = dot && dot->Order >= 0 && static_cast<size_t>(dot->Order) < colours;
        entry = {counted ? dot->Order : -1, counted ? dot->TotalMovingDist : 0.0f, !dot || dot->IsEnd()};
    }
    // The shares are summed in list order, the leading ended runs once for all.
    for (; endedLead_ < dotRuns_.size() && dotRuns_[endedLead_].ended; ++endedLead_)
        if (const DotRun& lead = dotRuns_[endedLead_]; lead.slot >= 0)
            endedLeadSums_[static_cast<size_t>(lead.slot)] += lead.run;
    for (size_t k = 0; k < colours; ++k) ActorDistInfo[k].Percent = endedLeadSums_[k];
    for (size_t i = endedLead_; i < dotRuns_.size(); ++i)
        if (dotRuns_[i].slot >= 0) ActorDistInfo[static_cast<size_t>(dotRuns_[i].slot)].Percent += dotRuns_[i].run;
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
