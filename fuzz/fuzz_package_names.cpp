// What names the files of a content package: a package name ("n" first), an
// entry name inside a package archive ("e" first), or a whole archive ("a"
// first, tar or gzip-compressed tar) unpacked into an empty folder with small
// limits. Properties: a name taken as an entry stays inside the package's
// folder; a package name is a plain file name; whatever an archive holds,
// unpacking leaves only regular files and folders inside its folder, within
// the limits, and never a link.

#include <unistd.h>

#include <system_error>

#include "FuzzSupport.h"
#include "frame/packages/AssetBundleManifest.h"
#include "platform/archive/package_archive.h"

using namespace lc;
namespace fs = std::filesystem;

namespace {

const fs::path& Folder() {
    static const fs::path folder = fs::temp_directory_path() / ("lineclaim-fuzz-unpack-" + std::to_string(::getpid()));
    return folder;
}

bool Inside(const fs::path& base, const fs::path& path) {
    const fs::path relative = path.lexically_normal().lexically_relative(base.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

void EntryName(std::string_view name) {
    fs::path relative;
    std::string why;
    if (!ConfinedEntryName(name, relative, why)) {
        LC_FUZZ_CHECK(!why.empty(), "a refused entry name says why");
        return;
    }
    LC_FUZZ_CHECK(relative.is_relative(), "an entry is relative");
    for (const fs::path& part : relative) LC_FUZZ_CHECK(part != "..", "an entry never climbs out");
    LC_FUZZ_CHECK(Inside("/package", fs::path("/package") / relative), "an entry stays in its package");
}

void PackageName(std::string_view name) {
    if (!IsPackageName(name)) return;
    LC_FUZZ_CHECK(!name.empty() && name.size() <= 100 && name.front() != '.', "a package name is a file name");
    LC_FUZZ_CHECK(name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos,
                  "a package name has no folders");
}

void Archive(std::string_view bytes) {
    std::error_code ec;
    fs::remove_all(Folder(), ec);
    fs::create_directories(Folder(), ec);
    UnpackLimits limits;
    limits.maxBytes = 1 << 20;
    limits.maxExpansion = 1000;
    limits.maxEntries = 64;
    std::string error;
    if (!UnpackArchive(bytes, Folder(), limits, error)) LC_FUZZ_CHECK(!error.empty(), "a refused archive says why");
    int64_t total = 0;
    for (auto it = fs::recursive_directory_iterator(Folder(), ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::file_status status = it->symlink_status(ec);
        LC_FUZZ_CHECK(fs::is_regular_file(status) || fs::is_directory(status), "only files and folders are unpacked");
        LC_FUZZ_CHECK(Inside(Folder(), it->path()), "everything lands inside the folder");
        if (fs::is_regular_file(status)) total += static_cast<int64_t>(fs::file_size(it->path(), ec));
    }
    LC_FUZZ_CHECK(total <= limits.maxBytes, "an archive unpacks within its limits");
    fs::remove_all(Folder(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string_view rest = fuzz::Text(data + 1, size - 1);
    if (data[0] == 'a') Archive(rest);
    else if (data[0] == 'e') EntryName(rest);
    else PackageName(rest);
    return 0;
}
