#include "frame/packages/AssetBundleManifest.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/hash/sha256.h"

namespace lc {

bool IsPackageName(std::string_view name) {
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

void AssetBundleManifest::Add(std::string name, std::string hash, std::vector<std::string> dependencies) {
    entries_[std::move(name)] = Entry{std::move(hash), std::move(dependencies)};
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

std::string AssetBundleManifest::GetAssetBundleHash(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? std::string() : it->second.hash;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? std::vector<std::string>() : it->second.dependencies;
}

void AssetBundleManifest::Collect(std::string_view name, std::vector<std::string>& order) const {
    for (const std::string& dependency : GetDirectDependencies(name)) {
        if (std::find(order.begin(), order.end(), dependency) != order.end()) continue;
        Collect(dependency, order);
        order.push_back(dependency);
    }
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view name) const {
    std::vector<std::string> order;
    Collect(name, order);
    std::erase(order, std::string(name));
    return order;
}

bool AssetBundleManifest::Check(std::string& error) const {
    // Depth-first walk; a package met again while it is still open closes a cycle.
    std::map<std::string_view, int> state;  // 1 open, 2 done
    std::function<bool(std::string_view)> visit = [&](std::string_view name) {
        state[name] = 1;
        for (const std::string& dependency : entries_.find(name)->second.dependencies) {
            if (!Contains(dependency)) {
                error = "\"" + std::string(name) + "\" needs \"" + dependency + "\", which is not listed";
                return false;
            }
            const int s = state[dependency];
            if (s == 1) {
                error = "\"" + dependency + "\" needs itself through its dependencies";
                return false;
            }
            if (s == 0 && !visit(dependency)) return false;
        }
        state[name] = 2;
        return true;
    };
    for (const auto& [name, entry] : entries_)
        if (state[name] == 0 && !visit(name)) return false;
    return true;
}

bool AssetBundleManifest::Parse(std::string_view text, AssetBundleManifest& out, std::string& error) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object() || !doc.contains("packages") || !doc["packages"].is_array()) {
        error = "the package manifest is not an object with a \"packages\" list";
        return false;
    }
    AssetBundleManifest read;
    for (const nlohmann::json& item : doc["packages"]) {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string() || !item.contains("hash") ||
            !item["hash"].is_string()) {
            error = "a package of the package manifest has no name or hash";
            return false;
        }
        const std::string name = item["name"].get<std::string>();
        const std::string hash = item["hash"].get<std::string>();
        if (!IsPackageName(name)) {
            error = "\"" + name + "\" cannot name a package";
            return false;
        }
        if (!Hash::IsSha256Hex(hash)) {
            error = "the hash of \"" + name + "\" is not 64 hex digits";
            return false;
        }
        if (read.Contains(name)) {
            error = "\"" + name + "\" is listed twice";
            return false;
        }
        std::vector<std::string> dependencies;
        if (item.contains("dependencies")) {
            if (!item["dependencies"].is_array()) {
                error = "the dependencies of \"" + name + "\" are not a list";
                return false;
            }
            for (const nlohmann::json& d : item["dependencies"]) {
                if (!d.is_string()) {
                    error = "a dependency of \"" + name + "\" is not a name";
                    return false;
                }
                dependencies.push_back(d.get<std::string>());
            }
        }
        read.Add(name, hash, std::move(dependencies));
    }
    if (!read.Check(error)) return false;
    out = std::move(read);
    return true;
}

std::string AssetBundleManifest::ToJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [name, entry] : entries_)
        list.push_back({{"name", name}, {"hash", entry.hash}, {"dependencies", entry.dependencies}});
    nlohmann::ordered_json doc;
    doc["packages"] = std::move(list);
    return doc.dump(2) + "\n";
}

}  // namespace lc
