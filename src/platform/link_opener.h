#pragma once
// Opens outside web pages (store pages of this game and of promoted games) in the
// user's browser. Only http and https addresses are opened; anything else is
// refused with a log line. The opener is replaceable so that tests and scripted
// runs can record instead of starting a browser.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lc {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // True when the request was handed on; a refused or failed request is logged.
    virtual bool Open(std::string_view url) = 0;
};

// Starts `xdg-open URL` (an argument vector, never a shell) and reaps it in the background.
class XdgLinkOpener : public LinkOpener {
public:
    bool Open(std::string_view url) override;
};

// Keeps the addresses it was asked to open.
class RecordingLinkOpener : public LinkOpener {
public:
    bool Open(std::string_view url) override;
    std::vector<std::string> opened;
};

namespace Links {
// "http://" or "https://" (any letter case) followed by a host, without spaces
// or control characters.
bool IsWebAddress(std::string_view url);
// Checks the address, then hands it to the current opener.
bool OpenURL(std::string_view url);
// Replaces the opener; null returns to the xdg-open one.
void SetOpener(std::unique_ptr<LinkOpener> opener);
LinkOpener& Current();
}  // namespace Links

}  // namespace lc
