// soundgen: synthesises the game's music and sound effects into WAV files.
//   soundgen OUT_DIR [--tables CSV_DIR]
// With --tables, every audio resource named in the sound tables must be one
// that soundgen makes; otherwise it reports the missing names and fails.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio_wav.h"
#include "sounds.h"

namespace fs = std::filesystem;

namespace {

// The audio resources ("File" column) of one sound table: three header lines, then rows.
bool TableFiles(const fs::path& csv, std::vector<std::string>& files, std::string& error) {
    std::ifstream in(csv, std::ios::binary);
    if (!in) {
        error = "cannot read " + csv.string();
        return false;
    }
    std::string line;
    int column = -1, lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::stringstream ss(line);
        for (std::string cell; std::getline(ss, cell, ',');) cells.push_back(cell);
        if (lineNo == 1)
            for (size_t i = 0; i < cells.size(); ++i)
                if (cells[i] == "File") column = static_cast<int>(i);
        if (lineNo <= 3 || cells.empty()) continue;
        if (column < 0 || static_cast<size_t>(column) >= cells.size()) {
            error = csv.string() + ":" + std::to_string(lineNo) + ": no File column";
            return false;
        }
        files.push_back(cells[static_cast<size_t>(column)]);
    }
    return true;
}

// Every sample finite, the peak within range, and a one-shot starting and ending in silence.
bool Check(const soundgen::Sound& s, std::string& error) {
    const auto& v = s.buffer.samples();
    for (float x : v)
        if (!std::isfinite(x) || std::fabs(x) > 1.0f) {
            error = s.name + ": a sample is out of range";
            return false;
        }
    if (!s.buffer.loops() && (std::fabs(v.front()) > 1e-3f || std::fabs(v.back()) > 1e-3f)) {
        error = s.name + ": does not start and end in silence";
        return false;
    }
    return true;
}

bool Write(const soundgen::Sound& s, const fs::path& dir, std::string& error) {
    lc::AudioClip clip;
    clip.sampleRate = soundgen::kRate;
    clip.channels = 1;
    clip.samples = soundgen::ToPcm(s.buffer.samples());
    const fs::path target = dir / (s.name + ".wav"), tmp = dir / (s.name + ".wav.tmp");
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << lc::EncodeWav(clip);
        if (!out.flush()) {
            error = "cannot write " + tmp.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, target, ec);
    if (ec) error = "cannot write " + target.string() + ": " + ec.message();
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--tables")) {
        std::fprintf(stderr, "usage: soundgen OUT_DIR [--tables CSV_DIR]\n");
        return 2;
    }
    const fs::path out = argv[1];
    std::vector<soundgen::Sound> sounds = soundgen::MakeMusic();
    for (auto& e : soundgen::MakeEffects()) sounds.push_back(std::move(e));

    std::string error;
    if (argc == 4) {
        std::set<std::string> made;
        for (const auto& s : sounds) made.insert("Sound/" + s.name);
        std::vector<std::string> files;
        for (const char* table : {"BGMSoundTable.csv", "EffectSoundTable.csv"})
            if (!TableFiles(fs::path(argv[3]) / table, files, error)) {
                std::fprintf(stderr, "soundgen: %s\n", error.c_str());
                return 1;
            }
        int missing = 0;
        for (const std::string& f : files)
            if (!made.count(f)) {
                std::fprintf(stderr, "soundgen: the sound tables name \"%s\", which soundgen does not make\n", f.c_str());
                ++missing;
            }
        if (missing) return 1;
    }

    std::error_code ec;
    fs::create_directories(out, ec);
    for (const auto& s : sounds)
        if (!Check(s, error) || !Write(s, out, error)) {
            std::fprintf(stderr, "soundgen: %s\n", error.c_str());
            return 1;
        }
    std::printf("soundgen: %zu sounds written to %s\n", sounds.size(), out.string().c_str());
    return 0;
}
