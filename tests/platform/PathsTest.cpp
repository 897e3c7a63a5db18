#include "platform/paths.h"

#include <gtest/gtest.h>

namespace lc {
namespace {

TEST(UserDataDir, FollowsXdgDataHomeElseHome) {
    struct Case {
        std::map<std::string, std::string, std::less<>> env;
        const char* dir;
    };
    const Case kCases[] = {
        {{{"XDG_DATA_HOME", "/data/me"}, {"HOME", "/home/me"}}, "/data/me/lineclaim"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/me"}}, "/home/me/.local/share/lineclaim"},
        {{{"XDG_DATA_HOME", "relative/dir"}, {"HOME", "/home/me"}}, "/home/me/.local/share/lineclaim"},
        {{{"HOME", "/home/me"}}, "/home/me/.local/share/lineclaim"},
    };
    for (const Case& c : kCases) EXPECT_EQ(DefaultUserDataDir(EnvironmentFromMap(c.env)), c.dir);

    // Without HOME the account's home folder stands in.
    const std::filesystem::path fallback = DefaultUserDataDir(EnvironmentFromMap({}));
    EXPECT_TRUE(fallback.is_absolute());
    EXPECT_EQ(fallback.filename(), "lineclaim");
}

TEST(UserDataDir, OverrideWinsUntilCleared) {
    SetUserDataDir("/srv/saves");
    EXPECT_EQ(UserDataDir(), "/srv/saves");
    SetUserDataDir("saves");
    EXPECT_EQ(UserDataDir(), std::filesystem::current_path() / "saves");
    SetUserDataDir({});
    EXPECT_EQ(UserDataDir(), DefaultUserDataDir(ProcessEnvironment()));
}

}  // namespace
}  // namespace lc
