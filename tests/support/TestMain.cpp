// The main of every test program. Besides running the tests it puts every
// backend hook back to its default around each test, so that a test which
// installs a clock, a store, an input source or an audio backend and does not
// put it back cannot change what the next test sees, with or without a fixture.

#include <gtest/gtest.h>

#include "platform/backend.h"

namespace {

class BackendReset : public ::testing::EmptyTestEventListener {
    // Before the fixture is made and after it is gone.
    void OnTestStart(const ::testing::TestInfo&) override { lc::ResetBackends(); }
    void OnTestEnd(const ::testing::TestInfo&) override { lc::ResetBackends(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new BackendReset);
    return RUN_ALL_TESTS();
}
