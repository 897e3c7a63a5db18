#pragma once
// The stage compiler's command line:
//   stagec SOURCE -o MAP   compile and check a stage source, write the map file
//   stagec --dump MAP      print a map file's stored graph as JSON
// Exit codes: 0 done, 1 the stage or map is refused, 2 bad usage.

#include <ostream>
#include <string>
#include <vector>

namespace lc {

int RunStagec(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lc
