#pragma once
// Reads a PNG picture (a saved screenshot, a kept picture of a test) as RGBA
// bytes, row 0 at the top.

#include <cstdint>
#include <string>
#include <vector>

namespace lc {

bool ReadPngRgba(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height, std::string& error);

}  // namespace lc
