/*
 * Looks for the best way to apply a stage's tools, in the order the map lists them. SearchStage
 * first evaluates the untouched map, then, unless there is exactly one tool, tries complete
 * applications drawn at random to learn how many win. A beam search follows, adding one tool a
 * level and keeping the best distinct plans. Tally gathers the applications tried, and its best
 * replaces the beam's if it is better. All of this shares one SolverWorld, which each Prepare or
 * Evaluate resets, so candidates must be listed right after a Prepare.
 */
#include "StageSearch.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <set>

#include "linemap/GameMap.h"

namespace lc::solver {

namespace {

struct Node {
    std::vector<ToolUse> plan;
    Evaluation eval;
};

// Plans with the same outcome are one plan to the beam.
std::vector<int> Signature(const Evaluation& e) {
    // The raw share is cut to thousandths, so 41.2345 and 41.2349 both give 41234 and count as the
    // same outcome.
    std::vector<int> s = e.percent;
    s.push_back(e.dots);
    s.push_back(static_cast<int>(e.rawPlayer * 1000.0f));
    return s;
}

std::vector<Node> KeepBest(std::vector<Node> nodes, int width) {
    // A stable sort leaves equal plans in the order they were listed, so the same input keeps the
    // same plans.
    std::stable_sort(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) { return Better(a.eval, b.eval); });
    std::vector<Node> kept;
    std::set<std::vector<int>> seen;
    for (Node& n : nodes) {
        if (static_cast<int>(kept.size()) >= width) break;
        // Skipped duplicates take none of the width, which leaves room for plans with other
        // outcomes.
        if (!seen.insert(Signature(n.eval)).second) continue;
        kept.push_back(std::move(n));
    }
    return kept;
}

// Works on its own copy, because sorting would reorder the caller's winners. For 60, 70, 80, 90
// the index is (4 - 1) / 2 = 1, giving 70.
int Median(std::vector<int> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // The lower middle of an even count: a threshold every second winner reaches.
    return values[(n - 1) / 2];
}

// An FNV-1a hash of the name, so a stage draws the same applications on each run; std::hash
// promises no fixed value across libraries. The cast makes the result independent of whether char
// is signed.
uint64_t SeedOf(const std::string& name) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

// The applications tried, and the best of them: a random draw can beat the
// beam, and the stage's best found must be at least what a player could find.
struct Tally {
    int tried = 0;
    std::vector<int> winners;
    Node best;
    // Callers pass valid evaluations only. An empty best plan stands for "none yet".
    void Add(const std::vector<ToolUse>& plan, const Evaluation& e) {
        ++tried;
        if (e.win) winners.push_back(e.player);
        if (best.plan.empty() || Better(e, best.eval)) best = Node{plan, e};
    }
};

// Every combination of the candidate lists, in order.
void Enumerate(SolverWorld& world, const std::vector<std::vector<ToolUse>>& lists, Tally& tally) {
    // One index per list, counting like an odometer. The lists must not be empty, since element 0
    // of each is read at once.
    std::vector<size_t> at(lists.size(), 0);
    for (;;) {
        std::vector<ToolUse> plan;
        for (size_t k = 0; k < lists.size(); ++k) plan.push_back(lists[k][at[k]]);
        const Evaluation e = world.Evaluate(plan);
        if (e.valid) tally.Add(plan, e);
        // The last index moves fastest and a full one carries to its left. With lists of 2 and 3,
        // (0,2) becomes (1,0), and after (1,2) every index has wrapped, k is 0 and all six are
        // done.
        size_t k = lists.size();
        while (k > 0 && ++at[k - 1] == lists[k - 1].size()) at[--k] = 0;
        if (k == 0) return;
    }
}

// The candidates of one tool, the spacing they took noted in `used`.
std::vector<ToolUse> Candidates(SolverWorld& world, eActing kind, const SearchOptions& options, Resolution& used) {
    float step = 0.0f;
    std::vector<ToolUse> found = ListCandidates(world, kind, options.resolution, &step);
    // Put_Out also lands on joinStep here, so the test below must keep it from writing there. The
    // maximum keeps the widest spacing over all calls.
    float& widest = kind == eActing::Put_In ? used.putInStep : kind == eActing::Cut ? used.cutStep : used.joinStep;
    if (kind != eActing::Put_Out) widest = std::max(widest, step);
    return found;
}

// Complete applications drawn at random from the untouched map's candidates;
// false when keepDrawing stopped the drawing.
bool SampleApplications(SolverWorld& world, const std::vector<eActing>& tools, const SearchOptions& options,
                        const Evaluation& untouched, Tally& tally, Resolution& used) {
    auto keepGoing = [&] {
        return !options.keepDrawing ||
               options.keepDrawing(untouched, tally.tried, static_cast<int>(tally.winners.size()));
    };
    // Asked before any draw, so the caller can turn a stage down on its untouched result alone.
    if (!keepGoing()) return false;
    if (!world.Prepare({})) return true;
    std::map<eActing, std::vector<ToolUse>> byKind;
    std::vector<std::vector<ToolUse>> lists;
    // A double, because a product of counts soon outgrows an int: four lists of 300 make 8.1
    // billion.
    double combinations = 1;
    for (eActing kind : tools) {
        auto it = byKind.find(kind);
        // A tool that appears twice uses the same list, as every list here describes the untouched
        // map.
        if (it == byKind.end()) it = byKind.emplace(kind, Candidates(world, kind, options, used)).first;
        // No complete application can be drawn, but the beam may still find candidates once
        // earlier tools have changed the map, so the search is not stopped.
        if (it->second.empty()) return true;
        lists.push_back(it->second);
        combinations *= static_cast<double>(it->second.size());
    }
    if (combinations <= options.sampleSize) {
        Enumerate(world, lists, tally);
        return true;
    }
    std::mt19937_64 random(SeedOf(world.data().name));
    // Invalid draws do not count as tried, so the cap ends the loop when few are valid: a sample
    // of 200 allows at most 600 draws.
    for (int draws = 0; tally.tried < options.sampleSize && draws < 3 * options.sampleSize; ++draws) {
        std::vector<ToolUse> plan;
        for (const std::vector<ToolUse>& list : lists)
            plan.push_back(list[static_cast<size_t>(random() % list.size())]);
        const Evaluation e = world.Evaluate(plan);
        if (!e.valid) continue;
        tally.Add(plan, e);
        if (tally.tried % 25 == 0 && !keepGoing()) return false;
    }
    return true;
}

}  // namespace

