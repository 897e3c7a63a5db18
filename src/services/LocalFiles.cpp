/*
 * Reads small files with checks on what is opened, and replaces files in one step through a
 * temporary file. Both directions work on a raw descriptor held by a scope guard, so an early
 * return still closes it. Failures are turned into a message for the caller and nothing is thrown
 * for a failed system call. Reading fills its output at the end, and writing touches the target
 * name at the rename, so a failure before that leaves the earlier content alone.
 */
#include "services/LocalFiles.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lc::LocalFiles {

namespace {

// Takes its reason from errno, so it has to run before another system call can change it.
std::string SystemError(const std::string& what, const std::filesystem::path& file) {
    return what + " " + file.string() + ": " + std::strerror(errno);
}

// Closes the descriptor when it leaves the scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closing early lets the caller see a failure that the destructor would swallow. The
    // descriptor is then set to -1, so the destructor does not close the same number twice.
    bool Close() {
        if (fd_ < 0) return true;
        const bool bClosed = ::close(fd_) == 0;
        fd_ = -1;
        return bClosed;
    }

private:
    int fd_;
};

bool SyncFolder(const std::filesystem::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

}  // namespace

bool IsPlainFile(const std::filesystem::path& file) {
    std::error_code ec;
    // symlink_status looks at the link itself, not its target; an error gives a type other than
    // regular and so false.
    return std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::regular;
}

ReadResult ReadSmallFile(const std::filesystem::path& file, size_t limit, std::string& out, std::string& error) {
    // O_NOFOLLOW makes a link fail with ELOOP, and O_NONBLOCK keeps the open from waiting on a
    // pipe that has no writer.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        error = errno == ELOOP ? file.string() + " is a link" : SystemError("cannot open", file);
        return ReadResult::Refused;
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the file checked is the one read even if the name
    // is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) {
        error = SystemError("cannot read", file);
        return ReadResult::Refused;
    }
    if (!S_ISREG(info.st_mode)) {
        error = file.string() + " is not a plain file";
        return ReadResult::Refused;
    }
    if (static_cast<unsigned long long>(info.st_size) > limit) {
        error = file.string() + " is larger than " + std::to_string(limit) + " bytes";
        return ReadResult::Refused;
    }
    std::string bytes;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = SystemError("cannot read", file);
            return ReadResult::Refused;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
        // The file may grow after the size check.
        if (bytes.size() > limit) {
            error = file.string() + " is larger than " + std::to_string(limit) + " bytes";
            return ReadResult::Refused;
        }
    }
    out = std::move(bytes);
    return ReadResult::Read;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    const std::filesystem::path folder = file.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    // Hidden, so that a listing of the folder never takes it for a saved game.
    std::string pattern = (folder / ("." + file.filename().string() + ".tmp-XXXXXX")).string();
    // mkostemp creates the file and writes its final name into pattern, so temp can be taken from
    // it only afterwards.
    Descriptor fd(::mkostemp(pattern.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        error = SystemError("cannot create a file in", folder);
        return false;
    }
    const std::filesystem::path temp(pattern);
    // The message is built before this runs, so removing the temporary file cannot disturb the
    // errno it reports.
    auto fail = [&](const std::string& why) {
        error = why;
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    };
    size_t written = 0;
    // write may take fewer bytes than asked; the loop goes on from where it stopped.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(SystemError("cannot write", temp));
        written += static_cast<size_t>(n);
    }
    // mkostemp gives access to the owner alone, hence the wider mode. The flush must come before
    // the rename, or a crash could leave the final name on a file whose data had not reached the
    // disk.
    if (::fchmod(fd.get(), 0644) != 0 || ::fsync(fd.get()) != 0) return fail(SystemError("cannot flush", temp));
    if (!fd.Close()) return fail(SystemError("cannot close", temp));
    if (::rename(temp.c_str(), file.c_str()) != 0) return fail(SystemError("cannot replace", file));
    // Some file systems cannot flush a folder; the new file is in place either way.
    SyncFolder(folder);
    return true;
}

}  // namespace lc::LocalFiles
