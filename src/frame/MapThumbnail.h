#pragma once
// A small picture of a stage for the lobby: its lines as the player first sees
// them and its dot sources (the player's as a white disc, the others in their
// colours and wearing their colours' outlines, as in play), fitted into a
// square with a margin, on a transparent ground.

#include "linemap/MapFile.h"
#include "platform/render.h"

namespace lc {

// Null when the map has no line to draw.
SpritePtr DrawMapThumbnail(const MapFileData& map, int pixels);

}  // namespace lc
