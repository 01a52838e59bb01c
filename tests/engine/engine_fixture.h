#pragma once
// Test fixture: a fresh world on a manual clock, torn down after each test.
// Runtime::Reset is the one reset: every service with process-wide state
// (pending scene loads, the asset cache, the physics bridge, game singletons)
// registers its own hook with it where it starts.

#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"

#include <gtest/gtest.h>

namespace EngineTesting {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Get().UseClock(clock);
        Engine::Runtime::Get().Reset();
    }
    void TearDown() override {
        Engine::Runtime::Get().Reset();
        Engine::Runtime::Get().UseSystemClock();
    }
    // Runs frames of a given length (default one 60 Hz frame).
    void Frames(int count, double seconds = 1.0 / 60.0) { Engine::Runtime::Get().StepFrames(count, seconds); }

    Engine::ManualClock clock;
};

}  // namespace EngineTesting
