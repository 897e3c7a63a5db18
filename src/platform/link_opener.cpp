#include "platform/link_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "platform/log.h"

extern char** environ;

namespace lc {

namespace {

std::unique_ptr<LinkOpener>& Slot() {
    static std::unique_ptr<LinkOpener> opener = std::make_unique<XdgLinkOpener>();
    return opener;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool Links::IsWebAddress(std::string_view url) {
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) rest = 8;
    else if (StartsWithNoCase(url, "http://")) rest = 7;
    else return false;
    if (url.size() <= rest || url[rest] == '/') return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Links::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        Debug::LogWarning("Link refused (only http and https pages open): \"" + std::string(url) + "\"");
        return false;
    }
    return Current().Open(url);
}

void Links::SetOpener(std::unique_ptr<LinkOpener> opener) {
    Slot() = opener ? std::move(opener) : std::make_unique<XdgLinkOpener>();
}

LinkOpener& Links::Current() { return *Slot(); }

bool XdgLinkOpener::Open(std::string_view url) {
    std::string program = "xdg-open";
    std::string address(url);
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Debug::LogWarning("Could not start xdg-open for \"" + address + "\"");
        return false;
    }
    // xdg-open returns once the browser has the page; waiting for it off the
    // main thread keeps the frame loop free and leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

bool RecordingLinkOpener::Open(std::string_view url) {
    opened.emplace_back(url);
    return true;
}

}  // namespace lc
