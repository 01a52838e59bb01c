// Critically damped smoothing: it closes on the goal without passing it, is
// held to its speed limit, lands on the goal when a step would pass it, and
// treats a smoothing time at or below zero as the shortest one.

#include "engine/math/smooth_damp.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>

namespace {

constexpr float kDt = 1.0f / 60.0f;

TEST(SmoothDamp, ClosesOnTheGoalWithoutPassingItAndVectorsAgreeWithFloats) {
    float value = 0.0f;
    float velocity = 0.0f;
    glm::vec3 point(0.0f);
    glm::vec3 pointVelocity(0.0f);
    float previous = value;
    for (int frame = 0; frame < 120; ++frame) {
        value = Engine::SmoothDamp(value, 10.0f, velocity, 0.3f, 100.0f, kDt);
        point = Engine::SmoothDamp(point, glm::vec3(10.0f, 0.0f, 0.0f), pointVelocity, 0.3f, 100.0f, kDt);
        EXPECT_GE(value, previous) << "frame " << frame;
        EXPECT_LE(value, 10.0f) << "frame " << frame;
        EXPECT_NEAR(point.x, value, 1e-4f) << "frame " << frame;
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    // One step from rest: the cubic approximation of the spring's decay.
    float v = 0.0f;
    const float omega = 2.0f / 0.3f;
    const float x = omega * kDt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = -10.0f;
    const float temp = omega * change * kDt;
    const float expected = 10.0f + (change + temp) * e;
    EXPECT_NEAR(Engine::SmoothDamp(0.0f, 10.0f, v, 0.3f, 100.0f, kDt), expected, 1e-5f);
    EXPECT_NEAR(v, (-omega * temp) * e, 1e-4f);
}

TEST(SmoothDamp, TheSpeedLimitShortensTheWayAndAPassingStepLandsOnTheGoal) {
    // Far away and slow: the change is cut to maxSpeed x smoothTime = 1.
    glm::vec3 velocity(0.0f);
    glm::vec3 near = Engine::SmoothDamp(glm::vec3(0.0f), glm::vec3(0, 0, 1), velocity, 0.5f, 2.0f, kDt);
    glm::vec3 nearVelocity = velocity;
    velocity = glm::vec3(0.0f);
    glm::vec3 far = Engine::SmoothDamp(glm::vec3(0.0f), glm::vec3(0, 0, 1000), velocity, 0.5f, 2.0f, kDt);
    EXPECT_NEAR(far.z, near.z, 1e-5f);
    EXPECT_NEAR(velocity.z, nearVelocity.z, 1e-5f);

    // Moving fast toward a goal just ahead: the step would pass it.
    float fast = 50.0f;
    EXPECT_EQ(Engine::SmoothDamp(9.9f, 10.0f, fast, 0.3f, 100.0f, kDt), 10.0f);
    EXPECT_EQ(fast, 0.0f);
    glm::vec3 fastVector(0, 0, 50);
    EXPECT_EQ(Engine::SmoothDamp(glm::vec3(0, 0, 9.9f), glm::vec3(0, 0, 10), fastVector, 0.3f, 100.0f, kDt),
              glm::vec3(0, 0, 10));
    EXPECT_EQ(fastVector, glm::vec3(0.0f));
}

TEST(SmoothDamp, ASmoothingTimeAtOrBelowZeroIsTheShortestAndNoTimeMovesNothing) {
    for (float smoothTime : {0.0f, -1.0f}) {
        glm::vec3 velocity(0.0f);
        glm::vec3 shortest(0.0f);
        const glm::vec3 value =
            Engine::SmoothDamp(glm::vec3(0.0f), glm::vec3(0, 0, 5), velocity, smoothTime, 10.0f, kDt);
        const glm::vec3 expected =
            Engine::SmoothDamp(glm::vec3(0.0f), glm::vec3(0, 0, 5), shortest, Engine::kMinSmoothTime, 10.0f, kDt);
        EXPECT_TRUE(std::isfinite(value.z) && std::isfinite(velocity.z)) << smoothTime;
        EXPECT_EQ(value, expected) << smoothTime;
        EXPECT_EQ(velocity, shortest) << smoothTime;
    }
    float velocity = 3.0f;
    EXPECT_EQ(Engine::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, 10.0f, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
}

}  // namespace
