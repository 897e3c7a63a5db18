#pragma once
// A square grid stage for the scaling benchmarks: `side` horizontal and as many
// vertical open lines about 1.06 apart, so that the line points grow with the
// square of the side (60 gives some 127,000). A player's source and three
// opponents sit near the corners; the one tool puts a source in at the middle.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "linemap/authoring/StagecCli.h"

namespace lc::bench {

struct GridStage {
    int side = 0;
    float half = 0, spacing = 0;
    // Centre of the k-th horizontal line (y) and, shifted a little, of the k-th vertical one (x),
    // so that no crossing falls on a quad edge of the mesh.
    float Row(int k) const { return -half + 0.3f + spacing * static_cast<float>(k) + 0.013f; }
    float Column(int k) const { return Row(k) + 0.007f; }
    // Halfway between two columns on a row: on the line, away from every crossing.
    float Between(int k) const { return (Column(k) + Column(k + 1)) * 0.5f; }
};

inline GridStage MakeGridStage(int side) {
    GridStage g;
    g.side = side;
    const float length = 1.06f * static_cast<float>(side);
    g.half = length * 0.5f;
    g.spacing = (length - 0.6f) / static_cast<float>(side - 1);
    return g;
}

inline std::string GridStageName(int side) { return "Bench_Grid_" + std::to_string(side); }

// The stage source, as an author would write it.
inline std::string GridStageText(const GridStage& g) {
    std::ostringstream s;
    auto point = [&s](float x, float y) {
        char text[64];
        std::snprintf(text, sizeof text, "[%.4f, %.4f]", static_cast<double>(x), static_cast<double>(y));
        s << text;
    };
    s << "name = \"" << GridStageName(g.side) << "\"\nstars = [20, 40, 60]\ntools = [\"Put_In\"]\n";
    const float end = g.half + 0.1f;
    for (int k = 0; k < g.side; ++k) {
        s << "\n[[line]]\npoints = [";
        point(-end, g.Row(k));
        s << ", ";
        point(end, g.Row(k));
        s << "]\n\n[[line]]\npoints = [";
        point(g.Column(k), -end);
        s << ", ";
        point(g.Column(k), end);
        s << "]\n";
    }
    struct Source {
        const char* type;
        const char* color;
        int column, row;
    };
    const int last = g.side - 2;
    const Source sources[] = {{"Me", nullptr, 0, 0},
                              {"Other", "Enemy_Red_01", last, 0},
                              {"Other", "Enemy_Cyan_01", 0, g.side - 1},
                              {"Other", "Enemy_Purple_01", last, g.side - 1}};
    for (const Source& src : sources) {
        s << "\n[[actor]]\ntype = \"" << src.type << "\"\n";
        if (src.color) s << "color = \"" << src.color << "\"\n";
        s << "at = ";
        point(g.Between(src.column), g.Row(src.row));
        s << "\n";
    }
    return s.str();
}

// The player's input: a source put in at the middle, then play to the end.
inline std::string GridStageScript(const GridStage& g) {
    char tap[96];
    std::snprintf(tap, sizeof tap, "tap %.4f %.4f\n", static_cast<double>(g.Between(g.side / 2)),
                  static_cast<double>(g.Row(g.side / 2)));
    return std::string("wait 0.5\n") + tap + "until-end\n";
}

// Writes the source into `dir` and compiles it with stagec into dir/maps;
// returns the map file, or an empty path with stagec's messages in `error`.
inline std::filesystem::path CompileGridStage(const GridStage& g, const std::filesystem::path& dir, std::string& error) {
    const std::filesystem::path source = dir / (GridStageName(g.side) + ".stage");
    const std::filesystem::path map = dir / "maps" / (GridStageName(g.side) + ".map");
    std::filesystem::create_directories(map.parent_path());
    std::ofstream(source, std::ios::binary) << GridStageText(g);
    std::ostringstream out, err;
    if (RunStagec({source.string(), "-o", map.string()}, out, err) != 0) {
        error = err.str();
        return {};
    }
    return map;
}

}  // namespace lc::bench
