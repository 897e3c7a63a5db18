#include "SlotGenerator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "SolutionReplay.h"
#include "linemap/authoring/StageCheck.h"
#include "linemap/authoring/StageCompiler.h"
#include "platform/world.h"

namespace lc::stagegen {

namespace {

constexpr int kAttemptsPerWidening = 30;
constexpr int kMaxAttempts = 3 * kAttemptsPerWidening;

bool InBand(const solver::SearchResult& r, const Band& band) {
    return r.tried > 0 && r.share() >= band.shareLo && r.share() <= band.shareHi;
}

// Whether the applications drawn so far still leave the band within reach
// (two and a half standard errors of the share measured).
bool BandInReach(int tried, int winning, const Band& band) {
    if (tried < 25) return true;
    const double p = static_cast<double>(winning) / tried;
    const double spread = 2.5 * std::sqrt(std::max(p * (1.0 - p), 0.05) / tried);
    return p - spread <= band.shareHi && p + spread >= band.shareLo;
}

bool Compile(const std::string& name, const StageSource& drafted, StageSource& source, MapFileData& map) {
    std::string error;
    if (!ParseStageSource(WriteStageSource(drafted, {}), name, source, error)) return false;
    StageCompileResult compiled = CompileStage(source);
    World::Reset();
    if (!compiled.ok()) return false;
    map = std::move(compiled.map);
    return true;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void TakeFigures(const solver::StageSolve& solve, Figures& f) {
    f.tools = solve.tools;
    f.best = solve.search.bestEval.player;
    f.margin = solve.search.bestEval.margin();
    f.tried = solve.search.tried;
    f.winning = solve.search.winning;
    f.median = solve.search.medianWinning;
    f.evaluations = solve.search.evaluations;
}

std::string Percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f", 100.0 * share);
    return text;
}

std::vector<std::string> SourceComment(const Slot& slot, int attempt, const Draft& draft,
                                       const solver::StageSolve& solve) {
    const solver::Evaluation& best = solve.search.bestEval;
    std::vector<std::string> lines;
    lines.push_back("Made by tools/stagegen for " + std::string(ModeName(slot.mode)) + " " +
                    (slot.mode == Mode::Normal ? "group " : "level ") + std::to_string(slot.level) + ": a " +
                    slot.family + " layout " + std::string(VariantName(draft.variant)) + ", seed " +
                    std::to_string(slot.seed) + ", attempt " + std::to_string(attempt) + ".");
    lines.push_back("Best found " + std::to_string(best.player) + " % (margin " + std::to_string(best.margin()) +
                    "); " + std::to_string(solve.search.winning) + " of " + std::to_string(solve.search.tried) +
                    " applications tried win (" + Percent(solve.search.share()) + " %).");
    return lines;
}

using Rejections = std::map<std::string, int>;

std::string Describe(const Rejections& r) {
    std::string text;
    for (const auto& [why, count] : r) text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + why;
    return text;
}

// One attempt of a generated slot; true when its stage is kept, else counts why not.
bool TryAttempt(const Slot& slot, int attempt, const GenerateOptions& options, SlotOutcome& out, Rejections& no) {
    GenRandom random(MixSeed(slot.seed, static_cast<uint64_t>(attempt)));
    const DraftRules rules = RulesFor(slot, random);
    Draft draft = MakeDraft(rules, random);
    if (!draft.error.empty()) return ++no["without room for the sources"], false;
    // What is compiled is what the written source says.
    StageSource source;
    MapFileData map;
    if (!Compile(slot.name, draft.source, source, map)) return ++no["not compiled as drawn"], false;
    // A player who wins untouched trades places with the strongest opponent.
    std::string error;
    const solver::Evaluation untouched = solver::PlayUntouched(map, options.dataDir, error);
    if (untouched.win) {
        if (!SwapWithStrongest(draft.source, untouched.percent)) return ++no["won without tools"], false;
        if (!Compile(slot.name, draft.source, source, map)) return ++no["not compiled as drawn"], false;
    }

    const Band band = BandFor(slot, source.tools, attempt / kAttemptsPerWidening);
    solver::SolveOptions solve;
    solve.dataDir = options.dataDir;
    solve.search = options.search;
    solve.starsFromSearch = true;
    solve.search.keepDrawing = [band](const solver::Evaluation& e, int tried, int winning) {
        return !e.win && BandInReach(tried, winning, band);
    };
    solve.search.worthSearching = [band](const solver::SearchResult& r) {
        return !r.untouched.win && r.winning > 0 && InBand(r, band);
    };
    solver::StageSolve s = solver::SolveMap(map, solve);
    if (!s.error.empty() || (!s.search.found && !s.search.abandoned)) return ++no["not playable"], false;
    if (s.search.untouched.win) return ++no["won without tools"], false;
    if (s.search.winning == 0) return ++no["won by no application tried"], false;
    if (!InBand(s.search, band)) return ++no[s.search.share() < band.shareLo ? "too hard" : "too easy"], false;
    const solver::Evaluation& best = s.search.bestEval;
    if (!best.win) return ++no["not won by the solver"], false;
    if (best.margin() < band.marginMin) return ++no["won too narrowly"], false;
    if (best.margin() > band.marginMax) return ++no["won too widely"], false;
    if (!s.replayDisagrees.empty()) {
        // The solver's proof failed, a fault of the solver or of the machine
        // (a map it could not write), never of the stage: trying the next
        // attempt would quietly make another stage than the seed gives.
        out.error = "attempt " + std::to_string(attempt) +
                    ": the headless replay DISAGREES with the search: " + s.replayDisagrees;
        return false;
    }
    if (s.replayStars != 3) return ++no["solution short of three stars"], false;

    source.stars = {s.stars.one, s.stars.two, s.stars.three};
    out.source = WriteStageSource(source, SourceComment(slot, attempt, draft, s));
    out.script = s.script;
    out.slot.attempt = attempt;
    TakeFigures(s, out.slot.figures);
    out.slot.figures.stars[0] = s.stars.one;
    out.slot.figures.stars[1] = s.stars.two;
    out.slot.figures.stars[2] = s.stars.three;
    out.slot.figures.solutionPercent = best.player;
    out.slot.figures.solutionStars = s.replayStars;
    out.solve = std::move(s);
    return true;
}

void MeasureHandMade(const Slot& slot, const GenerateOptions& options, SlotOutcome& out) {
    MapFileData map;
    const std::filesystem::path sourceFile = options.sourceRoot / "data" / "stages" / (slot.name + ".stage");
    if (!solver::LoadStage(sourceFile, map, out.error)) return;
    solver::SolveOptions solve;
    solve.dataDir = options.dataDir;
    solve.search = options.search;
    solve.replay = false;
    out.solve = solver::SolveMap(map, solve);
    if (!out.solve.error.empty()) {
        out.error = out.solve.error;
        return;
    }
    TakeFigures(out.solve, out.slot.figures);
    for (int k = 0; k < 3; ++k) out.slot.figures.stars[k] = map.StarPercentList.size() == 3 ? map.StarPercentList[static_cast<size_t>(k)] : 0;
    // The committed solution, as the tests play it.
    const std::filesystem::path scriptFile = options.sourceRoot / "tests" / "solutions" / (slot.name + ".script");
    const HeadlessReport report = solver::PlayOnMap(map, ReadText(scriptFile), options.dataDir);
    if (report.status != HeadlessReport::Status::Finished || !report.win || report.percent.empty()) {
        out.error = "its solution " + scriptFile.string() + " does not win: " + HeadlessReportJson(report);
        return;
    }
    out.slot.figures.solutionPercent = report.percent.front().value;
    out.slot.figures.solutionStars = report.stars;
}

}  // namespace

SlotOutcome GenerateSlot(const Slot& slot, const GenerateOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    SlotOutcome out;
    out.slot = slot;
    if (slot.hand()) {
        out.attempts = 1;
        MeasureHandMade(slot, options, out);
    } else {
        const int first = options.fresh || slot.attempt < 0 ? 0 : slot.attempt;
        bool kept = false;
        Rejections no;
        for (int attempt = first; attempt < kMaxAttempts && !kept && out.error.empty(); ++attempt) {
            ++out.attempts;
            kept = TryAttempt(slot, attempt, options, out, no);
        }
        out.rejected = Describe(no);
        if (!kept && out.error.empty()) out.error = "no attempt of its seed gave a stage in its band";
    }
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return out;
}

std::string ToJson(const SlotOutcome& o) {
    const Figures& f = o.slot.figures;
    nlohmann::json j;
    j["attempt"] = o.slot.attempt;
    j["figures"] = {{"tools", f.tools},       {"best", f.best},     {"margin", f.margin},
                    {"tried", f.tried},       {"winning", f.winning}, {"median", f.median},
                    {"stars", {f.stars[0], f.stars[1], f.stars[2]}}, {"solutionPercent", f.solutionPercent},
                    {"solutionStars", f.solutionStars}, {"evaluations", f.evaluations}};
    j["source"] = o.source;
    j["script"] = o.script;
    j["solve"] = solver::ToJson(o.solve);
    j["attempts"] = o.attempts;
    j["rejected"] = o.rejected;
    j["seconds"] = o.seconds;
    j["error"] = o.error;
    return j.dump();
}

bool FromJson(const std::string& text, SlotOutcome& o) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return false;
    try {
        o.slot.attempt = j.at("attempt").get<int>();
        const nlohmann::json& g = j.at("figures");
        Figures& f = o.slot.figures;
        f.tools = g.at("tools").get<std::vector<std::string>>();
        f.best = g.at("best").get<int>();
        f.margin = g.at("margin").get<int>();
        f.tried = g.at("tried").get<int>();
        f.winning = g.at("winning").get<int>();
        f.median = g.at("median").get<int>();
        const std::vector<int> stars = g.at("stars").get<std::vector<int>>();
        for (size_t k = 0; k < 3 && k < stars.size(); ++k) f.stars[k] = stars[k];
        f.solutionPercent = g.at("solutionPercent").get<int>();
        f.solutionStars = g.at("solutionStars").get<int>();
        f.evaluations = g.at("evaluations").get<long long>();
        o.source = j.at("source").get<std::string>();
        o.script = j.at("script").get<std::string>();
        if (!solver::FromJson(j.at("solve").get<std::string>(), o.solve)) return false;
        o.attempts = j.at("attempts").get<int>();
        o.rejected = j.at("rejected").get<std::string>();
        o.seconds = j.at("seconds").get<double>();
        o.error = j.at("error").get<std::string>();
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    return true;
}

}  // namespace lc::stagegen
