// stagec: compiles data/stages/*.stage into map files and dumps map files;
// `stagec --solve SOURCE...` runs the solver on stages (tools/solver/SolverCli.h).

#include <iostream>
#include <string>
#include <vector>

#include "SolverCli.h"
#include "linemap/authoring/StagecCli.h"
#include "platform/log.h"
#include "platform/world.h"

int main(int argc, char** argv) {
    // Construction logs only for the editing tools; keep the output to the verdict.
    lc::Debug::SetThreshold(lc::LogLevel::Warning);
    std::vector<std::string> args(argv + 1, argv + argc);
    int code = 0;
    if (!args.empty() && args.front() == "--solve") {
        lc::Debug::SetThreshold(lc::LogLevel::Exception);
        code = lc::solver::RunSolverCli({args.begin() + 1, args.end()}, argv[0], std::cout, std::cerr);
    } else {
        code = lc::RunStagec(args, std::cout, std::cerr);
        if (code == 2) std::cerr << "       stagec --solve [solver options] STAGE...\n";
    }
    // Leave nothing for the static destructors to tear down.
    lc::World::Reset();
    return code;
}
