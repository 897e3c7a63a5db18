/*
 * Turns the record of installed content into JSON and back, and moves it through a PackageCache as
 * text. Write serialises with ToJson and Read feeds the stored text to Parse, so both sides must
 * agree on the same keys. Parse checks types, sizes and package names as it goes. The caller's
 * object changes only when the whole text was accepted.
 */
#include "frame/packages/InstalledContent.h"

#include <nlohmann/json.hpp>

#include "frame/packages/JsonNumber.h"
#include "platform/archive/package_cache.h"

namespace lc {

// Linear search: the first of two entries with one name wins, and the pointer is valid only until
// `packages` changes.
const AssetBundleManager::AssetBundleInfo* InstalledContent::Find(std::string_view name) const {
    for (const auto& p : packages)
        if (p.name == name) return &p;
    return nullptr;
}

std::string InstalledContent::ToJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& p : packages)
        list.push_back({{"name", p.name},
                        {"desc", p.desc},
                        {"windowSize", p.windowSize},
                        {"androidSize", p.androidSize},
                        {"iosSize", p.iosSize}});
    nlohmann::ordered_json doc;
    doc["url"] = url;
    doc["assetbundle_list"] = std::move(list);
    // The manifest's own text is parsed again so that it nests as an object instead of as an
    // escaped string.
    doc["manifest"] = nlohmann::ordered_json::parse(manifest.ToJson());
    return doc.dump(2) + "\n";
}

bool InstalledContent::Parse(std::string_view text, InstalledContent& out, std::string& error) {
    // A syntax error yields a discarded value rather than an exception, and the is_object check
    // below turns it away.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    InstalledContent read;
    try {
        if (!doc.is_object()) throw std::runtime_error("not a JSON object");
        read.url = doc.at("url").get<std::string>();
        for (const nlohmann::json& item : doc.at("assetbundle_list")) {
            AssetBundleManager::AssetBundleInfo info;
            info.name = item.at("name").get<std::string>();
            info.desc = item.at("desc").get<std::string>();
            info.windowSize = WholeNumber<int64_t>(item, "windowSize", 0, kMaxPackageBytes);
            info.androidSize = WholeNumber<int64_t>(item, "androidSize", 0, kMaxPackageBytes);
            info.iosSize = WholeNumber<int64_t>(item, "iosSize", 0, kMaxPackageBytes);
            if (!IsPackageName(info.name)) throw std::runtime_error("\"" + info.name + "\" cannot name a package");
            read.packages.push_back(std::move(info));
        }
        // The nested object goes back to text because the manifest has its own parser, which is
        // handed `error` to report through.
        if (!AssetBundleManifest::Parse(doc.at("manifest").dump(), read.manifest, error)) return false;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    out = std::move(read);
    return true;
}

bool InstalledContent::Write(const PackageCache& cache, const InstalledContent& content, std::string& error) {
    return cache.WriteRecord(RecordName, content.ToJson(), error);
}

bool InstalledContent::Read(const PackageCache& cache, InstalledContent& out, std::string& error) {
    error.clear();
    const std::optional<std::string> text = cache.ReadRecord(RecordName);
    if (!text) return false;
    if (!Parse(*text, out, error)) {
        error = (cache.root() / std::string(RecordName)).string() + " is damaged: " + error;
        return false;
    }
    return true;
}

}  // namespace lc
