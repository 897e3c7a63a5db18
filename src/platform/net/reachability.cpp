#include "platform/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace lc {

namespace {

std::unique_ptr<ReachabilitySource>& Slot() {
    static std::unique_ptr<ReachabilitySource> source = std::make_unique<KernelReachability>();
    return source;
}

bool IsCarrierInterface(std::string_view name) {
    for (std::string_view prefix : {"wwan", "ppp", "rmnet", "wwp"})
        if (name.substr(0, prefix.size()) == prefix) return true;
    return false;
}

}  // namespace

void ReachabilityVerdict::Add(const InterfaceState& s) {
    if (s.loopback || !s.up || !s.running || !s.hasAddress) return;
    if (IsCarrierInterface(s.name)) {
        if (result_ == NetworkReachability::NotReachable) result_ = NetworkReachability::ReachableViaCarrierDataNetwork;
    } else {
        // A local network is preferred, as a phone prefers Wi-Fi to mobile data.
        result_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    }
}

NetworkReachability KernelReachability::Current() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    ReachabilityVerdict verdict;
    for (const ifaddrs* it = list; it; it = it->ifa_next) {
        if (!it->ifa_name) continue;
        const int family = it->ifa_addr ? it->ifa_addr->sa_family : AF_UNSPEC;
        verdict.Add({it->ifa_name, (it->ifa_flags & IFF_UP) != 0, (it->ifa_flags & IFF_RUNNING) != 0,
                     (it->ifa_flags & IFF_LOOPBACK) != 0, family == AF_INET || family == AF_INET6});
    }
    freeifaddrs(list);
    return verdict.Result();
}

NetworkReachability Network::Reachability() { return Slot()->Current(); }

void Network::SetReachabilitySource(std::unique_ptr<ReachabilitySource> source) {
    Slot() = source ? std::move(source) : std::make_unique<KernelReachability>();
}

ReachabilitySource& Network::CurrentReachabilitySource() { return *Slot(); }

}  // namespace lc
