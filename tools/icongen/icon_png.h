#pragma once
// Draws the icon with the game's offscreen renderer and writes it as a PNG.

#include <filesystem>
#include <string>

#include "icon_art.h"

namespace lc::icon {

// Writes `side` x `side` pixels with the tile's rounded corners transparent;
// a failed write leaves no file behind.
bool WritePng(const Art& art, int side, const std::filesystem::path& out, std::string& error);

}  // namespace lc::icon
