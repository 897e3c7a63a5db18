#include "ParallelJobs.h"

#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>


namespace lc::solver {

namespace {

// A folder of its own for one run's results, removed with everything in it.
class ResultFolder {
public:
    ResultFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "lineclaim-solver-XXXXXX").string();
        if (mkdtemp(name.data())) path_ = name;
    }
    ~ResultFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ResultFolder(const ResultFolder&) = delete;
    ResultFolder& operator=(const ResultFolder&) = delete;
    bool ok() const { return !path_.empty(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::filesystem::path ResultFile(const std::filesystem::path& dir, int task) {
    return dir / (std::to_string(task) + ".out");
}

// A worker: takes tasks until none are left, writing each result whole (a
// file appears only once its text is complete).
[[noreturn]] void Work(std::atomic<int>* next, int count, const std::filesystem::path& dir,
                       const std::function<std::string(int)>& task) {
    for (int i = next->fetch_add(1); i < count; i = next->fetch_add(1)) {
        const std::string text = task(i);
        const std::filesystem::path part = ResultFile(dir, i).string() + ".part";
        {
            std::ofstream out(part, std::ios::binary);
            out << text;
        }
        std::error_code ec;
        std::filesystem::rename(part, ResultFile(dir, i), ec);
    }
    std::fflush(nullptr);
    // The parent owns everything this process inherited; nothing is torn down here.
    _exit(0);
}

}  // namespace

int AvailableCores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return 1;
}

std::vector<std::optional<std::string>> RunParallel(int count, int jobs, const std::function<std::string(int)>& task) {
    std::vector<std::optional<std::string>> results(static_cast<size_t>(std::max(count, 0)));
    if (jobs <= 1 || count <= 1) {
        for (int i = 0; i < count; ++i) results[static_cast<size_t>(i)] = task(i);
        return results;
    }
    ResultFolder dir;
    if (!dir.ok()) return RunParallel(count, 1, task);
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return RunParallel(count, 1, task);
    auto* next = new (shared) std::atomic<int>(0);
    std::fflush(nullptr);  // nothing buffered is written twice
    std::vector<pid_t> workers;
    for (int w = 0; w < std::min(jobs, count); ++w) {
        const pid_t pid = fork();
        if (pid == 0) Work(next, count, dir.Path(), task);
        if (pid > 0) workers.push_back(pid);
    }
    if (workers.empty()) {
        munmap(shared, sizeof(std::atomic<int>));
        return RunParallel(count, 1, task);
    }
    for (pid_t pid : workers) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    munmap(shared, sizeof(std::atomic<int>));
    for (int i = 0; i < count; ++i) {
        std::ifstream in(ResultFile(dir.Path(), i), std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        results[static_cast<size_t>(i)] = text.str();
    }
    return results;
}

}  // namespace lc::solver
