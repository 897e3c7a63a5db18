// The stage list: one group of 20 slots per page of the paging list. The
// current group and its neighbours get their slots at once; a far group is
// built only when the list heads for it, each of its slots after a touch or
// 0.6 seconds, and slots cannot be entered while a group is being built.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "frame/MapSpritesPoolManager.h"
#include "frame/ResourceManager.h"
#include "gamedata/GameInfo.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "screens/LobbyUIManager.h"
#include "screens/StagePresenter.h"
#include "screens/ui/UI_SmoothScrollSnap.h"

namespace lc {

namespace {

constexpr int kGroupSize = GameInfo::MAX_STAGECNT_ONEGROUP;

int GroupCount(int stages) { return stages <= 0 ? 0 : (stages - 1) / kGroupSize + 1; }

Toggle* PageToggle(Transform* marks, int page) {
    if (!marks || page < 0 || page >= marks->childCount()) return nullptr;
    return marks->GetChild(page)->gameObject()->GetComponent<Toggle>();
}

bool PressBegan() {
    if (Input::GetMouseButtonDown()) return true;
    for (const Touch& touch : Input::touches())
        if (touch.phase == TouchPhase::Began) return true;
    return false;
}

// The pictures of the page a player looks at are made before those of pages away.
void PreferPicturesOf(int group) {
    const int first = group * kGroupSize;
    const int end = std::min(GameInfo::Instance().GetNormalModeStageLength(), first + kGroupSize);
    MapSpritesPoolManager::Instance()->PreferStages(first, end);
}

}  // namespace

void LobbyUIManager::BindStageList() {
    UI_SmoothScrollSnap* snap = Stagesnap.Get();
    if (!snap) return;
    // The pictures of the page the list will open on are made while the main page is up.
    GameInfo& info = GameInfo::Instance();
    const int saved = std::max(0, info.GetSaveLastSelectStagePage(eStageType::Normal));
    const int end = std::min(info.GetNormalModeStageLength(), (saved + 1) * kGroupSize);
    PreferPicturesOf(saved);
    for (int idx = saved * kGroupSize; idx < end; ++idx) MapSpritesPoolManager::Instance()->RequestSprite(idx, nullptr);
    subscriptions_.Add(snap->CurrentPageObs.Subscribe([this](const int& page) {
        if (page == -1 || !SelectedToggleMark) return;
        // A step by key, wheel or page toggle glides across the groups between:
        // they show until the list stops, as during a drag.
        ShowGroupsBetween(CurrentSelectedGroup, page);
        Snap(CurrentMode, page);
    }));
    subscriptions_.Add(snap->DragPageObs.Subscribe([this](const int& page) {
        if (page == -1) return;
        ReservedSelectedGroup = page;
        ShowGroupsBetween(CurrentSelectedGroup - 1, CurrentSelectedGroup + 1);
    }));
    subscriptions_.Add(snap->bMoveing.Subscribe([this](const bool& moving) {
        if (!moving) ShowGroupsBetween(CurrentSelectedGroup, CurrentSelectedGroup);
    }));
    // A page toggle pressed by the player pages the list there.
    Transform* marks = SelectedToggleMark.Get();
    for (int page = 0; marks && page < marks->childCount(); ++page)
        if (Toggle* toggle = PageToggle(marks, page))
            subscriptions_.Add(toggle->isOn.Subscribe([this, page](const bool& on) {
                UI_SmoothScrollSnap* list = Stagesnap.Get();
                if (!on || !list || page == CurrentSelectedGroup || page == list->CurrentPage) return;
                list->StepPage(page - list->CurrentPage);
            }));
}

void LobbyUIManager::InitStageItemList(eStageType StageType, eStageViewType /*StageViewType*/) {
    GameInfo& info = GameInfo::Instance();
    CurrentMode = StageType;
    const int stages = info.GetNormalModeStageLength();
    const int groups = GroupCount(stages);
    // A page saved for a longer list (or a damaged value) opens the nearest page there is.
    const int page = std::clamp(info.GetSaveLastSelectStagePage(StageType), 0, std::max(0, groups - 1));
    CurrentSelectedGroup = ReservedSelectedGroup = page;
    PreferPicturesOf(page);
    bFirstNormalView = true;
    bStageEnterAble = true;
    info.SaveLastSelectStagePage(StageType, page);
    if (UI_SmoothScrollSnap* snap = Stagesnap.Get())
        if (Transform* content = SelectedMode.Get()) snap->Init(content->gameObject()->GetComponent<RectTransform>(), page);
    if (!StageGroupList.empty()) {
        ShowGroupsBetween(page, page);
        return;
    }
    if (!SelectedMode) return;

    Transform* content = SelectedMode.Get();
    if (content->childCount() < groups)
        Debug::LogError("LobbyUIManager: the stage list has " + std::to_string(content->childCount()) +
                        " groups for " + std::to_string(groups) + " pages of stages");
    for (int g = 0; g < std::min(groups, content->childCount()); ++g)
        StageGroupList.emplace_back(content->GetChild(g)->gameObject());
    ShowGroupsBetween(page, page);
    if (Toggle* toggle = PageToggle(SelectedToggleMark.Get(), page)) toggle->SetIsOn(true);
    // The page in view first, so that its pictures are the first made.
    const int first = page * kGroupSize, end = std::min(stages, first + kGroupSize);
    for (int idx = first; idx < end; ++idx) AddStage_Reserved(StageType, idx, page);
    for (int idx = 0; idx < stages; ++idx)
        if (idx < first || idx >= end) AddStage_Reserved(StageType, idx, idx / kGroupSize);
}

void LobbyUIManager::AddStage_Reserved(eStageType StageType, int StageIdx, int GroupIdx) {
    if (GroupIdx < 0 || GroupIdx >= static_cast<int>(StageGroupList.size())) return;
    if (std::abs(GroupIdx - CurrentSelectedGroup) <= 1) {
        if (GameObject* group = StageGroupList[static_cast<size_t>(GroupIdx)].Get())
            AddStage(StageType, StageIdx, group->transform());
        return;
    }
    stageRoutines_.push_back(StartCoroutine(RevervedStageAdd(StageType, StageIdx, GroupIdx)));
}

Routine LobbyUIManager::RevervedStageAdd(eStageType StageType, int StageIdx, int GroupIdx) {
    co_await WaitUntil([this, GroupIdx] { return std::abs(GroupIdx - ReservedSelectedGroup) <= 1; });
    const float since = Time::time();
    co_await WaitUntil([since] { return PressBegan() || Time::time() - since >= kReservedAddWait; });
    bStageEnterAble = false;
    if (GameObject* group = StageGroupList[static_cast<size_t>(GroupIdx)].Get())
        AddStage(StageType, StageIdx, group->transform());
    if (IsLastOfGroup(StageIdx)) bStageEnterAble = true;
}

bool LobbyUIManager::IsLastOfGroup(int StageIdx) const {
    // The last group may be shorter than 20: its last stage ends the build as well.
    return StageIdx % kGroupSize == kGroupSize - 1 || StageIdx == GameInfo::Instance().GetNormalModeStageLength() - 1;
}

void LobbyUIManager::AddStage(eStageType StageType, int StageIdx, Transform* ParentTransForm) {
    const StageInfoPtr stage = GameInfo::Instance().GetStageInfo_Fast(StageIdx);
    if (!stage || !ParentTransForm) return;
    std::string_view path = GameInfo::STAGE_NAME_OPEN;
    int kind = 2;
    if (stage->bLock) path = GameInfo::STAGE_NAME_LOCK, kind = 0;
    else if (stage->bClear) path = GameInfo::STAGE_NAME_CLEAR, kind = 1;
    GameObject* slot = ResourceManager::Instance()->GetStagePrefab(path, kind);
    if (!slot) return;
    NewStage = slot;
    if (StagePresenter* presenter = slot->GetComponent<StagePresenter>())
        presenter->Init(StageType, StageIdx, ParentTransForm);
    else
        slot->transform()->SetParent(ParentTransForm, false);
}

void LobbyUIManager::StageReInit() {
    if (StageGroupList.empty()) return;
    for (const Ref<GameObject>& group : StageGroupList) {
        GameObject* g = group.Get();
        if (!g) continue;
        std::vector<GameObject*> slots;
        for (Transform* child : g->transform()->children())
            if (child->gameObject()->GetComponent<StagePresenter>()) slots.push_back(child->gameObject());
        for (GameObject* slot : slots) GameObject::DestroyImmediate(slot);
    }
    const int stages = GameInfo::Instance().GetNormalModeStageLength();
    for (int idx = 0; idx < stages; ++idx) {
        const int g = idx / kGroupSize;
        if (g >= static_cast<int>(StageGroupList.size())) break;
        if (GameObject* group = StageGroupList[static_cast<size_t>(g)].Get()) AddStage(CurrentMode, idx, group->transform());
    }
    // Every slot is there now: nothing is left being built.
    bStageEnterAble = true;
}

void LobbyUIManager::UpdateStageListInfo() {
    StopStageRoutines();
    StageReInit();
}

void LobbyUIManager::StopStageRoutines() {
    for (RoutineHandle handle : stageRoutines_) StopCoroutine(handle);
    stageRoutines_.clear();
}

void LobbyUIManager::Snap(eStageType StageType, int PageIdx) {
    if (Toggle* toggle = PageToggle(SelectedToggleMark.Get(), PageIdx)) toggle->SetIsOn(true);
    GameInfo::Instance().SaveLastSelectStagePage(StageType, PageIdx);
    CurrentSelectedGroup = ReservedSelectedGroup = PageIdx;
    PreferPicturesOf(PageIdx);
}

void LobbyUIManager::ShowGroupsBetween(int first, int last) {
    if (first > last) std::swap(first, last);
    for (int g = 0; g < static_cast<int>(StageGroupList.size()); ++g)
        if (GameObject* group = StageGroupList[static_cast<size_t>(g)].Get())
            group->transform()->SetLocalScale(g >= first && g <= last ? Vector3::one() : NotVisible);
}

}  // namespace lc
