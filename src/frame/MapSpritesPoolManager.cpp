#include "frame/MapSpritesPoolManager.h"

#include "frame/MapThumbnail.h"
#include "gamedata/GameInfo.h"
#include "linemap/MapFile.h"
#include "linemap/MapPrefab.h"
#include "platform/log.h"
#include "platform/ui/image.h"

namespace lc {

SpritePtr MapSpritesPoolManager::GetSprite(int StageIdx) {
    const StageInfoPtr stage = GameInfo::Instance().GetStageInfo_Fast(StageIdx);
    if (!stage) return nullptr;
    const size_t i = static_cast<size_t>(StageIdx);
    if (MapSpriteList.size() <= i) MapSpriteList.resize(i + 1);
    if (drawnFrom_.size() <= i) drawnFrom_.resize(i + 1);
    // A miss is remembered as the empty picture of that map name.
    Drawn& drawn = drawnFrom_[i];
    if (IsMade(StageIdx)) return MapSpriteList[i];
    drawn = {true, stage->StageName, GameInfo::Instance().bColourBlindColours};
    MapSpriteList[i] = nullptr;
    MapFileData map;
    std::string error;
    if (!MapFile::Read(MapPrefab::MapFileOf(stage->StageName), map, error)) {
        Debug::LogWarning("MapSpritesPoolManager: no picture of stage " + std::to_string(StageIdx + 1) + " (" + error + ")");
        return nullptr;
    }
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

void MapSpritesPoolManager::Update() {
    for (int made = 0; made < kPicturesPerFrame && !pending_.empty();) {
        const Request request = pending_.front();
        pending_.pop_front();
        if (!IsMade(request.StageIdx)) ++made;
        Show(request.target.Get(), GetSprite(request.StageIdx));
    }
}

}  // namespace lc
