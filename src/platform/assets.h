#pragma once
// Shared assets by resource path: pictures, materials and audio clips. Each kind
// has a registry filled by the content layer and loaders that make an asset
// from the data folder on request.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render.h"

namespace lc {

// Sound as interleaved 16-bit samples: decoded into `samples`, or, for a long
// clip such as music, read where it lies in its file through a mapping that
// `mapping` keeps open (then `samples` stays empty and `mapped` views them).
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;
    std::shared_ptr<const void> mapping;
    std::span<const int16_t> mapped;
    std::span<const int16_t> pcm() const { return mapping ? mapped : std::span<const int16_t>(samples); }
    float length() const {
        return channels > 0 && sampleRate > 0 ? static_cast<float>(pcm().size()) / static_cast<float>(channels * sampleRate) : 0.0f;
    }
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

template <typename T>
class AssetRegistry {
public:
    using Ptr = std::shared_ptr<T>;
    using Loader = std::function<Ptr(std::string_view path)>;

    static void Register(std::string path, Ptr asset) { Map()[std::move(path)] = std::move(asset); }
    static void AddLoader(Loader loader) { Loaders().push_back({std::string(), std::move(loader)}); }
    // A loader that start-up may install again and again (every headless run
    // boots the game): a second one under the same name replaces the first.
    static void SetLoader(std::string_view name, Loader loader) {
        for (auto& [key, l] : Loaders())
            if (!key.empty() && key == name) {
                l = std::move(loader);
                return;
            }
        Loaders().push_back({std::string(name), std::move(loader)});
    }
    // The asset at `path`, or null.
    static Ptr Load(std::string_view path) {
        auto& m = Map();
        if (auto it = m.find(path); it != m.end()) return it->second;
        for (auto& [name, l] : Loaders())
            if (Ptr p = l(path)) {
                m.emplace(std::string(path), p);
                return p;
            }
        return nullptr;
    }
    static void Clear() {
        Map().clear();
        Loaders().clear();
    }

private:
    static std::map<std::string, Ptr, std::less<>>& Map() {
        static std::map<std::string, Ptr, std::less<>> m;
        return m;
    }
    static std::vector<std::pair<std::string, Loader>>& Loaders() {
        static std::vector<std::pair<std::string, Loader>> l;
        return l;
    }
};

using SpriteAssets = AssetRegistry<Sprite>;
using MaterialAssets = AssetRegistry<Material>;
using AudioClipAssets = AssetRegistry<AudioClip>;

}  // namespace lc
