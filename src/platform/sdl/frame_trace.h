#pragma once
// What the window loop costs, for LINECLAIM_TRACE=1: one line when the first
// frame has been presented (how long after the process started, and the wall
// clock then, for scripts that time the launch themselves), and one line a
// second with the frames run, how many of them presented a new picture, and
// their logic and drawing time. Off, the loop
// pays one test of a null pointer per frame.

#include <functional>
#include <memory>
#include <string>

namespace lc {

class FrameTrace {
public:
    using Output = std::function<void(const std::string& line)>;

    // A trace writing to standard error when LINECLAIM_TRACE is set and not "0"; else null.
    static std::unique_ptr<FrameTrace> FromEnvironment();

    // `processAge` gives the seconds since the process started, `wallClock` the
    // seconds since the epoch; both are read at the first presented frame.
    FrameTrace(Output output, std::function<double()> processAge, std::function<double()> wallClock);

    // Times in seconds of one steady clock. A frame holds its drawing; a
    // drawing outside a frame (a still picture after an expose) counts only
    // as the first presented frame.
    void FrameBegan(double now);
    void DrawBegan(double now);
    // A drawing that found the picture unchanged and presented nothing; its
    // time counts as drawing.
    void Unchanged(double now);
    void Presented(double now);
    void FrameEnded(double now);
    // One line about the window (how it draws), written as it is.
    void Note(const std::string& text) { output_("trace: " + text + "\n"); }

private:
    void Report(double now);

    Output output_;
    std::function<double()> processAge_, wallClock_;
    bool presented_ = false;
    bool inFrame_ = false;
    double frameStart_ = 0, drawStart_ = 0, frameDraw_ = 0;
    // The second being counted.
    double periodStart_ = -1;
    int frames_ = 0;
    double presents_ = 0;
    double logic_ = 0, draw_ = 0, longest_ = 0;
};

}  // namespace lc
