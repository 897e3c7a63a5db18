#pragma once
// What every fuzz target shares: a quiet log, the build's data folder, and a
// check that stops the run with a message when a property does not hold.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/log.h"

namespace lc::fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The assembled data folder of the build, or $LINECLAIM_DATA_DIR.
inline std::filesystem::path DataDir() {
    const char* dir = std::getenv("LINECLAIM_DATA_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path(LINECLAIM_FUZZ_DATA_DIR);
}

// The shipped game logs only exceptions; a fuzz run that logged every refusal
// would spend its time writing.
inline void Quiet() { Debug::SetThreshold(LogLevel::Exception); }

// A property that does not hold is a finding, as a crash is.
#define LC_FUZZ_CHECK(condition, what)                                                            \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "property failed: %s (%s)\n", std::string(what).c_str(), #condition); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (0)

}  // namespace lc::fuzz
