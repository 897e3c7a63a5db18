/*
 * Packs a folder of package folders into archives and writes the two manifests that describe them.
 * RunPackc turns the command line into PublishOptions and calls PublishPackages, which first reads
 * the source fully into memory through ReadSource, ReadPackage and ReadSettings. It then archives,
 * hashes and writes one package after another, collecting manifest entries on the way, and
 * finishes with the package manifest and content.json. Failures travel back as false with a text
 * in `error`, which RunPackc prints.
 */
#include "frame/packages/PackagePublisher.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "frame/packages/AssetBundleManager.h"
#include "frame/packages/AssetBundleManifest.h"
#include "frame/packages/PlatformAssetBundle.h"
#include "frame/packages/StagePackages.h"
#include "platform/archive/package_archive.h"
#include "platform/hash/sha256.h"
#include "platform/link_opener.h"

namespace lc {

namespace {

namespace fs = std::filesystem;
using ojson = nlohmann::ordered_json;

constexpr std::string_view kPackageSettings = "package.json";

struct SourcePackage {
    std::string name;
    std::string desc;
    std::vector<std::string> dependencies;
    std::vector<std::string> scenes;
    std::vector<ArchiveFile> files;
};

bool ReadFile(const fs::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    bytes = text.str();
    return true;
}

bool WriteFile(const fs::path& file, const std::string& bytes, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the test after it also catches a write that fails only then,
    // such as on a full disk. A file that could not be opened fails the same test.
    out.close();
    if (!out) error = "cannot write " + file.string();
    return static_cast<bool>(out);
}

// A missing key counts as an empty list. A wrong type gives false, possibly after earlier items
// were added, so the caller must not use `out` then.
bool StringList(const nlohmann::json& doc, const char* key, std::vector<std::string>& out) {
    if (!doc.contains(key)) return true;
    if (!doc[key].is_array()) return false;
    for (const auto& item : doc[key]) {
        if (!item.is_string()) return false;
        out.push_back(item.get<std::string>());
    }
    return true;
}

bool ReadSettings(const fs::path& file, SourcePackage& package, std::string& error) {
    std::string text;
    if (!ReadFile(file, text)) {
        error = "cannot read " + file.string();
        return false;
    }
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        error = file.string() + " is not a JSON object";
        return false;
    }
    // Unknown keys are refused so that a slip such as "dependency" stops the run instead of
    // silently losing the list.
    for (const auto& [key, value] : doc.items()) {
        if (key != "desc" && key != "dependencies" && key != "scenes") {
            error = file.string() + ": unknown key \"" + key + "\"";
            return false;
        }
    }
    if (doc.contains("desc")) {
        if (!doc["desc"].is_string()) {
            error = file.string() + ": \"desc\" is not a text";
            return false;
        }
        package.desc = doc["desc"].get<std::string>();
    }
    if (!StringList(doc, "dependencies", package.dependencies) || !StringList(doc, "scenes", package.scenes)) {
        error = file.string() + ": \"dependencies\" and \"scenes\" are lists of names";
        return false;
    }
    return true;
}

bool ReadPackage(const fs::path& folder, SourcePackage& package, std::string& error) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; it != end; it.increment(ec)) {
        if (ec) break;
        const fs::path relative = fs::relative(it->path(), folder, ec);
        // is_regular_file follows links, so is_symlink is asked first; otherwise a link to a file
        // would be packed as the file it points to.
        if (it->is_symlink(ec) || (!it->is_regular_file(ec) && !it->is_directory(ec))) {
            error = (folder / relative).string() + " is not a regular file; packages hold files and folders only";
            return false;
        }
        if (!it->is_regular_file(ec)) continue;
        // Only the package.json at the top of the folder holds settings; "data/package.json"
        // differs as a relative path and is packed like other files.
        if (relative == kPackageSettings) {
            if (!ReadSettings(it->path(), package, error)) return false;
            continue;
        }
        ArchiveFile file{relative.generic_string(), {}};
        if (!ReadFile(it->path(), file.bytes)) {
            error = "cannot read " + it->path().string();
            return false;
        }
        package.files.push_back(std::move(file));
    }
    if (ec) {
        error = "cannot read " + folder.string() + ": " + ec.message();
        return false;
    }
    return true;
}

bool ReadSource(const fs::path& source, std::vector<SourcePackage>& packages, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(source, ec)) {
        error = source.string() + " is not a folder";
        return false;
    }
    // The map sorts by name, so archives and manifest entries come out in the same order whatever
    // order the file system lists the folders in.
    std::map<std::string, fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(source, ec)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory(ec) || entry.is_symlink(ec)) {
            error = entry.path().string() + ": the source folder holds one folder per package and nothing else";
            return false;
        }
        if (!IsPackageName(name)) {
            error = "\"" + name + "\" cannot name a package (letters, digits, '_', '-', '.')";
            return false;
        }
        folders.emplace(name, entry.path());
    }
    if (folders.empty()) {
        error = source.string() + " holds no package folder";
        return false;
    }
    for (const auto& [name, folder] : folders) {
        SourcePackage package;
        package.name = name;
        if (!ReadPackage(folder, package, error)) return false;
        packages.push_back(std::move(package));
    }
    // Dependencies are checked once all folders are known, since a package may need one that sorts
    // after it.
    for (const SourcePackage& p : packages)
        for (const std::string& d : p.dependencies)
            if (!folders.count(d) || d == p.name) {
                error = "package \"" + p.name + "\" needs \"" + d + "\", which is not another package of the source";
                return false;
            }
    return true;
}

}  // namespace

