// A writer killed in the middle of a burst of sets must lose none of the sets
// it had been told were done, and must leave a store that opens cleanly.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>

#include "platform/log.h"
#include "platform/store/sqlite_device_store.h"
#include "ScopedTempDir.h"

namespace lc {
namespace {

constexpr int kMaxWritesPerChild = 1'000'000;

std::string KeyOf(int round, int index) { return "burst." + std::to_string(round) + "." + std::to_string(index); }
int ValueOf(int round, int index) { return round * 10'000'000 + index; }

bool WriteAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, void* data, size_t size) {
    char* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = read(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Child side: set, then acknowledge the index over the pipe.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int round, int ackFd) {
    SqliteDeviceStore store(file);
    for (int i = 0; i < kMaxWritesPerChild; ++i) {
        store.SetInt(KeyOf(round, i), ValueOf(round, i));
        if (!store.LastError().empty() || !WriteAll(ackFd, &i, sizeof i)) _exit(2);
    }
    _exit(0);
}

// Kills the writer once it has acknowledged killAfter sets; returns every index
// acknowledged before it died.
std::vector<int> RunAndKill(const std::filesystem::path& file, int round, int killAfter, int& status) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        RunWriter(file, round, fds[1]);
    }
    close(fds[1]);
    std::vector<int> acknowledged;
    int index = 0;
    while (ReadAll(fds[0], &index, sizeof index)) {
        acknowledged.push_back(index);
        if (static_cast<int>(acknowledged.size()) == killAfter) kill(pid, SIGKILL);
    }
    close(fds[0]);
    waitpid(pid, &status, 0);
    return acknowledged;
}

TEST(SqliteStoreCrash, KilledWriterLosesNoAcknowledgedSet) {
    ScopedTempDir dir;
    const auto file = dir.Path() / "store.db";
    std::map<std::string, int> expected;
    for (int round = 0; round < 3; ++round) {
        int status = 0;
        const std::vector<int> acked = RunAndKill(file, round, 150 + round * 37, status);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round << " status " << status;
        ASSERT_GE(acked.size(), 150u);
        for (int index : acked) expected[KeyOf(round, index)] = ValueOf(round, index);
    }

    LogCapture log;
    SqliteDeviceStore store(file);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(store.IsPersistent());
    int lost = 0;
    for (const auto& [key, value] : expected)
        if (store.GetInt(key, -1) != value) ++lost;
    EXPECT_EQ(lost, 0) << "of " << expected.size() << " acknowledged sets";
    store.SetInt("after", 1);
    EXPECT_EQ(store.GetInt("after"), 1);
}

}  // namespace
}  // namespace lc
