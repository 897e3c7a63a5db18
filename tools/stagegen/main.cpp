// stagegen: makes the campaign's stages from seeds and layout families, each
// kept only when the solver proves it winnable within its band of difficulty
// (StagegenCli.h has the command line).

#include <iostream>
#include <string>
#include <vector>

#include "StagegenCli.h"
#include "platform/log.h"
#include "platform/world.h"

int main(int argc, char** argv) {
    lc::Debug::SetThreshold(lc::LogLevel::Exception);
    std::vector<std::string> args(argv + 1, argv + argc);
    const int code = lc::stagegen::RunStagegenCli(args, argv[0], std::cout, std::cerr);
    lc::World::Reset();
    return code;
}
