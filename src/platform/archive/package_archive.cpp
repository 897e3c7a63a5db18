#include "platform/archive/package_archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <system_error>

namespace lc {

namespace {

struct ReaderDeleter {
    void operator()(archive* a) const { archive_read_free(a); }
};
using Reader = std::unique_ptr<archive, ReaderDeleter>;

Reader OpenReader(std::string_view bytes, std::string& error) {
    Reader reader(archive_read_new());
    archive_read_support_format_tar(reader.get());
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_filter_none(reader.get());
    if (archive_read_open_memory(reader.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) {
        const char* why = archive_error_string(reader.get());
        error = std::string("not a package archive (") + (why ? why : "unreadable") + ")";
        return nullptr;
    }
    return reader;
}

std::string ReadFault(archive* a) {
    const char* why = archive_error_string(a);
    return std::string("the archive is damaged (") + (why ? why : "unreadable") + ")";
}

// Why an entry of this kind is refused, or empty for files and folders.
std::string RefusedKind(archive_entry* entry) {
    if (archive_entry_hardlink(entry)) return "is a hard link";
    switch (archive_entry_filetype(entry)) {
        case AE_IFREG:
        case AE_IFDIR: return {};
        case AE_IFLNK: return "is a symbolic link";
        case AE_IFCHR:
        case AE_IFBLK: return "is a device";
        case AE_IFIFO: return "is a pipe";
        case AE_IFSOCK: return "is a socket";
        default: return "is not a regular file";
    }
}

class FileOut {
public:
    explicit FileOut(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)) {}
    ~FileOut() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    bool Write(const void* data, size_t size) {
        const char* p = static_cast<const char*>(data);
        while (size > 0) {
            const ssize_t n = ::write(fd_, p, size);
            if (n <= 0) return false;
            p += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

}  // namespace

bool ConfinedEntryName(std::string_view name, std::filesystem::path& relative, std::string& why) {
    relative.clear();
    if (name.empty()) {
        why = "has no name";
        return false;
    }
    if (name.front() == '/') {
        why = "has an absolute name";
        return false;
    }
    for (char c : name) {
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            why = "has a backslash or a control character in its name";
            return false;
        }
    }
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part == "..") {
            why = "climbs out of its folder with \"..\"";
            return false;
        }
        if (!part.empty() && part != ".") relative /= std::string(part);
        start = end + 1;
    }
    return true;
}

bool UnpackArchive(std::string_view bytes, const std::filesystem::path& folder, const UnpackLimits& limits,
                   std::string& error) {
    Reader reader = OpenReader(bytes, error);
    if (!reader) return false;
    const int64_t budget = std::min<int64_t>(limits.maxBytes, static_cast<int64_t>(bytes.size()) * limits.maxExpansion);
    int64_t written = 0;
    int entries = 0;
    archive_entry* entry = nullptr;
    std::vector<char> block(64 * 1024);
    for (;;) {
        const int r = archive_read_next_header(reader.get(), &entry);
        if (r == ARCHIVE_EOF) return true;
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN) {
            error = ReadFault(reader.get());
            return false;
        }
        const char* rawName = archive_entry_pathname(entry);
        const std::string name = rawName ? rawName : "";
        if (++entries > limits.maxEntries) {
            error = "the archive holds more than " + std::to_string(limits.maxEntries) + " entries";
            return false;
        }
        std::filesystem::path relative;
        std::string why = RefusedKind(entry);
        if (why.empty()) ConfinedEntryName(name, relative, why);
        if (!why.empty()) {
            error = "the entry \"" + name + "\" " + why;
            return false;
        }
        if (relative.empty()) {
            if (archive_entry_filetype(entry) == AE_IFDIR) continue;  // "./"
            error = "the entry \"" + name + "\" has no name";
            return false;
        }
        const std::filesystem::path target = folder / relative;
        std::error_code ec;
        if (archive_entry_filetype(entry) == AE_IFDIR) {
            std::filesystem::create_directories(target, ec);
            if (ec) {
                error = "the folder \"" + name + "\" could not be made: " + ec.message();
                return false;
            }
            continue;
        }
        if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
        FileOut out(target);
        if (ec || !out.ok()) {
            error = "the entry \"" + name + "\" could not be written (it may appear twice)";
            return false;
        }
        for (;;) {
            const la_ssize_t n = archive_read_data(reader.get(), block.data(), block.size());
            if (n == 0) break;
            if (n < 0) {
                error = ReadFault(reader.get());
                return false;
            }
            written += n;
            if (written > budget) {
                error = "the archive expands beyond " + std::to_string(budget) + " bytes (it is " +
                        std::to_string(bytes.size()) + " bytes)";
                return false;
            }
            if (!out.Write(block.data(), static_cast<size_t>(n))) {
                error = "the entry \"" + name + "\" could not be written";
                return false;
            }
        }
        if (!out.Close()) {
            error = "the entry \"" + name + "\" could not be written";
            return false;
        }
    }
}

