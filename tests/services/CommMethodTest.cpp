// The connectivity check asks the device's reachability only.

#include <gtest/gtest.h>

#include "platform/net/reachability.h"
#include "services/CommMethod.h"

namespace lc {
namespace {

// Swaps in a fixed reachability source and checks that only the unreachable state counts as a lost
// connection.
TEST(CommMethodTest, OnlyAnUnreachableDeviceCountsAsConnectionLost) {
    auto fixed = std::make_unique<FixedReachability>(NetworkReachability::NotReachable);
    // SetReachabilitySource takes ownership, so this raw pointer is what lets the loop change the
    // state later.
    FixedReachability* seam = fixed.get();
    Network::SetReachabilitySource(std::move(fixed));
    std::string error;
    EXPECT_TRUE(CommMethod::SimpleCheckConnectionLost(error));
    EXPECT_EQ(error, "Network connection lost!");
    for (NetworkReachability r : {NetworkReachability::ReachableViaLocalAreaNetwork,
                                  NetworkReachability::ReachableViaCarrierDataNetwork}) {
        seam->Set(r);
        // The error still holds the earlier message on the first pass, so the call itself must
        // empty it.
        EXPECT_FALSE(CommMethod::SimpleCheckConnectionLost(error));
        EXPECT_EQ(error, "");
    }
}

}  // namespace
}  // namespace lc
