#pragma once
// Web downloads over libcurl's multi interface. A request is started at once
// and moves on only while Http::PollTransfers() runs, which the frame loop's
// waiters call once per frame; nothing blocks the main thread.
//
// Every request checks what it is given: only http and https addresses, the
// server's certificate and host name always verified, redirects limited in
// number and never to another kind of address, a size limit checked against the
// announced length and again while receiving, and time limits for connecting,
// for the whole transfer and for a stalled one. A failure ends the request with
// one line of text that says what went wrong and where.

#include <cstdint>
#include <filesystem>
#include <string>

namespace lc {

struct HttpOptions {
    int64_t maxBytes = 64ll << 20;  // larger bodies are refused
    int maxRedirects = 5;
    int connectTimeoutSeconds = 15;
    int timeoutSeconds = 300;       // the whole transfer
    int stallSeconds = 30;          // no byte received for this long ends it
    // A file of PEM certificates trusted in place of the system's (a content
    // server with its own authority); verification stays on either way.
    std::filesystem::path certificateAuthorities;
};

class HttpRequest {
public:
    // A GET of `url`. An address that is not http or https fails at once.
    HttpRequest(std::string url, HttpOptions options = {});
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    bool succeeded() const { return done_ && error_.empty(); }
    // Empty while running and after a success.
    const std::string& error() const { return error_; }
    // Received bytes over the announced length, in [0, 1]; 0 while the length
    // is unknown, 1 once done.
    float progress() const;
    long status() const { return status_; }
    const std::string& body() const { return body_; }
    std::string TakeBody() { return std::move(body_); }

    // Ends a running request with `why` as its error.
    void Cancel(std::string why);

    // For the transfer engine.
    size_t Receive(const char* data, size_t size);
    void Finish(int code);

private:
    void Fail(std::string why);

    std::string url_;
    HttpOptions options_;
    void* easy_ = nullptr;
    bool done_ = false;
    bool tooLarge_ = false;
    long status_ = 0;
    std::string error_;
    std::string body_;
    char detail_[256] = {};
};

namespace Http {
// Advances every running transfer and finishes those that ended.
void PollTransfers();
// Waits at most `milliseconds` for network activity (a loop with nothing else to do).
void WaitForActivity(int milliseconds);
// Requests still running.
int RunningTransfers();
}  // namespace Http

}  // namespace lc