bool ReadArchiveEntry(std::string_view bytes, std::string_view name, int64_t maxBytes, std::string& out,
                      std::string& error) {
    Reader reader = OpenReader(bytes, error);
    if (!reader) return false;
    archive_entry* entry = nullptr;
    for (;;) {
        const int r = archive_read_next_header(reader.get(), &entry);
        if (r == ARCHIVE_EOF) break;
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN) {
            error = ReadFault(reader.get());
            return false;
        }
        const char* rawName = archive_entry_pathname(entry);
        if (!rawName || name != rawName || !RefusedKind(entry).empty() || archive_entry_filetype(entry) != AE_IFREG)
            continue;
        out.clear();
        char block[16 * 1024];
        for (;;) {
            const la_ssize_t n = archive_read_data(reader.get(), block, sizeof block);
            if (n == 0) return true;
            if (n < 0) {
                error = ReadFault(reader.get());
                return false;
            }
            if (static_cast<int64_t>(out.size()) + n > maxBytes) {
                error = "the entry \"" + std::string(name) + "\" is larger than " + std::to_string(maxBytes) + " bytes";
                return false;
            }
            out.append(block, static_cast<size_t>(n));
        }
    }
    error = "the archive holds no file \"" + std::string(name) + "\"";
    return false;
}

bool WriteArchive(std::vector<ArchiveFile> files, std::string& out, std::string& error) {
    std::sort(files.begin(), files.end(), [](const ArchiveFile& a, const ArchiveFile& b) { return a.name < b.name; });
    out.clear();
    struct WriterDeleter {
        void operator()(archive* a) const { archive_write_free(a); }
    };
    std::unique_ptr<archive, WriterDeleter> writer(archive_write_new());
    archive* a = writer.get();
    archive_write_add_filter_gzip(a);
    archive_write_set_format_pax_restricted(a);
    // No time stamp in the gzip header, so the bytes depend on the files alone.
    archive_write_set_filter_option(a, "gzip", "timestamp", nullptr);
    archive_write_set_bytes_in_last_block(a, 1);
    auto append = [](archive*, void* target, const void* data, size_t size) -> la_ssize_t {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
        return static_cast<la_ssize_t>(size);
    };
    if (archive_write_open(a, &out, nullptr, append, nullptr) != ARCHIVE_OK) {
        error = archive_error_string(a) ? archive_error_string(a) : "the archive could not be started";
        return false;
    }
    for (const ArchiveFile& file : files) {
        std::filesystem::path relative;
        std::string why;
        if (!ConfinedEntryName(file.name, relative, why) || relative.empty()) {
            error = "the file \"" + file.name + "\" " + (why.empty() ? "has no name" : why);
            return false;
        }
        std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname(entry.get(), relative.generic_string().c_str());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        archive_entry_set_size(entry.get(), static_cast<la_int64_t>(file.bytes.size()));
        archive_entry_set_mtime(entry.get(), 0, 0);
        if (archive_write_header(a, entry.get()) != ARCHIVE_OK ||
            archive_write_data(a, file.bytes.data(), file.bytes.size()) != static_cast<la_ssize_t>(file.bytes.size())) {
            error = archive_error_string(a) ? archive_error_string(a) : "the archive could not be written";
            return false;
        }
    }
    if (archive_write_close(a) != ARCHIVE_OK) {
        error = archive_error_string(a) ? archive_error_string(a) : "the archive could not be finished";
        return false;
    }
    return true;
}

}  // namespace lc
