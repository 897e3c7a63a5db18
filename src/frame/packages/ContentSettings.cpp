/*
 * Reads the download limits from JSON and turns them into HTTP options. One process-wide slot
 * holds the current settings: Current fills it on first use, Reload reads the resource again, and
 * Install puts given settings in its place. Parse does the checking and hands over a complete
 * result or nothing. ForPackages and ForManifest differ just in the size limit they pass on.
 */
#include "frame/packages/ContentSettings.h"

#include <functional>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/resources.h"

namespace lc {

namespace {

using json = nlohmann::json;

// Empty until the first Current, Reload or Install; being a local static, it is built when first
// asked for.
std::optional<ContentSettings>& Slot() {
    static std::optional<ContentSettings> settings;
    return settings;
}

ContentSettings ReadResource() {
    ContentSettings settings;
    std::optional<std::string> text = Resources::LoadText(ContentSettings::ResourcePath);
    std::string error;
    if (!text)
        Debug::LogWarning("Content settings \"" + std::string(ContentSettings::ResourcePath) +
                          "\" not found; downloads use the built-in limits");
    else if (!ContentSettings::Parse(*text, settings, error))
        Debug::LogError("Content settings \"" + std::string(ContentSettings::ResourcePath) + "\" refused: " + error +
                        "; downloads use the built-in limits");
    // Resolved against the data folder here, not in Parse: "certs/ca.pem" becomes that path below
    // DataDir(). Settings passed to Install skip this step and keep their path as given.
    if (!settings.certificateAuthorities.empty() && settings.certificateAuthorities.is_relative())
        settings.certificateAuthorities = Resources::DataDir() / settings.certificateAuthorities;
    return settings;
}

HttpOptions Options(const ContentSettings& s, int64_t maxBytes) {
    HttpOptions o;
    o.maxBytes = maxBytes;
    o.maxRedirects = s.maxRedirects;
    o.connectTimeoutSeconds = s.connectTimeoutSeconds;
    o.timeoutSeconds = s.transferTimeoutSeconds;
    o.stallSeconds = s.stallTimeoutSeconds;
    o.certificateAuthorities = s.certificateAuthorities;
    return o;
}

}  // namespace

HttpOptions ContentSettings::ForPackages() const { return Options(*this, packageMaxBytes); }
HttpOptions ContentSettings::ForManifest() const { return Options(*this, manifestMaxBytes); }

const ContentSettings& ContentSettings::Current() {
    if (!Slot()) Slot() = ReadResource();
    return *Slot();
}

void ContentSettings::Reload() { Slot() = ReadResource(); }

void ContentSettings::Install(ContentSettings settings) { Slot() = std::move(settings); }

bool ContentSettings::Parse(std::string_view text, ContentSettings& out, std::string& error) {
    // With exceptions off, malformed text yields a discarded value, which is not an object, so it
    // is refused below just like a valid array or number.
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Values are gathered in a separate object, so a bad key late in the file leaves `out` as it
    // was.
    ContentSettings read;
    // Maps a key to the setter for its field. A new numeric setting needs an entry here, or the
    // loop below refuses its key as unknown.
    const std::map<std::string, std::function<void(int64_t)>, std::less<>> counts = {
        {"package_max_bytes", [&](int64_t v) { read.packageMaxBytes = v; }},
        {"manifest_max_bytes", [&](int64_t v) { read.manifestMaxBytes = v; }},
        {"unpacked_max_bytes", [&](int64_t v) { read.unpack.maxBytes = v; }},
        {"unpacked_max_expansion", [&](int64_t v) { read.unpack.maxExpansion = v; }},
        {"archive_max_entries", [&](int64_t v) { read.unpack.maxEntries = static_cast<int>(v); }},
        {"max_redirects", [&](int64_t v) { read.maxRedirects = static_cast<int>(v); }},
        {"connect_timeout_seconds", [&](int64_t v) { read.connectTimeoutSeconds = static_cast<int>(v); }},
        {"transfer_timeout_seconds", [&](int64_t v) { read.transferTimeoutSeconds = static_cast<int>(v); }},
        {"stall_timeout_seconds", [&](int64_t v) { read.stallTimeoutSeconds = static_cast<int>(v); }},
    };
    for (const auto& [key, value] : doc.items()) {
        if (key == "certificate_authorities") {
            if (!value.is_string()) {
                error = "\"certificate_authorities\" is not a file name";
                return false;
            }
            read.certificateAuthorities = value.get<std::string>();
            continue;
        }
        auto it = counts.find(key);
        if (it == counts.end()) {
            error = "unknown key \"" + key + "\"";
            return false;
        }
        // Keys other than the three byte sizes are capped at 1000000, which keeps the casts to int
        // above within range. So 2000000 is accepted for "package_max_bytes" but refused for
        // "max_redirects".
        const bool small = key != "package_max_bytes" && key != "manifest_max_bytes" && key != "unpacked_max_bytes";
        // The type test must come first: get<int64_t>() throws on a string. A fraction such as 8.5
        // is refused too, as it is not stored as an integer.
        if (!value.is_number_integer() || value.get<int64_t>() <= 0 || (small && value.get<int64_t>() > 1'000'000)) {
            error = "\"" + key + "\" is not a positive whole number" + (small ? " up to 1000000" : "");
            return false;
        }
        it->second(value.get<int64_t>());
    }
    out = std::move(read);
    return true;
}

}  // namespace lc
