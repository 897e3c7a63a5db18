#include "platform/sdl/window_size_file.h"

#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/paths.h"

namespace lc {
namespace {

constexpr const char* kGlRendererKey = "gl_renderer";

using Lines = std::vector<std::pair<std::string, std::string>>;  // key, value, in the file's order

Lines ReadLines(const std::filesystem::path& file) {
    Lines lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        lines.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return lines;
}

void Set(Lines& lines, const std::string& key, const std::string& value) {
    for (auto& [k, v] : lines)
        if (k == key) {
            v = value;
            return;
        }
    lines.emplace_back(key, value);
}

// Written to a temporary file and moved into place.
bool WriteLines(const std::filesystem::path& file, const Lines& lines) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path tmp = file.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        for (const auto& [k, v] : lines) out << k << '=' << v << '\n';
        if (!out.flush()) return false;
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) std::filesystem::remove(tmp, ec);
    return !ec;
}

}  // namespace

std::filesystem::path WindowSizeFile() { return UserStateDir() / "window.ini"; }

bool LoadWindowSize(const std::filesystem::path& file, int& width, int& height) {
    int w = 0, h = 0;
    for (const auto& [key, text] : ReadLines(file)) {
        std::istringstream fields(text);
        int value = 0;
        if (!(fields >> value)) continue;
        if (key == "width") w = value;
        if (key == "height") h = value;
    }
    if (w < kMinWindowSide || h < kMinWindowSide || w > kMaxWindowSide || h > kMaxWindowSide) return false;
    width = w;
    height = h;
    return true;
}

bool SaveWindowSize(const std::filesystem::path& file, int width, int height) {
    Lines lines = ReadLines(file);
    Set(lines, "width", std::to_string(width));
    Set(lines, "height", std::to_string(height));
    return WriteLines(file, lines);
}

bool LoadGlRenderer(const std::filesystem::path& file, std::string& glRenderer) {
    for (const auto& [key, value] : ReadLines(file))
        if (key == kGlRendererKey) {
            glRenderer = value;
            return true;
        }
    return false;
}

bool SaveGlRenderer(const std::filesystem::path& file, const std::string& glRenderer) {
    Lines lines = ReadLines(file);
    // One line: a line break in the string would start a key of its own.
    std::string value = glRenderer;
    for (char& c : value)
        if (c == '\n' || c == '\r') c = ' ';
    Set(lines, kGlRendererKey, value);
    return WriteLines(file, lines);
}

}  // namespace lc
