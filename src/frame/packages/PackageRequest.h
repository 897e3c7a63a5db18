#pragma once
// A cache-aware request for one package: when the cache already holds the
// address with the hash it is done at once; otherwise it downloads the archive
// and, once received, checks it against the hash and unpacks it into the cache.
// Moves on only while Poll runs (once per frame).

#include <memory>
#include <string>

#include "frame/packages/ContentSettings.h"
#include "platform/archive/package_cache.h"
#include "platform/net/http_request.h"

namespace lc {

class PackageRequest {
public:
    PackageRequest(std::string address, std::string hash, PackageCache cache, ContentSettings settings);

    const std::string& address() const { return address_; }
    const std::string& hash() const { return hash_; }
    void Send();
    void Poll();
    bool isDone() const { return done_; }
    // Empty while running and after a success.
    const std::string& error() const { return error_; }
    // In [0, 1].
    float progress() const;
    // Ends the request with `why` as its error; nothing reaches the cache.
    void Cancel(std::string why);

private:
    std::string address_;
    std::string hash_;
    PackageCache cache_;
    ContentSettings settings_;
    std::unique_ptr<HttpRequest> http_;
    bool sent_ = false;
    bool done_ = false;
    std::string error_;
};

}  // namespace lc
