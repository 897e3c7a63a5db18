// Any text as the settings documents of the data folder: the game-service
// settings (settings/services.json: ids of achievements and leaderboards,
// attribution tokens, advertisement units, store pages) and the download limits
// of the content packages (settings/content.json). A document that is refused
// says why and leaves the settings as they were. Property: a document that is
// taken gives the same settings twice.

#include "FuzzSupport.h"
#include "common/ServiceSettings.h"
#include "frame/packages/ContentSettings.h"

using namespace lc;

namespace {

void Services(std::string_view json) {
    ServiceSettings settings;
    std::string error;
    if (!ServiceSettings::Parse(json, settings, error)) {
        LC_FUZZ_CHECK(!error.empty(), "a refused document says why");
        return;
    }
    ServiceSettings again;
    LC_FUZZ_CHECK(ServiceSettings::Parse(json, again, error), "a document is taken twice");
    for (int i = 0; i < kAchievementCount; ++i) {
        const auto type = static_cast<eAchievement_Type>(i);
        LC_FUZZ_CHECK(settings.AchievementId(type) == again.AchievementId(type), "the same ids");
    }
}

void Content(std::string_view json) {
    ContentSettings settings;
    std::string error;
    if (!ContentSettings::Parse(json, settings, error)) {
        LC_FUZZ_CHECK(!error.empty(), "a refused document says why");
        return;
    }
    LC_FUZZ_CHECK(settings.packageMaxBytes > 0 && settings.manifestMaxBytes > 0 && settings.maxRedirects >= 0,
                  "limits are positive");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view json = fuzz::Text(data, size);
    Services(json);
    Content(json);
    return 0;
}
