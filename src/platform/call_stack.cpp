#include "platform/call_stack.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace lc {
namespace {

// "module(mangled+0x1f) [0x…]" as "demangled" or "module+0x1f".
std::string FrameText(std::string_view line) {
    const size_t open = line.find('('), plus = line.find('+', open), close = line.find(')', open);
    if (open == std::string_view::npos || close == std::string_view::npos) return std::string(line);
    if (plus != std::string_view::npos && plus > open + 1 && plus < close) {
        const std::string mangled(line.substr(open + 1, plus - open - 1));
        int status = 0;
        char* plain = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
        std::string out = status == 0 && plain ? plain : mangled;
        std::free(plain);
        return out;
    }
    std::string_view module = line.substr(0, open);
    if (const size_t slash = module.rfind('/'); slash != std::string_view::npos) module.remove_prefix(slash + 1);
    return std::string(module) + std::string(line.substr(open + 1, close - open - 1));
}

}  // namespace

std::string CallStackText(int skip, int maxFrames) {
    if (maxFrames <= 0) return {};
    constexpr int kMost = 64;
    void* frames[kMost];
    const int wanted = std::min(kMost, skip + 1 + maxFrames);
    const int count = backtrace(frames, wanted);
    char** lines = backtrace_symbols(frames, count);
    if (!lines) return {};
    std::string out;
    for (int i = skip + 1; i < count; ++i) {  // frame 0 is this function
        if (!out.empty()) out += " < ";
        out += FrameText(lines[i]);
    }
    std::free(lines);
    return out;
}

}  // namespace lc
