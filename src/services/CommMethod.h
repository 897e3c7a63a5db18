#pragma once
// The connectivity notice of the content downloads: network waits give up as
// soon as the device reports that it has no network at all. Only the device's
// own reachability is asked (platform/net/reachability.h); nothing is sent.

#include <string>
#include <string_view>

namespace lc {

class CommMethod {
public:
    static constexpr std::string_view TEXT_CONNECTION_LOST = "Network connection lost!";

    // True with `error` set to TEXT_CONNECTION_LOST when the device is not
    // reachable; otherwise false with `error` emptied.
    static bool SimpleCheckConnectionLost(std::string& error);
};

}  // namespace lc
