#pragma once
// The device's own view of whether it can reach a network, read from the
// kernel's interface list (getifaddrs): nothing is sent anywhere. An interface
// other than loopback that is up, running and has an address makes the device
// reachable; a local network without a way to the internet counts, since only
// the device's own state is consulted. Mobile-data interfaces (wwan, ppp,
// rmnet) report the carrier network, every other one the local area network.
//
// The source is replaceable: tests force either answer.

#include <memory>
#include <string_view>

namespace lc {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class ReachabilitySource {
public:
    virtual ~ReachabilitySource() = default;
    virtual NetworkReachability Current() = 0;
};

// Asks the kernel on every call.
class KernelReachability : public ReachabilitySource {
public:
    NetworkReachability Current() override;
};

// Answers what it was told; the answer may be changed while it is installed.
class FixedReachability : public ReachabilitySource {
public:
    explicit FixedReachability(NetworkReachability answer) : answer_(answer) {}
    NetworkReachability Current() override { return answer_; }
    void Set(NetworkReachability answer) { answer_ = answer; }

private:
    NetworkReachability answer_;
};

// One interface as the kernel lists it, for the rule above.
struct InterfaceState {
    std::string_view name;
    bool up = false;
    bool running = false;
    bool loopback = false;
    bool hasAddress = false;  // an IPv4 or IPv6 address
};
// What a set of interfaces amounts to; Add them one by one.
class ReachabilityVerdict {
public:
    void Add(const InterfaceState& state);
    NetworkReachability Result() const { return result_; }

private:
    NetworkReachability result_ = NetworkReachability::NotReachable;
};

namespace Network {
// The device's reachability through the installed source.
NetworkReachability Reachability();
// Replaces the source; null returns to the kernel's.
void SetReachabilitySource(std::unique_ptr<ReachabilitySource> source);
ReachabilitySource& CurrentReachabilitySource();
}  // namespace Network

}  // namespace lc
