#pragma once
// The calling functions as one line of text, for diagnostic log lines that ask
// "who called this?". Function names appear where the binary exports them;
// otherwise the module and offset, which addr2line turns into a place.

#include <string>

namespace lc {

// Innermost first, separated by " < "; `skip` frames above the caller are left out.
std::string CallStackText(int skip = 0, int maxFrames = 8);

}  // namespace lc
