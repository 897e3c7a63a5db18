#pragma once
// Pictures in the data folder: "<path>.png" under Resources::DataDir() loads as
// the sprite named `path` (the game's own screenshots, made at build time).

#include <cstdint>
#include <string>
#include <vector>

namespace lc {

// Decodes a PNG file into RGBA bytes, row 0 at the top; false with a reason.
bool ReadPngFile(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height, std::string& error);
// Lets SpriteAssets load "<path>.png" from the data folder. Installing it again
// replaces the earlier one.
void InstallPngSpriteLoader();

}  // namespace lc
