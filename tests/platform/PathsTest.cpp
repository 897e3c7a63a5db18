/*
 * Checks where the player's data, state and cache folders lie, and that the running program can
 * find its own file. The default folders are worked out from an environment passed in as a map, so
 * the cases do not depend on the machine's own variables. An override set by SetUserDataDir is
 * shared by the whole process and moves all three folders, so the test that sets it also clears
 * it.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

namespace lc {
namespace {

TEST(UserDataDir, FollowsXdgDataHomeElseHome) {
    struct Case {
        std::map<std::string, std::string, std::less<>> env;
        const char* dir;
    };
    // An empty or relative XDG_DATA_HOME counts as unset: "relative/dir" gives the folder under
    // HOME, not one under the working directory.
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

TEST(UserDataDir, StateAndCacheFollowTheirOwnXdgVariables) {
    struct Case {
        std::map<std::string, std::string, std::less<>> env;
        const char* state;
        const char* cache;
    };
    const Case kCases[] = {
        {{{"XDG_STATE_HOME", "/st"}, {"XDG_CACHE_HOME", "/ca"}, {"XDG_DATA_HOME", "/da"}, {"HOME", "/home/me"}},
         "/st/lineclaim", "/ca/lineclaim"},
        // Only the data variable set: the others do not borrow it.
        {{{"XDG_DATA_HOME", "/da"}, {"HOME", "/home/me"}}, "/home/me/.local/state/lineclaim",
         "/home/me/.cache/lineclaim"},
        {{{"XDG_STATE_HOME", ""}, {"XDG_CACHE_HOME", "cache"}, {"HOME", "/home/me"}}, "/home/me/.local/state/lineclaim",
         "/home/me/.cache/lineclaim"},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(DefaultUserStateDir(EnvironmentFromMap(c.env)), c.state);
        EXPECT_EQ(DefaultUserCacheDir(EnvironmentFromMap(c.env)), c.cache);
    }
}

TEST(UserDataDir, OverrideWinsUntilCleared) {
    SetUserDataDir("/srv/saves");
    EXPECT_EQ(UserDataDir(), "/srv/saves");
    // A run with its own save folder keeps everything of the player's inside it.
    EXPECT_EQ(UserStateDir(), "/srv/saves");
    EXPECT_EQ(UserCacheDir(), "/srv/saves/cache");
    // A relative override is tied to the working directory, so "saves" comes back as an absolute
    // path.
    SetUserDataDir("saves");
    EXPECT_EQ(UserDataDir(), std::filesystem::current_path() / "saves");
    // An empty path takes the override away, and all three folders follow the process's real
    // environment again. Tests that run later in this process rely on that.
    SetUserDataDir({});
    EXPECT_EQ(UserDataDir(), DefaultUserDataDir(ProcessEnvironment()));
    EXPECT_EQ(UserStateDir(), DefaultUserStateDir(ProcessEnvironment()));
    EXPECT_EQ(UserCacheDir(), DefaultUserCacheDir(ProcessEnvironment()));
}

TEST(ExecutableFile, IsTheRunningProgramWhateverArgvZeroSays) {
    // A bare program name tells nothing of its folder, yet the answer must be absolute and name an
    // existing file.
    const std::filesystem::path self = ExecutableFile("platform_tests");
    EXPECT_TRUE(self.is_absolute());
    EXPECT_TRUE(std::filesystem::is_regular_file(self));
}

}  // namespace
}  // namespace lc
