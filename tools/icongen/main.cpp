// icongen: draws the game's icon in the hicolor theme's sizes with the game's
// own offscreen renderer, and writes the same picture as SVG.
//
//   icongen OUT_DIR NAME SIDE...   ->  OUT_DIR/<SIDE>x<SIDE>/apps/NAME.png for each SIDE,
//                                      OUT_DIR/scalable/apps/NAME.svg

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "icon_art.h"
#include "icon_png.h"

namespace {

constexpr int kMaxSide = 1024;

bool WriteText(const std::filesystem::path& out, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(out.parent_path(), ec);
    const std::filesystem::path partial = out.string() + ".part";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file.flush()) {
            std::filesystem::remove(partial, ec);
            return false;
        }
    }
    std::filesystem::rename(partial, out, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: icongen OUT_DIR NAME SIDE...\n");
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    const std::string name = argv[2];
    const lc::icon::Art art = lc::icon::LineclaimIcon();
    for (int i = 3; i < argc; ++i) {
        char* end = nullptr;
        const long parsed = std::strtol(argv[i], &end, 10);
        if (*end != '\0' || parsed < 1 || parsed > kMaxSide) {
            std::fprintf(stderr, "icongen: '%s' is not a side from 1 to %d\n", argv[i], kMaxSide);
            return 2;
        }
        const int side = static_cast<int>(parsed);
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        std::string error;
        if (!lc::icon::WritePng(art, side, outDir / size / "apps" / (name + ".png"), error)) {
            std::fprintf(stderr, "icongen: %s\n", error.c_str());
            return 1;
        }
    }
    const std::filesystem::path svg = outDir / "scalable" / "apps" / (name + ".svg");
    if (!WriteText(svg, lc::icon::ToSvg(art, 512))) {
        std::fprintf(stderr, "icongen: cannot write %s\n", svg.string().c_str());
        return 1;
    }
    return 0;
}
