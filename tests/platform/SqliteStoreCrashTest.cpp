// A writer killed in the middle of a burst of sets must lose none of the sets
// it had been told were done, and must leave a store that opens cleanly.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <string>
#include <thread>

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

// Sets of every type over a few keys, so most sets overwrite: set n goes to the
// key and type a fixed sequence gives it, with n as its value.
constexpr int kKillRounds = 60;
constexpr int kKillKeys = 24;

struct SetOf {
    std::string key;
    int type;  // 0 int, 1 float, 2 string
};
SetOf NthSet(int n) {
    std::mt19937 gen(static_cast<unsigned>(n) * 2654435761u);
    const int k = static_cast<int>(gen() % kKillKeys);
    return {"k" + std::to_string(k), k % 3};
}
void ApplySet(SqliteDeviceStore& store, int n) {
    const SetOf set = NthSet(n);
    if (set.type == 0) store.SetInt(set.key, n);
    if (set.type == 1) store.SetFloat(set.key, static_cast<float>(n));  // exact below 2^24
    if (set.type == 2) store.SetString(set.key, "v" + std::to_string(n));
}
int StoredSet(const SqliteDeviceStore& store, const SetOf& set) {
    if (set.type == 0) return store.GetInt(set.key, -1);
    if (set.type == 1) return static_cast<int>(store.GetFloat(set.key, -1.0f));
    const std::string text = store.GetString(set.key, "");
    return text.empty() ? -1 : std::stoi(text.substr(1));
}

[[noreturn]] void RunOverwriter(const std::filesystem::path& file, int first, int ackFd) {
    SqliteDeviceStore store(file);
    for (int n = first; n < first + kMaxWritesPerChild; ++n) {
        ApplySet(store, n);
        if (!store.LastError().empty() || !WriteAll(ackFd, &n, sizeof n)) _exit(2);
    }
    _exit(0);
}

// Starts a writer at set `first` and kills it `delay` after its acks-th
// acknowledgement (after the start when acks is 0, which can land inside the
// opening). Returns the last set it acknowledged (first - 1 for none).
int KillAfter(const std::filesystem::path& file, int first, int acks, std::chrono::microseconds delay, int& status) {
    int fds[2];
    if (pipe(fds) != 0) return first - 1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        RunOverwriter(file, first, fds[1]);
    }
    close(fds[1]);
    int last = first - 1, n = 0;
    for (int seen = 0; seen < acks && ReadAll(fds[0], &n, sizeof n); ++seen) last = n;
    std::this_thread::sleep_for(delay);
    kill(pid, SIGKILL);
    while (ReadAll(fds[0], &n, sizeof n)) last = n;
    close(fds[0]);
    waitpid(pid, &status, 0);
    return last;
}

// Tens of kills at random moments, during the opening as well as between and
// inside sets; after each, the store opens quietly and every key holds the last
// set acknowledged for it (or the one set that was under way when the kill came).
TEST(SqliteStoreCrash, RandomKillsLoseNoAcknowledgedValue) {
    ScopedTempDir dir;
    const auto file = dir.Path() / "store.db";
    std::mt19937 gen(20260314);
    std::map<std::string, int> acknowledged;  // key -> last acknowledged set
    int next = 0, acks = 0, killedOpening = 0;
    for (int round = 0; round < kKillRounds; ++round) {
        int status = 0;
        // One round in six is killed a moment after it starts; the others among their sets.
        const int acksFirst = round % 6 == 0 ? 0 : 1 + static_cast<int>(gen() % 60);
        const auto delay = std::chrono::microseconds(gen() % (acksFirst == 0 ? 10'000 : 3'000));
        const int last = KillAfter(file, next, acksFirst, delay, status);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round << " status " << status;
        for (int n = next; n <= last; ++n) acknowledged[NthSet(n).key] = n;
        acks += last - next + 1;
        killedOpening += last < next ? 1 : 0;
        const int inFlight = last + 1;

        LogCapture log;
        SqliteDeviceStore store(file);
        ASSERT_TRUE(log.Lines().empty()) << "round " << round << ": " << log.Lines()[0].text;
        const StoreState state = store.Status().state;  // Fresh when the kill came before the first commit
        ASSERT_TRUE(state == StoreState::Opened || state == StoreState::Fresh) << "round " << round;
        for (const auto& [key, n] : acknowledged) {
            const int stored = StoredSet(store, NthSet(n));
            const bool inFlightHere = NthSet(inFlight).key == key && stored == inFlight;
            EXPECT_TRUE(stored == n || inFlightHere) << "round " << round << " key " << key << ": acknowledged set "
                                                     << n << ", stored " << stored;
        }
        // A set that was under way may or may not have landed; once seen, it stays.
        if (StoredSet(store, NthSet(inFlight)) == inFlight) acknowledged[NthSet(inFlight).key] = inFlight;
        next = inFlight + 1;
    }
    RecordProperty("kills", kKillRounds);
    RecordProperty("acknowledgedSets", acks);
    RecordProperty("killedWhileOpening", killedOpening);
}

}  // namespace
}  // namespace lc