// Compares by validity, win, player's share, margin and raw share, in that order, so a win at 40
// beats a loss at 48. Full equality gives false both ways, as the sort requires.
bool Better(const Evaluation& a, const Evaluation& b) {
    if (a.valid != b.valid) return a.valid;
    if (a.win != b.win) return a.win;
    if (a.player != b.player) return a.player > b.player;
    if (a.margin() != b.margin()) return a.margin() > b.margin();
    return a.rawPlayer > b.rawPlayer;
}

SearchResult SearchStage(SolverWorld& world, const SearchOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    // The world's counter runs on across searches, so only the difference belongs to this one.
    const long long evaluationsBefore = world.evaluations();
    SearchResult result;
    result.used = options.resolution;
    result.untouched = world.Evaluate({});
    const std::vector<eActing>& tools = world.data().eActingList;
    std::vector<Node> beam{Node{{}, result.untouched}};
    Tally tally;
    // One tool: the search itself tries every candidate.
    const bool exhaustive = tools.size() == 1;
    auto figures = [&] {
        result.tried = tally.tried;
        result.winning = static_cast<int>(tally.winners.size());
        result.medianWinning = Median(tally.winners);
    };
    auto finish = [&] {
        result.evaluations = world.evaluations() - evaluationsBefore;
        result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    // `drawn` says the sampling ran to its end; only then is worthSearching asked, and it needs
    // the figures filled in first. An abandoned result returns without best or bestEval being set.
    auto abandon = [&](bool drawn) {
        figures();
        if (drawn && (!options.worthSearching || options.worthSearching(result))) return false;
        result.abandoned = true;
        finish();
        return true;
    };
    if (!exhaustive && abandon(SampleApplications(world, tools, options, result.untouched, tally, result.used))) return result;
    // A single tool is not sampled, so keepDrawing gets its one question here, with nothing tried
    // yet.
    if (exhaustive && options.keepDrawing && !options.keepDrawing(result.untouched, 0, 0) && abandon(false))
        return result;
    for (size_t level = 0; level < tools.size() && !beam.empty(); ++level) {
        const bool last = level + 1 == tools.size();
        std::vector<Node> children;
        for (const Node& node : beam) {
            if (!world.Prepare(node.plan)) continue;
            // The list is complete before the loop starts, which matters because the first
            // Evaluate resets the map it was read from.
            for (const ToolUse& use : Candidates(world, tools[level], options, result.used)) {
                Node child{node.plan, {}};
                child.plan.push_back(use);
                // A plan with tools still to come is evaluated as if play began now, which gives
                // the beam a figure to rank it by.
                child.eval = world.Evaluate(child.plan);
                if (!child.eval.valid) continue;
                // With several tools these children are left out of the tally, as the beam's
                // chosen plans would distort the share of random applications that win.
                if (exhaustive) tally.Add(child.plan, child.eval);
                children.push_back(std::move(child));
            }
        }
        beam = KeepBest(std::move(children), last ? 1 : options.beamWidth);
    }
    // Also covers a beam that ran empty because no child at some level was valid. On a tie the
    // beam's plan stays.
    if (!tally.best.plan.empty() && (beam.empty() || Better(tally.best.eval, beam.front().eval)))
        beam.insert(beam.begin(), tally.best);
    if (!beam.empty()) {
        result.found = true;
        result.best = beam.front().plan;
        result.bestEval = beam.front().eval;
    }
    figures();
    finish();
    return result;
}

StarThresholds StarsFrom(const SearchResult& result) {
    StarThresholds s;
    // The floor of 3 leaves room for three different thresholds and keeps the upper bound of the
    // next clamp at 1 or more.
    s.three = std::clamp(result.bestEval.player - 2, 3, 100);
    // No application tried wins: one star well below the best.
    const int median = result.winning > 0 ? result.medianWinning : s.three - 10;
    // Best 87 and median 70 give 70, 77, 85; best 45 without a winner gives 33, 38, 43. Holding
    // the first star at least 2 below the third leaves a whole number between them.
    s.one = std::clamp(median, 1, s.three - 2);
    s.two = (s.one + s.three) / 2;
    if (s.two <= s.one) s.two = s.one + 1;
    if (s.three <= s.two) s.three = s.two + 1;
    return s;
}

}  // namespace lc::solver
