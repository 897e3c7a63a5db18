// Any text as the game-service settings document (settings/services.json): ids
// of achievements and leaderboards, attribution tokens, advertisement units and
// store pages. A document that is refused says why and leaves the settings as
// they were. Property: a document that is taken gives the same settings twice.

#include "FuzzSupport.h"
#include "common/ServiceSettings.h"

using namespace lc;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view json = fuzz::Text(data, size);
    ServiceSettings settings;
    std::string error;
    if (!ServiceSettings::Parse(json, settings, error)) {
        LC_FUZZ_CHECK(!error.empty(), "a refused document says why");
        return 0;
    }
    ServiceSettings again;
    LC_FUZZ_CHECK(ServiceSettings::Parse(json, again, error), "a document is taken twice");
    for (int i = 0; i < kAchievementCount; ++i) {
        const auto type = static_cast<eAchievement_Type>(i);
        LC_FUZZ_CHECK(settings.AchievementId(type) == again.AchievementId(type), "the same ids");
    }
    return 0;
}
