#pragma once
// The map pictures shown on the lobby's enterable stage slots; index = normal
// stage index. A picture is drawn from the stage's compiled map the first time
// it is needed (its lines and dot sources, DrawMapThumbnail) and kept for the
// rest of the run, across lobby visits, until the look options change the
// colours it was drawn in (then it is made again when next asked for).
//
// GetSprite makes a missing picture at once. RequestSprite spreads the work:
// a picture not made yet is made over two later frames (its map read in one,
// drawn in the next; each about a millisecond), one such step a frame, and
// then shown on the image that asked for it. Requests for the stages set by
// PreferStages (the page in view) go first, the rest in the order asked. So
// opening a page of slots never costs more than one step of one picture in a
// frame; the count of steps (not a time budget) keeps runs repeatable.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "frame/MonoSingleton.h"
#include "linemap/MapFile.h"
#include "platform/object.h"
#include "platform/render.h"

namespace lc {

class Image;

class MapSpritesPoolManager : public MonoSingleton<MapSpritesPoolManager> {
public:
    static constexpr int kPicturePixels = 160;

    std::vector<SpritePtr> MapSpriteList;

    // The picture of normal stage StageIdx; null for an index outside the stage
    // list or a stage whose map cannot be read (logged and not tried again
    // until the stage names another map).
    SpritePtr GetSprite(int StageIdx);
    // Shows the stage's picture on `target` now when it is made, else once it is.
    // A null target only gets the picture made ahead of need.
    void RequestSprite(int StageIdx, Ref<Image> target);
    // Requests for stages first..end-1 are made before the others.
    void PreferStages(int first, int end);
    // Pictures asked for and not shown yet (the one half made included).
    size_t PendingCount() const { return pending_.size() + (reading_ ? 1u : 0u); }

protected:
    void Update() override;

private:
    struct Request {
        int StageIdx;
        Ref<Image> target;
    };
    // A picture half made: its map read, to be drawn in the next frame.
    struct Reading {
        Request request;
        MapFileData map;
        std::string mapName;  // the map the stage named when it was read
    };
    struct Drawn {
        bool tried = false;
        std::string map;  // the map the entry was made from
        bool colourBlind = false;  // the palette it was drawn in
    };

    bool IsMade(int StageIdx) const;
    bool IsPreferred(int StageIdx) const { return StageIdx >= preferFirst_ && StageIdx < preferEnd_; }
    // The stage's map, read; false (remembered as an empty picture) when it cannot be.
    bool ReadMap(int StageIdx, MapFileData& map);
    // Draws the picture from a map read and keeps it.
    SpritePtr Keep(int StageIdx, const MapFileData& map, const std::string& mapName);
    // Takes the next request to work on: a preferred one, else the oldest.
    Request TakeNext();

    std::vector<Drawn> drawnFrom_;  // per index
    std::deque<Request> pending_;
    std::optional<Reading> reading_;
    int preferFirst_ = 0, preferEnd_ = 0;
};

}  // namespace lc
