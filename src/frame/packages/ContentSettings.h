#pragma once
// Limits of the content-package downloads, a build setting kept in the data
// folder ("settings/content.json", described in docs/content-packages.md) and
// read once on first use. Every key is optional; a missing or faulty file is
// logged and the defaults below apply.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/archive/package_archive.h"
#include "platform/net/http_request.h"

namespace lc {

struct ContentSettings {
    static constexpr std::string_view ResourcePath = "settings/content.json";

    int64_t packageMaxBytes = 64ll << 20;    // "package_max_bytes"
    int64_t manifestMaxBytes = 1ll << 20;    // "manifest_max_bytes"
    UnpackLimits unpack;                     // "unpacked_max_bytes", "unpacked_max_expansion", "archive_max_entries"
    int maxRedirects = 5;                    // "max_redirects"
    int connectTimeoutSeconds = 15;          // "connect_timeout_seconds"
    int transferTimeoutSeconds = 300;        // "transfer_timeout_seconds"
    int stallTimeoutSeconds = 30;            // "stall_timeout_seconds"
    // "certificate_authorities": a PEM file trusted in place of the system's
    // (relative to the data folder); empty for the system's.
    std::filesystem::path certificateAuthorities;

    HttpOptions ForPackages() const;
    HttpOptions ForManifest() const;

    static const ContentSettings& Current();
    // Reads ResourcePath again (after the data folder changed).
    static void Reload();
    static void Install(ContentSettings settings);
    // False with the reason (a key the game does not know, a value that is not a
    // positive whole number); `out` is then untouched.
    static bool Parse(std::string_view json, ContentSettings& out, std::string& error);
};

}  // namespace lc
