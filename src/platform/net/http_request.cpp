#include "platform/net/http_request.h"

#include <curl/curl.h>

#include <cctype>

#include "platform/link_opener.h"

namespace lc {

namespace {

struct Transfers {
    CURLM* multi = nullptr;
    int running = 0;
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
};

// Kept for the whole process: requests may outlive any static that would own it.
Transfers& Engine() {
    static Transfers* transfers = new Transfers();
    return *transfers;
}

size_t WriteBody(char* data, size_t size, size_t count, void* request) {
    return static_cast<HttpRequest*>(request)->Receive(data, size * count);
}

std::string SchemeOf(const std::string& url) {
    std::string scheme;
    for (char c : url) {
        if (c == ':') break;
        scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return scheme;
}

std::string Bytes(int64_t n) { return std::to_string(n) + " bytes"; }

}  // namespace

HttpRequest::HttpRequest(std::string url, HttpOptions options) : url_(std::move(url)), options_(std::move(options)) {
    if (!Links::IsWebAddress(url_)) {
        Fail("only http and https addresses are fetched");
        return;
    }
    CURL* easy = curl_easy_init();
    if (!easy) {
        Fail("the transfer could not be set up");
        return;
    }
    easy_ = easy;
    // Only the scheme of the address given: a redirect may not change it.
    const std::string scheme = SchemeOf(url_);
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, detail_);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Every download on a connection of its own: a server that sent more than it
    // announced cannot leave bytes behind for the next one.
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, scheme.c_str());
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, scheme.c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options_.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(options_.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.certificateAuthorities.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, options_.certificateAuthorities.c_str());
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBytes));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(options_.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(options_.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options_.stallSeconds));
    // The machine's own addresses never go through a proxy.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "lineclaim-content/1");
    if (curl_multi_add_handle(Engine().multi, easy) != CURLM_OK) {
        Fail("the transfer could not be started");
        return;
    }
    ++Engine().running;
}

HttpRequest::~HttpRequest() {
    if (!easy_) return;
    CURL* easy = static_cast<CURL*>(easy_);
    if (!done_) {
        curl_multi_remove_handle(Engine().multi, easy);
        --Engine().running;
    }
    curl_easy_cleanup(easy);
}

float HttpRequest::progress() const {
    if (done_) return 1.0f;
    if (!easy_) return 0.0f;
    curl_off_t length = -1;
    curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length <= 0) return 0.0f;
    const double share = static_cast<double>(body_.size()) / static_cast<double>(length);
    return static_cast<float>(share < 1.0 ? share : 1.0);
}

size_t HttpRequest::Receive(const char* data, size_t size) {
    if (static_cast<int64_t>(body_.size() + size) > options_.maxBytes) {
        tooLarge_ = true;
        return 0;  // ends the transfer
    }
    body_.append(data, size);
    return size;
}

void HttpRequest::Fail(std::string why) {
    done_ = true;
    error_ = "download of " + url_ + " failed: " + why;
}

void HttpRequest::Cancel(std::string why) {
    if (done_) return;
    if (easy_) {
        curl_multi_remove_handle(Engine().multi, static_cast<CURL*>(easy_));
        --Engine().running;
    }
    done_ = true;
    error_ = std::move(why);
}

void HttpRequest::Finish(int result) {
    CURL* easy = static_cast<CURL*>(easy_);
    curl_multi_remove_handle(Engine().multi, easy);
    --Engine().running;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status_);
    const auto code = static_cast<CURLcode>(result);
    const std::string detail = detail_[0] ? std::string(detail_) : std::string(curl_easy_strerror(code));
    switch (code) {
        case CURLE_OK:
            if (status_ >= 200 && status_ < 300) {
                done_ = true;
                return;
            }
            Fail("the server answered HTTP " + std::to_string(status_));
            return;
        case CURLE_WRITE_ERROR:
            if (tooLarge_) {
                Fail("the body is larger than the limit of " + Bytes(options_.maxBytes));
                return;
            }
            break;
        case CURLE_FILESIZE_EXCEEDED:
            Fail("the server announced more than the limit of " + Bytes(options_.maxBytes));
            return;
        case CURLE_UNSUPPORTED_PROTOCOL:
            if (detail.find("Protocol") != std::string::npos) {
                Fail("a redirect led to another kind of address than " + SchemeOf(url_) + " (" + detail + ")");
                return;
            }
            break;
        case CURLE_TOO_MANY_REDIRECTS:
            Fail("more than " + std::to_string(options_.maxRedirects) + " redirects");
            return;
        case CURLE_PARTIAL_FILE:
            Fail("the body ended early after " + Bytes(static_cast<int64_t>(body_.size())) + " (" + detail + ")");
            return;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
            Fail("the server's certificate does not verify (" + detail + ")");
            return;
        case CURLE_OPERATION_TIMEDOUT:
            Fail("timed out (" + detail + ")");
            return;
        default: break;
    }
    Fail(detail);
}

void Http::PollTransfers() {
    Transfers& t = Engine();
    if (t.running == 0) return;
    int still = 0;
    curl_multi_perform(t.multi, &still);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(t.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpRequest* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        // Finish removes the handle, which ends the message's life: copy the result first.
        const int result = message->data.result;
        if (request) request->Finish(result);
    }
}

void Http::WaitForActivity(int milliseconds) {
    curl_multi_poll(Engine().multi, nullptr, 0, milliseconds, nullptr);
}

int Http::RunningTransfers() { return Engine().running; }

}  // namespace lc
