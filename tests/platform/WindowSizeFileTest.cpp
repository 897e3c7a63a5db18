/*
 * Saves window settings to a small text file and loads them again, using a temporary directory for
 * each test. The size and the renderer's name live in the same file, so a save of one has to carry
 * the other over. A load that fails reports false and leaves the caller's variables as they were.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/sdl/window_size_file.h"
#include "ScopedTempDir.h"

namespace lc {
namespace {

TEST(WindowSizeFile, TheSavedSizeComesBack) {
    ScopedTempDir dir;
    // The folder "nested" is not made by the test, so saving has to create it.
    const auto file = dir.Path() / "nested" / "window.ini";
    ASSERT_TRUE(SaveWindowSize(file, 540, 960));
    int w = 0, h = 0;
    ASSERT_TRUE(LoadWindowSize(file, w, h));
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    // No temporary file may stay beside the real one after a save.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(WindowSizeFile, MissingOrImplausibleSizesAreIgnored) {
    ScopedTempDir dir;
    const char* contents[] = {"", "width=540\n", "width=abc\nheight=960\n", "width=20\nheight=960\n",
                              "width=540\nheight=99999999\n", "\x01\x02garbage"};
    for (const char* c : contents) {
        const auto file = dir.Path() / "window.ini";
        std::ofstream(file, std::ios::trunc) << c;
        // The 7s mark the outputs as untouched: a file with one good line, such as a valid width
        // and a huge height, must not change either of them.
        int w = 7, h = 7;
        EXPECT_FALSE(LoadWindowSize(file, w, h)) << c;
        EXPECT_EQ(w, 7);
        EXPECT_EQ(h, 7);
    }
    int w = 0, h = 0;
    EXPECT_FALSE(LoadWindowSize(dir.Path() / "none.ini", w, h));
}

// The display's renderer shares the file with the size: saving one keeps the
// other, and a file of the older two-line format still gives its size.
TEST(WindowSizeFile, TheDisplaysRendererIsKeptBesideTheSize) {
    ScopedTempDir dir;
    const auto file = dir.Path() / "window.ini";
    std::string gl = "unchanged";
    EXPECT_FALSE(LoadGlRenderer(file, gl));
    std::ofstream(file, std::ios::trunc) << "width=540\nheight=960\n";
    EXPECT_FALSE(LoadGlRenderer(file, gl));
    EXPECT_EQ(gl, "unchanged");

    // The name holds a line break followed by what looks like a width entry. The break has to
    // become a space, or a later load could read 1 as the width instead of 540.
    ASSERT_TRUE(SaveGlRenderer(file, "llvmpipe (LLVM 15.0.6, 256 bits)\nwidth=1"));
    ASSERT_TRUE(LoadGlRenderer(file, gl));
    EXPECT_EQ(gl, "llvmpipe (LLVM 15.0.6, 256 bits) width=1") << "one line, whatever the string holds";
    int w = 0, h = 0;
    ASSERT_TRUE(LoadWindowSize(file, w, h));
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);

    ASSERT_TRUE(SaveWindowSize(file, 600, 1000));
    ASSERT_TRUE(LoadGlRenderer(file, gl));
    EXPECT_EQ(gl, "llvmpipe (LLVM 15.0.6, 256 bits) width=1");
    ASSERT_TRUE(LoadWindowSize(file, w, h));
    EXPECT_EQ(w, 600);
    EXPECT_EQ(h, 1000);
    std::ifstream in(file);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "width=600") << "the size keeps its place for the older reader";
}

}  // namespace
}  // namespace lc
