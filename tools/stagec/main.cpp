// stagec: compiles data/stages/*.stage into map files and dumps map files.

#include <iostream>
#include <string>
#include <vector>

#include "linemap/authoring/StagecCli.h"
#include "platform/log.h"
#include "platform/world.h"

int main(int argc, char** argv) {
    // Construction logs only for the editing tools; keep the output to the verdict.
    lc::Debug::SetThreshold(lc::LogLevel::Warning);
    std::vector<std::string> args(argv + 1, argv + argc);
    int code = lc::RunStagec(args, std::cout, std::cerr);
    // Leave nothing for the static destructors to tear down.
    lc::World::Reset();
    return code;
}
