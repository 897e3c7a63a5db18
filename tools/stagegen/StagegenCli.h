#pragma once
// The stage generator's command line.
//
//   stagegen --campaign FILE [--jobs N] [--only NAME,...] [--fresh] [--root DIR] [--data-dir DIR]
//       makes the stage of every slot of the campaign FILE (or of the named
//       ones): writes DIR/data/stages/<name>.stage and
//       DIR/tests/solutions/<name>.script (DIR: the repository holding FILE's
//       folder), rewrites FILE with each slot's attempt and figures, and
//       prints the solve-time table and the difficulty table.
//   stagegen --plan FILE [--seed N]
//       writes a campaign of fresh slots and seeds drawn from N.
//   stagegen --report FILE
//       prints the difficulty table of a campaign.
//   stagegen --family NAME --seed N [--mode normal|challenge] [--level L] --out DIR STAGE_NAME
//       makes one stage of that family and seed, with what a slot of that
//       mode and level (or lobby group) asks, into DIR.
//
// Exit status: 0 done, 1 a slot gave no stage (the others are written), 2 wrong use.

#include <ostream>
#include <string>
#include <vector>

namespace lc::stagegen {

int RunStagegenCli(const std::vector<std::string>& args, const std::string& executable, std::ostream& out,
                   std::ostream& err);

}  // namespace lc::stagegen
