#pragma once
// The map pictures shown on the lobby's enterable stage slots; index = normal
// stage index. A picture is drawn from the stage's compiled map the first time
// it is needed (its lines and dot sources, DrawMapThumbnail) and kept for the
// rest of the run, across lobby visits, until the look options change the
// colours it was drawn in (then it is made again when next asked for).
//
// GetSprite makes a missing picture at once. RequestSprite spreads the work:
// a picture not made yet is made in a later frame, at most kPicturesPerFrame a
// frame in the order asked, and then shown on the image that asked for it. So
// opening a page of slots costs a few pictures a frame, not a page of them in
// one frame; the count (not a time budget) keeps runs repeatable.

#include <deque>
#include <string>
#include <vector>

#include "frame/MonoSingleton.h"
#include "platform/object.h"
#include "platform/render.h"

namespace lc {

class Image;

class MapSpritesPoolManager : public MonoSingleton<MapSpritesPoolManager> {
public:
    static constexpr int kPicturePixels = 160;
    static constexpr int kPicturesPerFrame = 3;

    std::vector<SpritePtr> MapSpriteList;

    // The picture of normal stage StageIdx; null for an index outside the stage
    // list or a stage whose map cannot be read (logged and not tried again
    // until the stage names another map).
    SpritePtr GetSprite(int StageIdx);
    // Shows the stage's picture on `target` now when it is made, else once it is.
    // A null target only gets the picture made ahead of need.
    void RequestSprite(int StageIdx, Ref<Image> target);
    size_t PendingCount() const { return pending_.size(); }

protected:
    void Update() override;

private:
    bool IsMade(int StageIdx) const;

    struct Drawn {
        bool tried = false;
        std::string map;  // the map the entry was made from
        bool colourBlind = false;  // the palette it was drawn in
    };
    struct Request {
        int StageIdx;
        Ref<Image> target;
    };
    std::vector<Drawn> drawnFrom_;  // per index
    std::deque<Request> pending_;
};

}  // namespace lc
