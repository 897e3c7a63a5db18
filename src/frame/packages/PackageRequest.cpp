/*
 * Fetches one package into the cache, or finds it already there. Send picks between the two and
 * starts the download; Poll carries it on until the body has been stored or an error kept.
 */
#include "frame/packages/PackageRequest.h"

namespace lc {

PackageRequest::PackageRequest(std::string address, std::string hash, PackageCache cache, ContentSettings settings)
    : address_(std::move(address)), hash_(std::move(hash)), cache_(std::move(cache)), settings_(std::move(settings)) {}

void PackageRequest::Send() {
    if (sent_) return;
    sent_ = true;
    if (cache_.IsCached(address_, hash_)) {
        done_ = true;
        return;
    }
    http_ = std::make_unique<HttpRequest>(address_, settings_.ForPackages());
    Poll();
}

void PackageRequest::Poll() {
    if (done_ || !http_) return;
    Http::PollTransfers();
    if (!http_->isDone()) return;
    done_ = true;
    if (!http_->succeeded()) {
        error_ = http_->error();
    } else {
        std::string why;
        // A body the cache refuses still ends the request, with the reason in error_.
        if (!cache_.Store(address_, hash_, http_->body(), settings_.unpack, why))
            error_ = "package " + address_ + " refused: " + why;
    }
    http_.reset();
}

float PackageRequest::progress() const {
    if (done_) return 1.0f;
    return http_ ? http_->progress() : 0.0f;
}

void PackageRequest::Cancel(std::string why) {
    if (done_) return;
    // The text is passed on before the move into error_ empties it.
    if (http_) http_->Cancel(why);
    http_.reset();
    done_ = true;
    error_ = std::move(why);
}

}  // namespace lc
