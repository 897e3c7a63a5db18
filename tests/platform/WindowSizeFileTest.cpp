#include <gtest/gtest.h>

#include <fstream>

#include "platform/sdl/window_size_file.h"
#include "ScopedTempDir.h"

namespace lc {
namespace {

TEST(WindowSizeFile, TheSavedSizeComesBack) {
    ScopedTempDir dir;
    const auto file = dir.Path() / "nested" / "window.ini";
    ASSERT_TRUE(SaveWindowSize(file, 540, 960));
    int w = 0, h = 0;
    ASSERT_TRUE(LoadWindowSize(file, w, h));
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(WindowSizeFile, MissingOrImplausibleSizesAreIgnored) {
    ScopedTempDir dir;
    const char* contents[] = {"", "width=540\n", "width=abc\nheight=960\n", "width=20\nheight=960\n",
                              "width=540\nheight=99999999\n", "\x01\x02garbage"};
    for (const char* c : contents) {
        const auto file = dir.Path() / "window.ini";
        std::ofstream(file, std::ios::trunc) << c;
        int w = 7, h = 7;
        EXPECT_FALSE(LoadWindowSize(file, w, h)) << c;
        EXPECT_EQ(w, 7);
        EXPECT_EQ(h, 7);
    }
    int w = 0, h = 0;
    EXPECT_FALSE(LoadWindowSize(dir.Path() / "none.ini", w, h));
}

}  // namespace
}  // namespace lc
