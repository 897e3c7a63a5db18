// packc: a folder of resources to content packages, their package manifest and
// the content manifest, ready for any static web server.

#include <iostream>
#include <string>
#include <vector>

#include "frame/packages/PackagePublisher.h"
#include "platform/log.h"
#include "platform/world.h"

int main(int argc, char** argv) {
    lc::Debug::SetThreshold(lc::LogLevel::Warning);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int code = lc::RunPackc(args, std::cout, std::cerr);
    lc::World::Reset();
    return code;
}
