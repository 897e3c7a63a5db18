#include "platform/archive/package_cache.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <vector>
#include <cctype>
#include <system_error>

#include "platform/hash/sha256.h"
#include "platform/paths.h"

namespace lc {

namespace {

namespace fs = std::filesystem;

// Folders this store made, removed again (when empty) if it fails.
class MadeFolders {
public:
    bool Make(const fs::path& folder) {
        std::error_code ec;
        if (fs::is_directory(folder, ec)) return true;
        if (!fs::create_directory(folder, ec)) return false;
        made_.push_back(folder);
        return true;
    }
    // The folder and every missing folder above it.
    bool MakeAll(const fs::path& folder) {
        std::vector<fs::path> missing;
        std::error_code ec;
        for (fs::path at = folder; !at.empty() && !fs::exists(at, ec); at = at.parent_path()) {
            missing.push_back(at);
            if (at == at.parent_path()) break;
        }
        for (auto it = missing.rbegin(); it != missing.rend(); ++it)
            if (!Make(*it)) return false;
        return true;
    }
    void Undo() {
        std::error_code ec;
        for (auto it = made_.rbegin(); it != made_.rend(); ++it) fs::remove(*it, ec);  // only if empty
        made_.clear();
    }

private:
    std::vector<fs::path> made_;
};

bool WriteWhole(const fs::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    return static_cast<bool>(out);
}

bool IsRecordName(std::string_view name) {
    if (name.empty() || name.front() == '.' || name.size() > 64) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

}  // namespace

PackageCache PackageCache::Default() { return PackageCache(UserCacheDir() / "packages"); }

std::string PackageCache::AddressKey(std::string_view address) { return Hash::Sha256Hex(address).substr(0, 32); }

fs::path PackageCache::FolderOf(std::string_view address, std::string_view hash) const {
    return root_ / AddressKey(address) / std::string(hash);
}

bool PackageCache::IsCached(std::string_view address, std::string_view hash) const {
    if (!Hash::IsSha256Hex(hash)) return false;
    std::error_code ec;
    return fs::is_directory(FolderOf(address, hash), ec);
}

bool PackageCache::Store(std::string_view address, std::string_view hash, std::string_view archive,
                         const UnpackLimits& limits, std::string& error) const {
    if (!Hash::IsSha256Hex(hash)) {
        error = "its version hash \"" + std::string(hash) + "\" is not a SHA-256";
        return false;
    }
    const std::string actual = Hash::Sha256Hex(archive);
    if (actual != hash) {
        error = "it does not match its version hash (expected " + std::string(hash) + ", received " + actual + ")";
        return false;
    }
    MadeFolders made;
    std::error_code ec;
    if (!made.MakeAll(root_)) {
        error = "the cache folder " + root_.string() + " could not be made";
        return false;
    }
    std::string pattern = (root_ / ".partial-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        made.Undo();
        error = "no temporary folder could be made in " + root_.string();
        return false;
    }
    const fs::path temporary = pattern;
    bool wroteAddress = false;
    auto fail = [&](std::string why) {
        fs::remove_all(temporary, ec);
        if (wroteAddress) fs::remove(root_ / AddressKey(address) / "address", ec);
        made.Undo();
        error = std::move(why);
        return false;
    };
    std::string why;
    if (!UnpackArchive(archive, temporary, limits, why)) return fail(why);
    const fs::path addressFolder = root_ / AddressKey(address);
    if (!made.Make(addressFolder)) return fail("the cache folder " + addressFolder.string() + " could not be made");
    if (!fs::exists(addressFolder / "address", ec)) {
        wroteAddress = true;
        if (!WriteWhole(addressFolder / "address", address))
            return fail("the cache folder " + addressFolder.string() + " cannot be written");
    }
    const fs::path target = addressFolder / std::string(hash);
    fs::rename(temporary, target, ec);
    if (ec) {
        // Another run may have stored the same version meanwhile.
        if (fs::is_directory(target)) {
            fs::remove_all(temporary, ec);
            return true;
        }
        return fail("the package could not be moved into " + target.string());
    }
    return true;
}

bool PackageCache::WriteRecord(std::string_view name, std::string_view text, std::string& error) const {
    if (!IsRecordName(name)) {
        error = "\"" + std::string(name) + "\" cannot name a record";
        return false;
    }
    std::error_code ec;
    fs::create_directories(root_, ec);
    const fs::path file = root_ / std::string(name);
    fs::path temporary = file;
    temporary += ".partial";
    if (!WriteWhole(temporary, text)) {
        fs::remove(temporary, ec);
        error = "cannot write " + temporary.string();
        return false;
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        fs::remove(temporary, ec);
        error = "cannot replace " + file.string();
        return false;
    }
    return true;
}

std::optional<std::string> PackageCache::ReadRecord(std::string_view name) const {
    if (!IsRecordName(name)) return std::nullopt;
    std::ifstream in(root_ / std::string(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace lc
