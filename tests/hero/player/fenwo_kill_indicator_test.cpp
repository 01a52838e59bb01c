// The finisher marker's wobble: seeds drawn from the game's random source in
// -1000..999, and a scale that stays within 0.5..0.75 while it changes.

#include "engine/engine_fixture.h"

#include "engine/object/game_object.h"
#include "engine/random/random.h"
#include "hero/player/fenwo_kill_indicator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Quor::FenwoKillIndicator;

// Samples the marker component many times, 400 fresh markers for the seeds and 600 frames of one
// marker for the scale, checking each value against its bounds and then the extremes reached.
class FenwoKillIndicatorTest : public EngineTesting::EngineFixture {};

TEST_F(FenwoKillIndicatorTest, SeedsAreWholeNumbersFromMinus1000To999) {
    float lowest = 0.0f, highest = 0.0f;
    for (int i = 0; i < 400; ++i) {
        auto& indicator = Engine::GameObject::Create("Marker").AddComponent<FenwoKillIndicator>();
        // Two seeds of three axes on 400 markers give 2400 draws.
        for (glm::vec3 seed : {indicator.RotationSeed(), indicator.ScaleSeed()})
            for (int axis = 0; axis < 3; ++axis) {
                ASSERT_EQ(seed[axis], std::floor(seed[axis]));
                ASSERT_GE(seed[axis], -1000.0f);
                ASSERT_LE(seed[axis], 999.0f);
                lowest = std::min(lowest, seed[axis]);
                highest = std::max(highest, seed[axis]);
            }
    }
    // Ten of the 2000 possible values lie beyond each limit (-1000 to -991 and 990 to 999), so
    // with even draws a miss is very unlikely.
    EXPECT_LT(lowest, -990.0f);
    EXPECT_GT(highest, 989.0f);
}

TEST_F(FenwoKillIndicatorTest, TheScaleWobblesWithinAQuarterAboveAHalf) {
    Engine::GameObject& object = Engine::GameObject::Create("Marker");
    object.AddComponent<FenwoKillIndicator>();
    // Both start outside 0.5..0.75, so the first sample replaces them.
    float lowest = 1.0f, highest = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        // 600 frames of 0.05 s cover 30 seconds of wobble.
        Frames(1, 0.05);
        const glm::vec3 scale = object.GetTransform().LocalScale();
        for (int axis = 0; axis < 3; ++axis) {
            ASSERT_GE(scale[axis], 0.5f) << frame;
            ASSERT_LE(scale[axis], 0.75f) << frame;
            lowest = std::min(lowest, scale[axis]);
            highest = std::max(highest, scale[axis]);
        }
    }
    EXPECT_GT(highest - lowest, 0.05f);  // it does move
}

}  // namespace
