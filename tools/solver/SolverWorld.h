#pragma once
// One stage set up for trying tool applications on it, with the game's own
// pieces and nothing else: the compiled map (its line graph, dot sources and
// tools), the stage controller with its dot pool, settlement and result, the
// dots and their contacts, and a main camera framed as the stage opens so that
// each tool reads its touches exactly as in play. There is no display, no
// frame pacing and no drawing: touches are fed through frames of no length and
// the dots run on physics steps alone, the stage controller tallying after each
// step as the frame after it would.
//
// The world is the process's engine world: one SolverWorld at a time.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/ActingTypes.h"
#include "common/ActorTypes.h"
#include "linemap/MapFile.h"

namespace lc {

class GameManager;
class GameMap;

namespace solver {

// One use of a tool, as the line of a script that applies it (a tap or a
// drag of no length in time); `kind` is the tool it is meant for.
struct ToolUse {
    eActing kind = eActing::Put_In;
    std::string command;  // "tap X Y" or "drag X1 Y1 X2 Y2 0"
};

struct Evaluation {
    bool valid = false;   // every tool of the plan acted and the dots settled
    bool win = false;
    int stars = 0;        // by the map's own thresholds
    int player = 0;       // the player's rounded percentage
    int bestOther = 0;    // the highest rounded opponent percentage
    float rawPlayer = 0;  // the player's settled share before rounding
    int dots = 0;
    std::vector<int> percent;  // every colour's rounded percentage, player first
    int margin() const { return player - bestOther; }
};

class SolverWorld {
public:
    // Boots the game data from `dataDir` (tables, content) and places the map.
    // On failure `error` says why and the world is not usable.
    SolverWorld(std::shared_ptr<const MapFileData> map, const std::string& dataDir);
    ~SolverWorld();
    SolverWorld(const SolverWorld&) = delete;
    SolverWorld& operator=(const SolverWorld&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const MapFileData& data() const { return *data_; }

    // A fresh attempt with the plan's tools applied in order; the dots start
    // after the plan, used tools or not. An empty plan starts them untouched.
    Evaluation Evaluate(const std::vector<ToolUse>& plan);
    // Resets the stage and applies the plan, leaving the map as it stands
    // before the dots start (for listing the next tool's candidates). False
    // when a tool of the plan did not act.
    bool Prepare(const std::vector<ToolUse>& plan);
    GameMap& map() const;
    eActor playerColour() const;

    // Attempts evaluated so far.
    long long evaluations() const { return evaluations_; }

private:
    bool Boot(const std::string& dataDir);
    bool ApplyPlan(const std::vector<ToolUse>& plan);
    bool ApplyOne(const ToolUse& use);
    Evaluation RunDots();

    std::shared_ptr<const MapFileData> data_;
    // The world's save folder, of its own and removed with it: nothing an
    // attempt stores reaches the player's files.
    std::filesystem::path saveDir_;
    std::string error_;
    GameManager* manager_ = nullptr;
    long long evaluations_ = 0;
    struct Input;
    std::unique_ptr<Input> input_;
};

// Game seconds after which an attempt whose dots never settle is given up.
inline constexpr float kMaxPlaySeconds = 300.0f;

}  // namespace solver
}  // namespace lc
