/*
 * Adds up the time of frames and their drawing, and writes a line about once a second through the
 * given output. The caller supplies the times: FrameBegan opens a frame, DrawBegan followed by
 * Unchanged or Presented adds to its drawing, and FrameEnded books the totals and reports when a
 * second has passed. The first Presented also writes the launch line, in or out of a frame.
 */
#include "platform/sdl/frame_trace.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace lc {
namespace {

double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// From the kernel's start time of the process (field 22 of /proc/self/stat, in
// clock ticks since boot); as fine as a tick, 10 ms on most systems.
double ProcessAge() {
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The last ')' is sought because the name may contain one too.
    const size_t name = stat.rfind(')');  // the program's name may hold spaces
    if (name == std::string::npos) return -1;
    std::istringstream fields(stat.substr(name + 1));
    std::string field;
    // What follows the name starts at field 3, so the loop ends with field 22 in `field`.
    for (int k = 3; k <= 22 && fields >> field; ++k) {
    }
    const double ticks = std::strtod(field.c_str(), nullptr);
    // The boot-time clock counts suspended time, as the start time does. At 100 ticks a second, a
    // start of 250000 is 2500 s after boot; with the clock at 2500.8 the age is 0.8 s.
    return Seconds(CLOCK_BOOTTIME) - ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string Format(const char* pattern, double a, double b = 0, double c = 0, double d = 0, double e = 0, double f = 0) {
    // Longer lines are cut to 199 characters.
    char line[200];
    std::snprintf(line, sizeof line, pattern, a, b, c, d, e, f);
    return line;
}

}  // namespace

std::unique_ptr<FrameTrace> FrameTrace::FromEnvironment() {
    const char* on = std::getenv("LINECLAIM_TRACE");
    if (!on || !*on || std::string(on) == "0") return nullptr;
    auto toStderr = [](const std::string& line) {
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
    };
    return std::make_unique<FrameTrace>(toStderr, ProcessAge, [] { return Seconds(CLOCK_REALTIME); });
}

FrameTrace::FrameTrace(Output output, std::function<double()> processAge, std::function<double()> wallClock)
    : output_(std::move(output)), processAge_(std::move(processAge)), wallClock_(std::move(wallClock)) {}

void FrameTrace::FrameBegan(double now) {
    // The negative start marks that no frame has run yet, so the first period begins with the
    // first frame.
    if (periodStart_ < 0) periodStart_ = now;
    inFrame_ = true;
    frameStart_ = now;
    frameDraw_ = 0;
}

void FrameTrace::DrawBegan(double now) { drawStart_ = now; }

void FrameTrace::Unchanged(double now) {
    if (inFrame_) frameDraw_ += now - drawStart_;
}

void FrameTrace::Presented(double now) {
    if (inFrame_) {
        frameDraw_ += now - drawStart_;
        ++presents_;
    }
    if (presented_) return;
    presented_ = true;
    output_(Format("trace: first frame presented %.1f ms after the process started (wall clock %.6f)\n",
                   processAge_() * 1e3, wallClock_()));
}

void FrameTrace::FrameEnded(double now) {
    if (!inFrame_) return;
    inFrame_ = false;
    const double total = now - frameStart_;
    ++frames_;
    // Logic is whatever was not drawing: a 16 ms frame with 5 ms of drawing adds 11 ms.
    logic_ += total - frameDraw_;
    draw_ += frameDraw_;
    longest_ = std::max(longest_, total);
    if (now - periodStart_ >= 1.0) Report(now);
}

void FrameTrace::Report(double now) {
    // FrameEnded counts its frame before calling, so the divisor is at least 1. Time between
    // frames lengthens the period but enters neither average.
    const double n = frames_;
    output_(Format("trace: %.0f frames in %.2f s (%.0f presented): logic %.3f ms, draw %.3f ms a frame, longest frame %.2f ms\n",
                   n, now - periodStart_, presents_, logic_ * 1e3 / n, draw_ * 1e3 / n, longest_ * 1e3));
    periodStart_ = now;
    frames_ = 0;
    presents_ = 0;
    logic_ = draw_ = longest_ = 0;
}

}  // namespace lc
