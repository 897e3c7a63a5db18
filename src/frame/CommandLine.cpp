#include "frame/CommandLine.h"

#include <charconv>

#include "gamedata/LanguageCode.h"

namespace lc {
namespace {

bool ToInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
bool ToFloat(const std::string& s, float& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
bool ToSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    return ToInt(s.substr(0, x), w) && ToInt(s.substr(x + 1), h) && w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

}  // namespace

bool ParseStageRef(const std::string& text, bool& normal, int& index) {
    auto colon = text.find(':');
    if (colon == std::string::npos) return false;
    std::string kind = text.substr(0, colon);
    if (kind == "Normal") normal = true;
    else if (kind == "Challenge") normal = false;
    else return false;
    return ToInt(text.substr(colon + 1), index) && index >= 0;
}

std::string CommandLineHelp() {
    return "usage: lineclaim [options]\n"
           "  (no mode)                  play in a window\n"
           "  --headless                 play without a window from a script; prints the result\n"
           "      --from-start           the whole game from the logo: lobby and any number of stages\n"
           "      --stage TYPE:INDEX     Normal:0 .. / Challenge:0 .. (with --from-start: entered from the lobby)\n"
           "      --map FILE             play a compiled map file directly\n"
           "      --script FILE          timed inputs (see docs/headless.md)\n"
           "      --json                 print the result as one JSON object\n"
           "      --time-limit SECONDS   give up after this much game time (default 300)\n"
           "  --screenshot OUT.png       render one frame offscreen and write it\n"
           "      [--from-start] [--stage …] [--script FILE] [--at SECONDS] [--size WxH]\n"
           "  --update-content URL       fetch the content packages the manifest at URL lists\n"
           "      --yes                  download without asking\n"
           "  --data-dir DIR             where the game's data folder is\n"
           "  --save-dir DIR             where progress is kept\n"
           "  --cloud-dir DIR            the folder that stands for the cloud save (see docs/game-service.md)\n"
           "  --lang CODE                language (ko, en, ja, zh_CN, zh_TW, de, fr, es, pt, ru, it, id, th, tr, ar)\n"
           "  --seed N                   seed of the random source\n"
           "  --windowed WxH | --fullscreen\n"
           "  --renderer gpu|software|auto  how the window draws (auto: software where OpenGL is a software rasterizer)\n"
           "  --help, --version\n"
           "files:\n"
           "  progress                   $XDG_DATA_HOME/lineclaim (default ~/.local/share/lineclaim)\n"
           "  window size, event log     $XDG_STATE_HOME/lineclaim (default ~/.local/state/lineclaim)\n"
           "  downloaded content         $XDG_CACHE_HOME/lineclaim (default ~/.cache/lineclaim)\n"
           "  with --save-dir DIR        all three in DIR (downloaded content in DIR/cache)\n"
           "  cloud save                 cloud/ in the progress folder, or --cloud-dir DIR\n"
           "  game data                  next to the executable or in <prefix>/share/lineclaim/data\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult r;
    CommandLine& o = r.options;
    auto need = [&](size_t& i, const std::string& flag, std::string& out) {
        if (i + 1 >= args.size()) {
            r.error = flag + " needs a value";
            return false;
        }
        out = args[++i];
        return true;
    };
    for (size_t i = 0; i < args.size() && r.ok(); ++i) {
        const std::string& a = args[i];
        std::string v;
        if (a == "--help" || a == "-h") o.mode = CommandLine::Mode::Help;
        else if (a == "--version") o.mode = CommandLine::Mode::Version;
        else if (a == "--headless") o.mode = CommandLine::Mode::Headless;
        else if (a == "--json") o.json = true;
        else if (a == "--from-start") o.fromStart = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--renderer") {
            if (need(i, a, o.renderer) && o.renderer != "gpu" && o.renderer != "software" && o.renderer != "auto")
                r.error = "--renderer wants gpu, software or auto, not '" + o.renderer + "'";
        }
        else if (a == "--update-content") { if (need(i, a, o.contentUrl)) o.mode = CommandLine::Mode::UpdateContent; }
        else if (a == "--yes") o.yes = true;
        else if (a == "--screenshot") { if (need(i, a, o.screenshotOut)) o.mode = CommandLine::Mode::Screenshot; }
        else if (a == "--stage") {
            if (need(i, a, o.stage)) {
                bool normal;
                int idx;
                if (!ParseStageRef(o.stage, normal, idx)) r.error = "--stage wants TYPE:INDEX such as Normal:3, not '" + o.stage + "'";
            }
        }
        else if (a == "--map") need(i, a, o.mapFile);
        else if (a == "--script") need(i, a, o.scriptFile);
        else if (a == "--data-dir") need(i, a, o.dataDir);
        else if (a == "--save-dir") need(i, a, o.saveDir);
        else if (a == "--cloud-dir") need(i, a, o.cloudDir);
        else if (a == "--lang") {
            // Checked here, before any device or data is opened.
            ELanguage language;
            if (need(i, a, o.lang) && !ParseLanguageCode(o.lang, language))
                r.error = "--lang: " + UnknownLanguageMessage(o.lang);
        }
        else if (a == "--at") { if (need(i, a, v) && (!ToFloat(v, o.atSeconds) || o.atSeconds < 0)) r.error = "--at wants seconds, not '" + v + "'"; }
        else if (a == "--time-limit") { if (need(i, a, v) && (!ToFloat(v, o.timeLimit) || o.timeLimit <= 0)) r.error = "--time-limit wants seconds, not '" + v + "'"; }
        else if (a == "--size" || a == "--windowed") { if (need(i, a, v) && !ToSize(v, o.width, o.height)) r.error = a + " wants WIDTHxHEIGHT, not '" + v + "'"; }
        else if (a == "--seed") {
            if (need(i, a, v)) {
                unsigned long long s = 0;
                auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
                if (ec != std::errc() || p != v.data() + v.size()) r.error = "--seed wants a number, not '" + v + "'";
                else o.seed = s;
            }
        }
        else r.error = "unknown option '" + a + "' (see --help)";
    }
    if (!r.ok()) return r;
    if (o.yes && o.mode != CommandLine::Mode::UpdateContent) r.error = "--yes goes with --update-content";
    if (o.mode == CommandLine::Mode::Headless) {
        if (o.scriptFile.empty()) r.error = "--headless needs --script FILE";
        else if (!o.fromStart && o.stage.empty() == o.mapFile.empty())
            r.error = "--headless needs exactly one of --stage or --map, or --from-start";
    }
    if (r.ok() && o.fromStart && !o.mapFile.empty()) r.error = "--from-start plays the game's own stages; --map cannot go with it";
    return r;
}

}  // namespace lc
