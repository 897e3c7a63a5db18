/*
 * Lists the files of a package folder, mounts the folder in Resources and resolves asset names
 * against the list. Open builds the sorted list that FindAsset searches. Close undoes the mount
 * under the same key and does nothing when called again, which matters because the destructor
 * calls it too.
 */
#include "frame/packages/LoadedPackage.h"

#include <algorithm>
#include <system_error>

#include "platform/resources.h"

namespace lc {

namespace {
std::string MountKey(const std::string& name) { return "package:" + name; }
}  // namespace

std::shared_ptr<LoadedPackage> LoadedPackage::Open(std::string name, std::filesystem::path folder, std::string& error) {
    std::shared_ptr<LoadedPackage> package(new LoadedPackage(std::move(name), std::move(folder)));
    std::error_code ec;
    std::filesystem::recursive_directory_iterator it(package->folder_, ec), end;
    if (ec) {
        error = "the package folder " + package->folder_.string() + " cannot be read: " + ec.message();
        return nullptr;
    }
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        if (it->is_regular_file(ec))
            package->files_.push_back(std::filesystem::relative(it->path(), package->folder_, ec).generic_string());
    }
    // An increment that fails also moves the iterator to the end, so the loop can finish without
    // reaching its own check.
    if (ec) {
        error = "the package folder " + package->folder_.string() + " cannot be read: " + ec.message();
        return nullptr;
    }
    std::sort(package->files_.begin(), package->files_.end());
    // Mounted last, so an Open that failed above has nothing to unmount.
    Resources::MountFolder(MountKey(package->name_), package->folder_);
    package->open_ = true;
    return package;
}

void LoadedPackage::Close() {
    if (!open_) return;
    Resources::UnmountFolder(MountKey(name_));
    open_ = false;
}

std::optional<std::string> LoadedPackage::FindAsset(std::string_view assetName) const {
    if (std::binary_search(files_.begin(), files_.end(), assetName)) return std::string(assetName);
    std::optional<std::string> byName;
    int named = 0;
    for (const std::string& file : files_) {
        const std::filesystem::path p(file);
        std::filesystem::path withoutExtension = p;
        withoutExtension.replace_extension();
        if (withoutExtension.generic_string() == assetName) return file;
        if (p.filename() == assetName || p.stem() == assetName) {
            byName = file;
            ++named;
        }
    }
    // With "maps/A.map" and "csv/A.csv", the name "A" counts two matches and gives nothing, while
    // "maps/A" has already returned "maps/A.map" above.
    return named == 1 ? byName : std::nullopt;
}

}  // namespace lc
