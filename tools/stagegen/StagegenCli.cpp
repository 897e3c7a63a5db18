/*
 * Runs the stage generator from the command line in one of four modes: planning a campaign file,
 * reporting on one, making a campaign's stages, or making one stage from a family and seed. Parse
 * fills a CliOptions and makes sure that exactly one mode is named, and RunStagegenCli hands over
 * to it. The campaign mode reads the slots, makes the chosen ones in parallel jobs that return
 * their outcome as text, then stores files and updates the slots one after another. The campaign
 * file is written back last, so it records only stages whose files were stored. Messages about
 * failures go to `err`, tables to `out`, and the result is the exit status.
 */
#include "StagegenCli.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "CampaignReport.h"
#include "ParallelJobs.h"
#include "SlotGenerator.h"
#include "SolveReport.h"
#include "frame/GameBoot.h"

namespace lc::stagegen {

namespace {

namespace fs = std::filesystem;

// kUsage also covers an unknown family and a game data folder that can't be found; kFailed is for
// work that was started and didn't succeed.
constexpr int kDone = 0, kFailed = 1, kUsage = 2;

constexpr const char* kUsageText =
    "usage: stagegen --campaign FILE [--jobs N] [--only NAME,...] [--fresh] [--root DIR] [--data-dir DIR]\n"
    "       stagegen --plan FILE [--seed N]\n"
    "       stagegen --report FILE\n"
    "       stagegen --family NAME --seed N [--mode normal|challenge] [--level L] --out DIR STAGE_NAME\n";

// An empty string or path means that the option wasn't given. Campaign and DataDir fill in `root`
// and `dataDir` later. `seed` has a usable default for --plan, so `seedGiven` is needed for the
// single stage, which insists on a seed of its own.
struct CliOptions {
    std::string campaign, plan, report, family, mode = "normal", name;
    fs::path root, out, dataDir;
    uint64_t seed = 1;
    bool seedGiven = false;
    int jobs = 1, level = 1;
    std::set<std::string> only;
    bool fresh = false;
};

template <typename T>
bool Number(const std::string& text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" fails, as do an empty text and a number too large
    // for the type. from_chars takes no leading space or plus sign, and no minus for an unsigned
    // type such as the seed.
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

bool Parse(const std::vector<std::string>& args, CliOptions& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        // Moves `i` on to the value, so the loop doesn't see it as an argument of its own. The
        // next argument is taken as it stands, even one with a dash in front: "--out --fresh"
        // names a folder called "--fresh".
        auto value = [&] {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        if (a == "--campaign" || a == "--plan" || a == "--report" || a == "--family" || a == "--mode") {
            if (!value()) return false;
            (a == "--campaign" ? o.campaign : a == "--plan" ? o.plan : a == "--report" ? o.report : a == "--family" ? o.family : o.mode) = v;
        } else if (a == "--root" || a == "--out" || a == "--data-dir") {
            if (!value()) return false;
            (a == "--root" ? o.root : a == "--out" ? o.out : o.dataDir) = v;
        } else if (a == "--seed") {
            // The comma expression sets the message and returns false. It replaces the one from
            // value(), so a missing number and a bad one read the same.
            if (!value() || !Number(v, o.seed)) return error = "--seed wants a whole number", false;
            o.seedGiven = true;
        } else if (a == "--jobs" || a == "-j") {
            if (!value() || !Number(v, o.jobs) || o.jobs < 1) return error = "--jobs wants a count of 1 or more", false;
        } else if (a == "--level") {
            if (!value() || !Number(v, o.level) || o.level < 1) return error = "--level wants 1 or more", false;
        } else if (a == "--only") {
            if (!value()) return false;
            // Empty names are dropped, so "a,,b" gives a and b. A repeated --only adds to the set,
            // and a set left empty means every slot to Campaign.
            std::istringstream names(v);
            for (std::string n; std::getline(names, n, ',');)
                if (!n.empty()) o.only.insert(n);
        } else if (a == "--fresh") {
            o.fresh = true;
        } else if (!a.empty() && a.front() == '-') {
            error = "unknown option " + a;
            return false;
        } else if (o.name.empty()) {
            o.name = a;
        } else {
            error = "unexpected argument " + a;
            return false;
        }
    }
    // Each test counts as 0 or 1, so the sum is the number of modes named. None and several are
    // both refused, which lets RunStagegenCli test them in any order.
    const int modes = !o.campaign.empty() + !o.plan.empty() + !o.report.empty() + !o.family.empty();
    if (modes != 1) error = "name one of --campaign, --plan, --report or --family";
    return error.empty();
}

bool WriteText(const fs::path& path, const std::string& text, std::string& error) {
    std::error_code ec;
    // The error code only keeps this call from throwing. If the folder can't be made, opening the
    // file fails and is reported below.
    fs::create_directories(path.parent_path(), ec);
    // Binary mode keeps line ends as they are in the text on every platform.
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) error = "cannot write " + path.string();
    return static_cast<bool>(out);
}

bool DataDir(CliOptions& o, const std::string& executable, std::ostream& err) {
    // A folder given by the user is taken without a search; otherwise FindDataDir looks for one
    // and puts it into the options.
    if (!o.dataDir.empty() || FindDataDir(executable, o.dataDir)) return true;
    err << "stagegen: no game data folder found; name one with --data-dir\n";
    return false;
}

int Plan(const CliOptions& o, std::ostream& out, std::ostream& err) {
    std::string error;
    const std::vector<Slot> slots = PlanCampaign(o.seed);
    if (!WriteCampaign(o.plan, slots, error)) {
        err << "stagegen: " << error << "\n";
        return kFailed;
    }
    out << o.plan << ": " << slots.size() << " slots planned from seed " << o.seed << "\n";
    return kDone;
}

int Report(const CliOptions& o, std::ostream& out, std::ostream& err) {
    std::vector<Slot> slots;
    std::string error;
    if (!ReadCampaign(o.report, slots, error)) {
        err << "stagegen: " << error << "\n";
        return kFailed;
    }
    PrintDifficultyTable(slots, out);
    return kDone;
}

// Writes a kept stage's source and solution; false with `error` when a file fails.
bool Store(const SlotOutcome& made, const fs::path& stages, const fs::path& solutions, std::string& error) {
    if (made.source.empty()) return true;  // a hand-made stage is only measured
    // The script is written only once the stage has been, and `error` names the file that failed.
    return WriteText(stages / (made.slot.name + ".stage"), made.source, error) &&
           WriteText(solutions / (made.slot.name + ".script"), made.script, error);
}

int Campaign(CliOptions& o, const std::string& executable, std::ostream& out, std::ostream& err) {
    std::vector<Slot> slots;
    std::string error;
    if (!ReadCampaign(o.campaign, slots, error)) {
        err << "stagegen: " << error << "\n";
        return kFailed;
    }
    // Strips the file name and two folders: /game/a/b/list gives /game. The path is made absolute
    // first, since a bare file name has no parents to strip.
    if (o.root.empty()) o.root = fs::absolute(o.campaign).parent_path().parent_path().parent_path();
    if (!DataDir(o, executable, err)) return kUsage;
    std::vector<size_t> chosen;
    // Holds indices into `slots`, so the sort below leaves the slots themselves in campaign order
    // for writing back.
    for (size_t i = 0; i < slots.size(); ++i)
        if (o.only.empty() || o.only.count(slots[i].name)) chosen.push_back(i);
    // The longest solves first (by their last figures, else by their place), so
    // that no worker is left with a long one at the end.
    std::stable_sort(chosen.begin(), chosen.end(), [&](size_t a, size_t b) {
        // Slots without figures are put on the same scale by their index: index 9 counts as 10000,
        // so it goes after a slot that took 25000 evaluations. Equal costs keep campaign order
        // through the stable sort.
        const auto cost = [&](const Slot& s) { return s.figures.evaluations > 0 ? s.figures.evaluations : 1000LL * (s.index + 1); };
        return cost(slots[a]) > cost(slots[b]);
    });
    GenerateOptions options;
    options.dataDir = o.dataDir;
    options.sourceRoot = o.root;
    options.fresh = o.fresh;
    const auto texts = solver::RunParallel(static_cast<int>(chosen.size()), o.jobs, [&](int k) {
        // Job k is the k-th of `chosen`, not of `slots`. The jobs only read the slots; changes are
        // made in the loop below, when all results are in.
        const Slot& slot = slots[chosen[static_cast<size_t>(k)]];
        SlotOutcome made = GenerateSlot(slot, options);
        std::fprintf(stderr, "stagegen: %s %s after %d attempt%s, %.1f s%s%s\n", slot.name.c_str(),
                     made.error.empty() ? "made" : "FAILED", made.attempts, made.attempts == 1 ? "" : "s", made.seconds,
                     made.rejected.empty() ? "" : "; not kept: ", made.rejected.c_str());
        return ToJson(made);
    });
    int status = kDone;
    std::vector<std::pair<size_t, solver::StageSolve>> madeSolves;
    for (size_t k = 0; k < chosen.size(); ++k) {
        Slot& slot = slots[chosen[k]];
        SlotOutcome made;
        // Starts from the planned slot, so whatever FromJson doesn't set keeps its planned value.
        made.slot = slot;
        if (!texts[k] || !FromJson(*texts[k], made)) {
            err << "stagegen: " << slot.name << ": the worker making it stopped without a result\n";
            // One failed slot doesn't stop the others: the loop goes on, and only the exit status
            // remembers it.
            status = kFailed;
            continue;
        }
        if (!made.error.empty()) {
            err << "stagegen: " << slot.name << ": " << made.error << "\n";
            status = kFailed;
            continue;
        }
        if (!Store(made, o.root / "data" / "stages", o.root / "tests" / "solutions", error)) {
            err << "stagegen: " << error << "\n";
            status = kFailed;
            continue;
        }
        // Copied after Store has succeeded, so a slot that failed keeps its earlier attempt and
        // figures. Only these two go back; the rest of the plan stays as it was read.
        slot.attempt = made.slot.attempt;
        slot.figures = made.slot.figures;
        madeSolves.emplace_back(chosen[k], made.solve);
    }
    // Written even when some slots failed, so that the finished ones aren't lost.
    if (!WriteCampaign(o.campaign, slots, error)) {
        err << "stagegen: " << error << "\n";
        return kFailed;
    }
    // The table in campaign order.
    std::sort(madeSolves.begin(), madeSolves.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<solver::StageSolve> solves;
    for (auto& [index, solve] : madeSolves) solves.push_back(std::move(solve));
    solver::PrintSolveTimes(solves, out);
    out << "\n";
    // Covers all slots of the campaign, including those --only left out, while the solve times
    // above are just for the stages made now.
    PrintDifficultyTable(slots, out);
    return status;
}

// One stage of a family and seed, outside any campaign.
int Single(CliOptions& o, const std::string& executable, std::ostream& out, std::ostream& err) {
    if (!FamilyFromName(o.family)) {
        err << "stagegen: unknown family " << o.family << "\n";
        return kUsage;
    }
    // The seed must be given here although it has a default, so that a single stage never comes
    // from a seed the user didn't choose.
    if (o.name.empty() || o.out.empty() || !o.seedGiven || (o.mode != "normal" && o.mode != "challenge")) {
        err << kUsageText;
        return kUsage;
    }
    if (!DataDir(o, executable, err)) return kUsage;
    Slot slot;
    slot.name = o.name;
    slot.mode = o.mode == "normal" ? Mode::Normal : Mode::Challenge;
    slot.level = o.level;
    // A normal stage in the middle of its lobby group.
    slot.index = slot.mode == Mode::Normal ? (o.level - 1) * 20 + 10 : 0;
    slot.family = o.family;
    slot.seed = o.seed;
    // Only the data folder is set, so --root and --fresh have no effect in this mode.
    GenerateOptions options;
    options.dataDir = o.dataDir;
    const SlotOutcome made = GenerateSlot(slot, options);
    if (!made.error.empty()) {
        err << "stagegen: " << slot.name << ": " << made.error << "\n";
        return kFailed;
    }
    std::string error;
    if (!WriteText(o.out / (slot.name + ".stage"), made.source, error) ||
        !WriteText(o.out / (slot.name + ".script"), made.script, error)) {
        err << "stagegen: " << error << "\n";
        return kFailed;
    }
    solver::PrintSolve(made.solve, out);
    return kDone;
}

}  // namespace

int RunStagegenCli(const std::vector<std::string>& args, const std::string& executable, std::ostream& out,
                   std::ostream& err) {
    CliOptions o;
    std::string error;
    if (!Parse(args, o, error)) {
        err << "stagegen: " << error << "\n" << kUsageText;
        return kUsage;
    }
    // Parse has made sure that exactly one mode is named, so when the first three are empty it
    // must be --family.
    if (!o.plan.empty()) return Plan(o, out, err);
    if (!o.report.empty()) return Report(o, out, err);
    if (!o.campaign.empty()) return Campaign(o, executable, out, err);
    return Single(o, executable, out, err);
}

}  // namespace lc::stagegen
