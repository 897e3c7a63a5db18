#include "frame/MapSpritesPoolManager.h"

#include <algorithm>

#include "frame/MapThumbnail.h"
#include "gamedata/GameInfo.h"
#include "linemap/MapPrefab.h"
#include "platform/log.h"
#include "platform/ui/image.h"

namespace lc {

SpritePtr MapSpritesPoolManager::GetSprite(int StageIdx) {
    const StageInfoPtr stage = GameInfo::Instance().GetStageInfo_Fast(StageIdx);
    if (!stage) return nullptr;
    const size_t i = static_cast<size_t>(StageIdx);
    if (IsMade(StageIdx)) return MapSpriteList[i];
    MapFileData map;
    if (!ReadMap(StageIdx, map)) return nullptr;
    return Keep(StageIdx, map, stage->StageName);
}

bool MapSpritesPoolManager::ReadMap(int StageIdx, MapFileData& map) {
    const StageInfoPtr stage = GameInfo::Instance().GetStageInfo_Fast(StageIdx);
    if (!stage) return false;
    const size_t i = static_cast<size_t>(StageIdx);
    if (MapSpriteList.size() <= i) MapSpriteList.resize(i + 1);
    if (drawnFrom_.size() <= i) drawnFrom_.resize(i + 1);
    std::string error;
    if (MapFile::Read(MapPrefab::MapFileOf(stage->StageName), map, error)) return true;
    // A miss is remembered as the empty picture of that map name.
    drawnFrom_[i] = {true, stage->StageName, GameInfo::Instance().bColourBlindColours};
    MapSpriteList[i] = nullptr;
    Debug::LogWarning("MapSpritesPoolManager: no picture of stage " + std::to_string(StageIdx + 1) + " (" + error + ")");
    return false;
}

SpritePtr MapSpritesPoolManager::Keep(int StageIdx, const MapFileData& map, const std::string& mapName) {
    const size_t i = static_cast<size_t>(StageIdx);
    if (MapSpriteList.size() <= i) MapSpriteList.resize(i + 1);
    if (drawnFrom_.size() <= i) drawnFrom_.resize(i + 1);
    drawnFrom_[i] = {true, mapName, GameInfo::Instance().bColourBlindColours};
    MapSpriteList[i] = DrawMapThumbnail(map, kPicturePixels);
    return MapSpriteList[i];
}

bool MapSpritesPoolManager::IsMade(int StageIdx) const {
    const StageInfoPtr stage = GameInfo::Instance().GetStageInfo_Fast(StageIdx);
    if (!stage) return true;  // nothing to make
    const size_t i = static_cast<size_t>(StageIdx);
    if (i >= drawnFrom_.size()) return false;
    const Drawn& drawn = drawnFrom_[i];
    return drawn.tried && drawn.map == stage->StageName && drawn.colourBlind == GameInfo::Instance().bColourBlindColours;
}

namespace {
void Show(Image* target, const SpritePtr& sprite) {
    if (!target || !sprite) return;
    target->sprite = sprite;
    target->color = Color::white();
}
}  // namespace

void MapSpritesPoolManager::RequestSprite(int StageIdx, Ref<Image> target) {
    if (IsMade(StageIdx)) {
        Show(target.Get(), GetSprite(StageIdx));
        return;
    }
    pending_.push_back({StageIdx, std::move(target)});
}

void MapSpritesPoolManager::PreferStages(int first, int end) {
    preferFirst_ = first;
    preferEnd_ = end;
}

MapSpritesPoolManager::Request MapSpritesPoolManager::TakeNext() {
    auto it = std::find_if(pending_.begin(), pending_.end(), [this](const Request& r) { return IsPreferred(r.StageIdx); });
    if (it == pending_.end()) it = pending_.begin();
    Request request = std::move(*it);
    pending_.erase(it);
    return request;
}

void MapSpritesPoolManager::Update() {
    if (reading_) {
        // The second half: drawn from the map read in the last frame (unless made
        // meanwhile, or the stage names another map now: then made afresh).
        Reading done = std::move(*reading_);
        reading_.reset();
        const int idx = done.request.StageIdx;
        const StageInfoPtr stage = GameInfo::Instance().GetStageInfo_Fast(idx);
        if (stage && !IsMade(idx) && stage->StageName == done.mapName) Keep(idx, done.map, done.mapName);
        Show(done.request.target.Get(), GetSprite(idx));
        return;
    }
    while (!pending_.empty()) {
        Request request = TakeNext();
        if (IsMade(request.StageIdx)) {
            Show(request.target.Get(), GetSprite(request.StageIdx));
            continue;
        }
        // The first half; a map that cannot be read ends here, remembered as such.
        Reading next{request, {}, GameInfo::Instance().GetStageInfo_Fast(request.StageIdx)->StageName};
        if (ReadMap(request.StageIdx, next.map)) reading_ = std::move(next);
        return;
    }
}

}  // namespace lc
