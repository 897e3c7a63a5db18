#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl/frame_trace.h"

namespace lc {
namespace {

class FrameTraceTest : public ::testing::Test {
protected:
    FrameTrace trace{[this](const std::string& line) { lines.push_back(line); }, [] { return 0.2314; },
                     [] { return 1700000000.5; }};
    std::vector<std::string> lines;

    // One frame from `at`: `logic` seconds of it outside the drawing, `draw` in
    // it, presenting a new picture unless `unchanged`.
    void Frame(double at, double logic, double draw, bool unchanged = false) {
        trace.FrameBegan(at);
        trace.DrawBegan(at + logic);
        if (unchanged) trace.Unchanged(at + logic + draw);
        else trace.Presented(at + logic + draw);
        trace.FrameEnded(at + logic + draw);
    }
};

TEST_F(FrameTraceTest, TheFirstPresentedFrameIsMarkedOnceWithTheProcessAgeAndTheClock) {
    // A still picture drawn before any frame ran is the first presented frame.
    trace.DrawBegan(0.0);
    trace.Presented(0.01);
    Frame(0.02, 0.001, 0.002);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "trace: first frame presented 231.4 ms after the process started (wall clock 1700000000.500000)\n");
}

TEST_F(FrameTraceTest, EverySecondReportsFramesAndTheirAverageLogicAndDrawTime) {
    // 120 frames of 1 ms logic and 3 ms drawing, 1/120 s apart; one slow one.
    for (int i = 0; i < 120; ++i) Frame(i / 120.0, 0.001, i == 7 ? 0.005 : 0.003);
    Frame(1.0, 0.001, 0.003);  // ends the second
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1],
              "trace: 121 frames in 1.00 s (121 presented): logic 1.000 ms, draw 3.017 ms a frame, longest frame 6.00 ms\n");
    // The next second counts afresh; a frame that found its picture unchanged
    // still counts its check as drawing, but presented nothing.
    for (int i = 1; i <= 60; ++i) Frame(1.004 + i / 60.0, 0.002, 0.002, i % 4 != 0);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].rfind("trace: 60 frames in 1.00 s (15 presented): logic 2.000 ms, draw 2.000 ms a frame", 0), 0u)
        << lines[2];
}

TEST(FrameTraceEnvironmentTest, IsOnOnlyWhenAskedFor) {
    const char* saved = std::getenv("LINECLAIM_TRACE");
    const std::string keep = saved ? saved : "";
    for (const char* off : {"", "0"}) {
        setenv("LINECLAIM_TRACE", off, 1);
        EXPECT_EQ(FrameTrace::FromEnvironment(), nullptr) << "'" << off << "'";
    }
    setenv("LINECLAIM_TRACE", "1", 1);
    EXPECT_NE(FrameTrace::FromEnvironment(), nullptr);
    if (saved) setenv("LINECLAIM_TRACE", keep.c_str(), 1);
    else unsetenv("LINECLAIM_TRACE");
}

}  // namespace
}  // namespace lc
