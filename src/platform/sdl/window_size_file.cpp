#include "platform/sdl/window_size_file.h"

#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/paths.h"

namespace lc {

std::filesystem::path WindowSizeFile() { return UserStateDir() / "window.ini"; }

bool LoadWindowSize(const std::filesystem::path& file, int& width, int& height) {
    std::ifstream in(file);
    if (!in) return false;
    int w = 0, h = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key;
        int value = 0;
        if (!std::getline(fields, key, '=') || !(fields >> value)) continue;
        if (key == "width") w = value;
        if (key == "height") h = value;
    }
    if (w < kMinWindowSide || h < kMinWindowSide || w > kMaxWindowSide || h > kMaxWindowSide) return false;
    width = w;
    height = h;
    return true;
}

bool SaveWindowSize(const std::filesystem::path& file, int width, int height) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path tmp = file.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << "width=" << width << "\nheight=" << height << "\n";
        if (!out.flush()) return false;
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) std::filesystem::remove(tmp, ec);
    return !ec;
}

}  // namespace lc
