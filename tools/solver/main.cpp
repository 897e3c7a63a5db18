// solver: finds the best application of each stage's tools and proves it
// headless (SolverCli.h has the command line).

#include <iostream>
#include <string>
#include <vector>

#include "SolverCli.h"
#include "platform/log.h"
#include "platform/world.h"

int main(int argc, char** argv) {
    // The game's own log lines would bury the report.
    lc::Debug::SetThreshold(lc::LogLevel::Exception);
    std::vector<std::string> args(argv + 1, argv + argc);
    const int code = lc::solver::RunSolverCli(args, argv[0], std::cout, std::cerr);
    // Leave nothing for the static destructors to tear down.
    lc::World::Reset();
    return code;
}