bool PublishPackages(const PublishOptions& options, std::vector<PublishedPackage>& published, std::string& error) {
    published.clear();
    if (!Links::IsWebAddress(options.url)) {
        error = "the address \"" + options.url + "\" is not an http or https address";
        return false;
    }
    std::vector<SourcePackage> packages;
    if (!ReadSource(options.source, packages, error)) return false;

    // The same word names both the folder and the package manifest's archive inside it, giving
    // Linux/Linux here.
    const std::string platform = PlatformAssetBundle::GetPlatformFolderForAssetBundles().value_or("");
    const fs::path folder = options.out / platform;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot make " + folder.string() + ": " + ec.message();
        return false;
    }
    AssetBundleManifest manifest;
    ojson list = ojson::array(), scenes = ojson::array();
    for (const SourcePackage& package : packages) {
        // The fields go by position: name, hash, bytes, files, stages, dependencies. Hash and
        // bytes are filled in once the archive exists.
        PublishedPackage result{package.name, {}, 0, static_cast<int>(package.files.size()), 0, package.dependencies};
        std::vector<StageLevelTable> rows;
        const fs::path sourceFolder = options.source / package.name;
        if (fs::exists(sourceFolder / std::string(kStageRowsFile), ec)) {
            // The rows are read from the source folder rather than the archive, and only their
            // count is kept. A failure here stops the run before this package is written.
            if (!ReadPackageStageRows(sourceFolder, rows, error)) {
                error = "package \"" + package.name + "\": " + error;
                return false;
            }
            result.stages = static_cast<int>(rows.size());
        }
        std::string archive;
        if (!WriteArchive(package.files, archive, error)) {
            error = "package \"" + package.name + "\": " + error;
            return false;
        }
        // The hash covers the same bytes that are written to disk, because a client compares it
        // with what it downloads.
        result.hash = Hash::Sha256Hex(archive);
        result.bytes = static_cast<int64_t>(archive.size());
        if (!WriteFile(folder / package.name, archive, error)) return false;
        manifest.Add(package.name, result.hash, package.dependencies);
        // The archive's size goes under windowSize and the other two are 0; they cannot be left
        // out, since ResourceInfo::ParseInfo refuses an entry without them.
        list.push_back({{"name", package.name},
                        {"desc", package.desc},
                        {"windowSize", result.bytes},
                        {"androidSize", 0},
                        {"iosSize", 0}});
        for (const std::string& scene : package.scenes) scenes.push_back({{"name", scene}, {"assetbundle", package.name}});
        published.push_back(std::move(result));
    }
    std::string manifestArchive;
    // The manifest is complete only now that the loop has added the packages. It is wrapped in an
    // archive as its single entry.
    if (!WriteArchive({{std::string(AssetBundleManager::ASSETBUNDLEMANIFEST_NAME), manifest.ToJson()}}, manifestArchive,
                      error) ||
        !WriteFile(folder / platform, manifestArchive, error))
        return false;
    ojson content;
    content["version"] = options.version;
    // The address is written without the platform folder; ResourceInfo::ParseInfo appends it, so
    // "U" becomes "U/Linux/".
    content["url"] = options.url;
    content["assetbundle_list"] = std::move(list);
    content["scene_list"] = std::move(scenes);
    // Written last, when the archives it lists are already on disk.
    return WriteFile(options.out / "content.json", content.dump(2) + "\n", error);
}

namespace {

constexpr const char* kUsage =
    "usage: packc SOURCE -o OUT --url URL [--version N]\n"
    "  SOURCE   a folder with one folder per package (its files, and an optional package.json)\n"
    "  OUT      where content.json and the package folder are written\n"
    "  URL      the address OUT will be served at\n";

}  // namespace

int RunPackc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    PublishOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word as the option's value and moves `i` past it, so the loop does not
        // mistake the value for the source folder. False when no word is left.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        } else if (a == "-o") {
            if (!value(v)) break;
            options.out = v;
        } else if (a == "--url") {
            if (!value(options.url)) break;
        } else if (a == "--version") {
            if (!value(v)) break;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), options.version);
            // from_chars stops at the first character it cannot use, so "12x" reads 12 but leaves
            // `p` short of the end and is refused, as are an empty text and a number too large for
            // int.
            if (ec != std::errc() || p != v.data() + v.size()) {
                err << "packc: --version wants a whole number, not '" << v << "'\n";
                return 2;
            }
        } else if (!a.empty() && a[0] == '-') {
            err << "packc: unknown option '" << a << "'\n" << kUsage;
            return 2;
        } else if (options.source.empty()) {
            options.source = a;
        } else {
            err << "packc: one source folder only\n" << kUsage;
            return 2;
        }
    }
    // An option given with an empty value counts as missing too.
    if (options.source.empty() || options.out.empty() || options.url.empty()) {
        err << kUsage;
        return 2;
    }
    std::vector<PublishedPackage> published;
    std::string error;
    if (!PublishPackages(options, published, error)) {
        err << "packc: " << error << "\n";
        return 1;
    }
    for (const PublishedPackage& p : published) {
        out << p.name << ": " << p.files << " file" << (p.files == 1 ? "" : "s") << ", " << p.bytes << " bytes";
        if (p.stages > 0) out << ", " << p.stages << " challenge stage" << (p.stages == 1 ? "" : "s");
        out << ", sha256 " << p.hash << "\n";
    }
    out << "content manifest: " << (options.out / "content.json").string() << " (version " << options.version << ")\n";
    return 0;
}

}  // namespace lc
