#pragma once
// What a script plays before a challenge stage's solution on a fresh device:
// the challenge tutorial runs on the first challenge stage ever played, and
// these taps move it on to the tools (the opening's two waits and the three
// steps; the taps land where no tool acts).

namespace lc::testing {

inline constexpr const char* kChallengeTutorialTaps =
    "wait 0.5\ntap 3.5 -5.5\nwait 0.2\ntap 3.5 -5.5\nwait 0.2\ntap 3.5 -5.5\nwait 0.5\n"
    "tap 3.5 -5.5\nwait 0.5\ntap 3.5 -5.5\nwait 0.2\n";

}  // namespace lc::testing
