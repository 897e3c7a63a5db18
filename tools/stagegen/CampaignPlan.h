#pragma once
// The campaign: every stage slot in play order with the seed it is generated
// from, and the figures its stage came out with. It lives in one committed
// table (tools/stagegen/campaign.csv) that the generator reads and rewrites
// and the stage-table generator (tools/datagen) reads:
//
//   name,mode,level,family,seed,attempt,tools,best,margin,tried,winning,
//   median,star1,star2,star3,solution_percent,solution_stars,evaluations
//
// `mode` is normal or challenge; `level` is the lobby group (1-15, twenty
// stages each) of a normal stage and the challenge level (1-10) of a
// challenge stage. Hand-made stages have the family "hand" and no seed; the
// generator only measures them. `attempt` is the attempt of the seed that
// gave the stage (so a regeneration goes straight to it).
//
// What a slot asks of its stage follows from its place: RulesFor gives the
// layout's size, the number and kinds of tools and of opponents; BandFor the
// share of winning applications and the margin its difficulty must fall in.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "StageDraft.h"

namespace lc::stagegen {

enum class Mode { Normal, Challenge };

struct Figures {
    std::vector<std::string> tools;
    int best = 0;           // the player's best percentage found
    int margin = 0;         // over the best opponent in that application
    int tried = 0;          // applications tried
    int winning = 0;        // of those, winning
    int median = 0;         // median percentage of the winning ones
    int stars[3] = {0, 0, 0};
    int solutionPercent = 0;  // what the committed solution scores
    int solutionStars = 0;    // and the stars the stage table gives it
    long long evaluations = 0;
    double share() const { return tried > 0 ? static_cast<double>(winning) / tried : 0.0; }
};

struct Slot {
    std::string name;
    Mode mode = Mode::Normal;
    int level = 1;
    int index = 0;  // 0-based among the slots of its mode
    std::string family;  // a layout family's name, or "hand"
    uint64_t seed = 0;
    int attempt = -1;    // -1: not generated yet
    Figures figures;
    bool hand() const { return family == "hand"; }
};

struct Band {
    double shareLo = 0, shareHi = 1;  // share of the applications tried that win
    int marginMax = 100;              // the best application's margin, at most
    int marginMin = 2;
};

// The campaign's shape: 300 normal stages (the first twelve hand-made), 100
// challenge stages over ten levels (the first three hand-made), seeds drawn
// from `masterSeed`.
std::vector<Slot> PlanCampaign(uint64_t masterSeed);

DraftRules RulesFor(const Slot& slot, GenRandom& random);
// The band of a slot's stage with these tools: a cut or a join is harder to
// place well than a source, so stages using them may win less often at the
// same place. `widen` loosens the band step by step when a slot finds no
// stage in it.
Band BandFor(const Slot& slot, const std::vector<std::string>& tools, int widen);

bool ReadCampaign(const std::string& path, std::vector<Slot>& slots, std::string& error);
bool WriteCampaign(const std::string& path, const std::vector<Slot>& slots, std::string& error);

std::string_view ModeName(Mode mode);

}  // namespace lc::stagegen
