#pragma once
// A fresh world and clock for every test, and every backend hook at its
// default (platform/backend.h). The test main resets the hooks around every
// test as well; the fixture does it again after its world is gone, so that its
// components are torn down with the hooks they ran with.

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/world.h"

namespace lc::testing {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEngine(); }
    void TearDown() override { ResetEngine(); }

    static void ResetEngine() {
        World::Reset();
        Engine::ResetTime();
        ResetBackends();
    }
    // 50 frames of 0.02 s: one physics step per frame.
    HeadlessDriver driver{0.02f};
};

}  // namespace lc::testing
