/*
 * Fills one StageSolve record step by step: LoadStage yields a map, then SolveMap names its tools,
 * runs the search, derives the stars, writes the script and, when asked, replays it. A step that
 * fails or stops early returns the record as it stands, with the later fields at their defaults,
 * so read `error` and `search.abandoned` before the rest. ToJson and FromJson turn the same record
 * into text and back through matching keys; a key read by FromJson but not written by ToJson makes
 * the reading fail.
 */
#include "StageSolve.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "SolutionReplay.h"
#include "linemap/authoring/StageCompiler.h"
#include "linemap/authoring/StageNames.h"
#include "linemap/authoring/StageSource.h"
#include "platform/world.h"

namespace lc::solver {

namespace {

// Entry 0 of `percent` is skipped because the player's figure comes from `player`. With player 62
// and percent {62, 30, 8} the text is "62 % against 30, 8 %"; with a single entry it is just "62
// %".
std::string Outcome(const Evaluation& e) {
    std::ostringstream out;
    out << e.player << " %";
    if (e.percent.size() > 1) {
        out << " against";
        for (size_t i = 1; i < e.percent.size(); ++i) out << (i > 1 ? "," : "") << " " << e.percent[i];
        out << " %";
    }
    return out.str();
}

// Needs `name` and `search` filled in, so SolveMap calls it only after a search that found
// something. The settings come from `search.used` rather than from the options, so the spacings
// named are the widened ones the search really worked with.
std::vector<std::string> ScriptComment(const StageSolve& s, const SearchOptions& options) {
    std::vector<std::string> lines;
    lines.push_back(s.name + ": the best application tools/solver found, " + Outcome(s.search.bestEval) +
                    " (margin " + std::to_string(s.search.bestEval.margin()) + ").");
    lines.push_back(std::to_string(s.search.winning) + " of " + std::to_string(s.search.tried) +
                    " applications tried win; " + DescribeSettings(s.search.used, options.beamWidth) + ".");
    return lines;
}

// The keys must match those of EvalFrom; note that `rawPlayer` travels as "raw".
nlohmann::json EvalJson(const Evaluation& e) {
    return {{"valid", e.valid}, {"win", e.win},       {"stars", e.stars},       {"player", e.player},
            {"bestOther", e.bestOther}, {"raw", e.rawPlayer}, {"dots", e.dots}, {"percent", e.percent}};
}

// `at` throws on a missing key and `get` on a wrong type; FromJson catches both, so this must be
// called inside its try block.
Evaluation EvalFrom(const nlohmann::json& j) {
    Evaluation e;
    e.valid = j.at("valid").get<bool>();
    e.win = j.at("win").get<bool>();
    e.stars = j.at("stars").get<int>();
    e.player = j.at("player").get<int>();
    e.bestOther = j.at("bestOther").get<int>();
    e.rawPlayer = j.at("raw").get<float>();
    e.dots = j.at("dots").get<int>();
    e.percent = j.at("percent").get<std::vector<int>>();
    return e;
}

}  // namespace

std::string DescribeSettings(const Resolution& r, int beamWidth) {
    char text[200];
    // snprintf stops at the buffer's size, so very large numbers shorten the line instead of
    // running past the end.
    std::snprintf(text, sizeof text,
                  "candidates every %.2f units for put in, %.2f for cut, %.2f for join ends (%.2f-%.2f long), beam %d",
                  static_cast<double>(r.putInStep), static_cast<double>(r.cutStep), static_cast<double>(r.joinStep),
                  static_cast<double>(r.joinMinLength), static_cast<double>(r.joinMaxLength), beamWidth);
    return text;
}

bool LoadStage(const std::filesystem::path& path, MapFileData& map, std::string& error) {
    // The comparison is exact, so only ".map" in lower case is read as a compiled map; any other
    // extension is parsed as stage source.
    if (path.extension() == ".map") return MapFile::Read(path, map, error);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot read the stage source";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    StageSource source;
    if (!ParseStageSource(text.str(), path.string(), source, error)) return false;
    StageCompileResult compiled = CompileStage(source);
    // Done before the result is looked at, so that a failed compile resets the world just as a
    // good one does.
    World::Reset();
    if (!compiled.ok()) {
        // Only the first problem is reported; this relies on a failed compile listing at least
        // one.
        error = FormatProblem(source.name, compiled.problems.front());
        return false;
    }
    // On the source path `map` is written only here, so a failure leaves the caller's map as it
    // was.
    map = std::move(compiled.map);
    return true;
}

StageSolve SolveMap(const MapFileData& map, const SolveOptions& options) {
    StageSolve s;
    s.name = map.name;
    for (eActing kind : map.eActingList) s.tools.emplace_back(ActingKindName(kind));
    {
        // The world gets its own copy of the map, as `map` is still needed unchanged for the
        // replay. The enclosing block destroys the world before the replay begins.
        SolverWorld world(std::make_shared<MapFileData>(map), options.dataDir.string());
        if (!world.ok()) {
            s.error = world.error();
            return s;
        }
        s.search = SearchStage(world, options.search);
    }
    // An abandoned search is no error: `error` stays empty, and no stars or script are made.
    if (s.search.abandoned) return s;
    if (!s.search.found) {
        s.error = "no application of the tools could be played";
        return s;
    }
    s.stars = StarsFrom(s.search);
    s.script = SolutionScript(s.search.best, ScriptComment(s, options.search));
    if (!options.replay) return s;
    // The replay works on a copy because its thresholds may be replaced, while the caller's map is
    // const.
    MapFileData played = map;
    Evaluation expected = s.search.bestEval;
    if (options.starsFromSearch) {
        played.StarPercentList = {s.stars.one, s.stars.two, s.stars.three};
        expected.stars = -1;  // the search played the old thresholds
    }
    const ReplayCheck check = ReplaySolution(played, s.script, options.dataDir,
                                             static_cast<int>(s.search.best.size()), expected);
    s.replayed = true;
    s.replayStars = check.stars;
    if (!check.agreed) s.replayDisagrees = check.why;
    return s;
}

Evaluation PlayUntouched(const MapFileData& map, const std::filesystem::path& dataDir, std::string& error) {
    SolverWorld world(std::make_shared<MapFileData>(map), dataDir.string());
    if (!world.ok()) {
        error = world.error();
        return {};
    }
    // An empty tool list plays the dots alone. `error` is written only on failure, where the
    // result is a default Evaluation.
    return world.Evaluate({});
}

StageSolve SolveFile(const std::filesystem::path& path, const SolveOptions& options) {
    MapFileData map;
    StageSolve s;
    if (!LoadStage(path, map, s.error)) {
        // With no map loaded there is no stage name, so the file's stem stands in:
        // "maps/a12.stage" reports as "a12".
        s.name = path.stem().string();
        return s;
    }
    return SolveMap(map, options);
}

std::string ToJson(const StageSolve& s) {
    nlohmann::json j;
    j["name"] = s.name;
    j["error"] = s.error;
    j["tools"] = s.tools;
    const SearchResult& r = s.search;
    nlohmann::json best = nlohmann::json::array();
    for (const ToolUse& use : r.best) best.push_back({{"kind", ActingKindName(use.kind)}, {"command", use.command}});
    // `search.used` is not carried over; its figures survive only as text in the script's comment.
    j["search"] = {{"found", r.found},       {"best", best},           {"bestEval", EvalJson(r.bestEval)},
                   {"untouched", EvalJson(r.untouched)}, {"tried", r.tried}, {"winning", r.winning},
                   {"medianWinning", r.medianWinning},   {"evaluations", r.evaluations}, {"seconds", r.seconds},
                   {"abandoned", r.abandoned}};
    j["stars"] = {s.stars.one, s.stars.two, s.stars.three};
    j["script"] = s.script;
    j["replayed"] = s.replayed;
    j["replayStars"] = s.replayStars;
    j["replayDisagrees"] = s.replayDisagrees;
    return j.dump();
}

bool FromJson(const std::string& text, StageSolve& s) {
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return false;
    try {
        // Fields are stored as they are read, so after a false return `s` may be half filled and
        // should be dropped.
        s.name = j.at("name").get<std::string>();
        s.error = j.at("error").get<std::string>();
        s.tools = j.at("tools").get<std::vector<std::string>>();
        const nlohmann::json& r = j.at("search");
        s.search.found = r.at("found").get<bool>();
        s.search.best.clear();
        // A tool name that ActingFromName does not know becomes Put_In rather than failing the
        // read.
        for (const nlohmann::json& use : r.at("best"))
            s.search.best.push_back(
                {ActingFromName(use.at("kind").get<std::string>()).value_or(eActing::Put_In), use.at("command").get<std::string>()});
        s.search.bestEval = EvalFrom(r.at("bestEval"));
        s.search.untouched = EvalFrom(r.at("untouched"));
        s.search.tried = r.at("tried").get<int>();
        s.search.winning = r.at("winning").get<int>();
        s.search.medianWinning = r.at("medianWinning").get<int>();
        s.search.evaluations = r.at("evaluations").get<long long>();
        s.search.seconds = r.at("seconds").get<double>();
        s.search.abandoned = r.at("abandoned").get<bool>();
        const std::vector<int> stars = j.at("stars").get<std::vector<int>>();
        // Checked before indexing: the three entries are one, two and three stars, in the order
        // ToJson writes them.
        if (stars.size() != 3) return false;
        s.stars = {stars[0], stars[1], stars[2]};
        s.script = j.at("script").get<std::string>();
        s.replayed = j.at("replayed").get<bool>();
        s.replayStars = j.at("replayStars").get<int>();
        s.replayDisagrees = j.at("replayDisagrees").get<std::string>();
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    return true;
}

}  // namespace lc::solver
