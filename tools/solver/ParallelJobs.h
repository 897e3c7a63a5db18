#pragma once
// Runs many independent tasks on several processes. The engine world is one
// per process, so stages are solved side by side in forked workers: each
// takes the next task index from a counter they share, and hands its result
// back as text. Results come back in task order whatever the order of work.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lc::solver {

// Task i's text, or nothing when its worker died before finishing it.
// With jobs <= 1 (or a single task) everything runs in this process.
std::vector<std::optional<std::string>> RunParallel(int count, int jobs, const std::function<std::string(int)>& task);

// The number of processors this process may run on.
int AvailableCores();

}  // namespace lc::solver
