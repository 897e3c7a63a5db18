// The device's reachability from its interface list: only an interface other
// than loopback that is up, running and has an address counts.

#include <gtest/gtest.h>

#include "platform/net/reachability.h"

namespace lc {
namespace {

using R = NetworkReachability;

// Each case feeds a whole interface list to a fresh verdict, one interface at a time, and only
// then asks for the result.
TEST(ReachabilityTest, OnlyAnAddressedInterfaceBesidesLoopbackMakesTheDeviceReachable) {
    struct Case {
        const char* what;
        std::vector<InterfaceState> interfaces;
        R expected;
    };
    const InterfaceState lo{"lo", true, true, true, true};
    const InterfaceState eth{"eth0", true, true, false, true};
    // Its flags equal those of eth0, so only the name can tell mobile data from a local network.
    const InterfaceState wwan{"wwan0", true, true, false, true};
    // Three copies of the working interface, each lacking just one condition, so each condition is
    // shown to be needed by itself.
    InterfaceState down = eth, notRunning = eth, bare = eth;
    down.up = false;
    notRunning.running = false;
    bare.hasAddress = false;
    const std::vector<Case> cases = {
        {"nothing (flight mode)", {}, R::NotReachable},
        {"loopback only", {lo}, R::NotReachable},
        {"a local network, internet or not", {lo, eth}, R::ReachableViaLocalAreaNetwork},
        {"an interface that is down", {lo, down}, R::NotReachable},
        {"an interface without a carrier", {notRunning}, R::NotReachable},
        {"an interface without an address", {bare}, R::NotReachable},
        {"mobile data", {lo, wwan}, R::ReachableViaCarrierDataNetwork},
        {"mobile data and a local network", {wwan, eth}, R::ReachableViaLocalAreaNetwork},
    };
    for (const Case& c : cases) {
        ReachabilityVerdict verdict;
        // With an empty list Add is never called, and the verdict must start as not reachable.
        // Given both wwan0 and eth0, the local network wins.
        for (const InterfaceState& s : c.interfaces) verdict.Add(s);
        EXPECT_EQ(verdict.Result(), c.expected) << c.what;
    }
}

TEST(ReachabilityTest, TheInstalledSourceAnswersAndTheKernelOneIsTheDefault) {
    auto fixed = std::make_unique<FixedReachability>(R::NotReachable);
    // Taken before the move, since `fixed` is null afterwards. The pointer serves to change the
    // answer of the source Network now owns.
    FixedReachability* seam = fixed.get();
    Network::SetReachabilitySource(std::move(fixed));
    EXPECT_EQ(Network::Reachability(), R::NotReachable);
    seam->Set(R::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Network::Reachability(), R::ReachableViaLocalAreaNetwork);
    // Null brings back the kernel's source; `seam` must not be used from here on.
    Network::SetReachabilitySource(nullptr);
    // Only the type is checked, because the answer itself depends on the machine the test runs on.
    EXPECT_NE(dynamic_cast<KernelReachability*>(&Network::CurrentReachabilitySource()), nullptr);
}

}  // namespace
}  // namespace lc
