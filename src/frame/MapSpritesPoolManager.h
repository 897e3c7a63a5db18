#pragma once
// The map pictures shown on the lobby's enterable stage entries; index = stage index.

#include <vector>

#include "frame/MonoSingleton.h"
#include "platform/render.h"

namespace lc {

class MapSpritesPoolManager : public MonoSingleton<MapSpritesPoolManager> {
public:
    std::vector<SpritePtr> MapSpriteList;
    // Null for an index without a picture (the list may be shorter than the stage list).
    SpritePtr GetSprite(int StageIdx) const {
        if (StageIdx < 0 || StageIdx >= static_cast<int>(MapSpriteList.size())) return nullptr;
        return MapSpriteList[static_cast<size_t>(StageIdx)];
    }
};

}  // namespace lc
