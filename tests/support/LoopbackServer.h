#pragma once
// A web server inside the test process, on 127.0.0.1 at a port the system
// picks (never any other address), serving whatever the test puts at a path.
// HTTP by default; HTTPS with a certificate and key file the test made.

#include <httplib.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace lc::testing {

class LoopbackServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    LoopbackServer();
    LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool running() const { return port_ > 0; }
    // "http://127.0.0.1:PORT" followed by path ("/content.json").
    std::string Url(const std::string& path) const;

    void Serve(const std::string& path, std::string body);
    void Handle(const std::string& path, Handler handler);
    void Remove(const std::string& path);
    // Every file under folder, at prefix + its relative path.
    void ServeFolder(const std::filesystem::path& folder, const std::string& prefix);
    // How many requests reached a path.
    int Requests(const std::string& path) const;

private:
    void Start();
    void Dispatch(const httplib::Request& request, httplib::Response& response);

    std::unique_ptr<httplib::Server> server_;
    bool tls_ = false;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, Handler> routes_;
    std::map<std::string, int> requests_;
};

// A self-signed certificate for 127.0.0.1 (an authority of its own), written
// as PEM files into folder.
struct TestCertificate {
    std::filesystem::path certificate;
    std::filesystem::path key;
    static TestCertificate Make(const std::filesystem::path& folder);
};

}  // namespace lc::testing
