// The stage's tools in order of use: created from eActingList at every start and
// retry, activated one after the other, the dots started after the last.

#include <string>

#include "gameplay/Acting.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameUIManager.h"
#include "gameplay/TutorialManager.h"
#include "linemap/GameMap.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace lc {

namespace {
PrefabPtr LoadActingTemplate(std::string_view path) {
    PrefabPtr prefab = Resources::LoadPrefab(path);
    if (!prefab) Debug::LogError("GameMap: tool template \"" + std::string(path) + "\" is missing");
    return prefab;
}

Acting* ActingAt(const std::vector<Ref<Acting>>& list, int idx) {
    if (idx < 0 || idx >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(idx)].Get();
}
}  // namespace

void GameMap::InitActingList() {
    if (!Resource_Acting_PutIn) {
        Resource_Acting_PutIn = LoadActingTemplate("Acting/Acting_PutIn");
        Resource_Acting_PutOut = LoadActingTemplate("Acting/Acting_PutOut");
        Resource_Acting_Cut = LoadActingTemplate("Acting/Acting_Cut");
        Resource_Acting_Join = LoadActingTemplate("Acting/Acting_Join");
    }
    ClearActingList();
    // Each tool takes the next free place, so that a kind whose template is broken
    // is skipped without leaving a gap that would stop the sequence.
    for (eActing kind : eActingList) AddActing(kind, static_cast<int>(ActingList.size()));
    // A map without tools is refused when it is loaded; one made in code just has nothing to activate.
    if (Acting* first = ActingAt(ActingList, 0)) first->bActive = true;
}

void GameMap::ClearActingList() {
    for (const Ref<Acting>& acting : ActingList)
        if (Acting* a = acting.Get()) a->Clear();
    ActingList.clear();
    if (GameUIManager* hud = GameUIManager::Instance()) hud->ClearActingUI();
}

void GameMap::AddActing(eActing ActingType, int OrderIdx) {
    if (OrderIdx == -1) OrderIdx = static_cast<int>(ActingList.size());
    PrefabPtr prefab;
    switch (ActingType) {
        case eActing::Put_In: prefab = Resource_Acting_PutIn; break;
        case eActing::Put_Out: prefab = Resource_Acting_PutOut; break;
        case eActing::Cut: prefab = Resource_Acting_Cut; break;
        case eActing::Join: prefab = Resource_Acting_Join; break;
    }
    GameObject* go = prefab ? GameObject::Instantiate(*prefab) : nullptr;
    Acting* acting = go ? go->GetComponentInChildren<Acting>(true) : nullptr;
    if (!acting) {
        Debug::LogError("GameMap::AddActing: no tool of kind " + std::to_string(static_cast<int>(ActingType)) +
                        " could be made");
        if (go) GameObject::Destroy(go);
        return;
    }
    acting->Init(OrderIdx);
    // A tool added while the tutorial holds the tools (the bonus tool) waits with them.
    if (const TutorialManager* tutorial = TutorialManager::Instance(); tutorial && !tutorial->ActingAble.Value())
        acting->SetPause(true);
    ActingList.emplace_back(acting);
    if (GameUIManager* hud = GameUIManager::Instance()) hud->AddActingUI(ActingType, OrderIdx);
}

eActing GameMap::GetActiveActingType() const {
    for (const Ref<Acting>& acting : ActingList)
        if (const Acting* a = acting.Get(); a && a->bActive) return a->ActingType;
    // Asked only while a tool is active; between tools the last one used stands in.
    for (auto it = ActingList.rbegin(); it != ActingList.rend(); ++it)
        if (const Acting* a = it->Get()) return a->ActingType;
    return eActingList.empty() ? eActing::Put_In : eActingList.front();
}

void GameMap::PauseActingList() {
    for (const Ref<Acting>& acting : ActingList)
        if (Acting* a = acting.Get()) a->gameObject()->SetActive(false);
}

void GameMap::ResumeActingList() {
    for (const Ref<Acting>& acting : ActingList)
        if (Acting* a = acting.Get()) a->gameObject()->SetActive(true);
}

void GameMap::ActionEnd(int OrderIdx) {
    if (GameUIManager* hud = GameUIManager::Instance()) hud->RemoveFirstActingUI();
    const int next = OrderIdx + 1;
    if (next == static_cast<int>(ActingList.size())) {
        if (GameManager* gm = GameManager::Instance()) {
            gm->GameStart();
        } else {
            Debug::LogWarning("GameMap::ActionEnd: no stage controller to start the dots");
        }
        return;
    }
    if (Acting* acting = ActingAt(ActingList, next)) {
        acting->bActive = true;
    } else {
        Debug::LogWarning("GameMap::ActionEnd: no tool at position " + std::to_string(next));
    }
}

}  // namespace lc
