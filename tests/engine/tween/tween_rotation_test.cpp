// Rotation tweens about z: a relative turn beyond a full circle along its
// ease with an update callback per step, on scaled or real time, and a punch
// that swings and settles back where it started.

#include "engine/tween/tween.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/component_test_scene.h"
#include "engine/runtime/time.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::GameObject;
using Engine::Tweens;

float ZDegrees(const GameObject& object) {
    const glm::quat q = object.GetTransform().LocalRotation();
    // In (-180, 180]: a quaternion's half angle covers two turns.
    float degrees = std::fmod(glm::degrees(2.0f * std::atan2(q.z, q.w)), 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees <= -180.0f) degrees += 360.0f;
    return degrees;
}

// Frames of 0.02 s.
class TweenRotationTest : public PhysicsTesting::ComponentScene {};

TEST_F(TweenRotationTest, ARelativeTurnPassesFullCirclesAlongItsEaseAndEndsOnTheAngle) {
    GameObject& wheel = Make("Wheel", {0, 0, 0});
    wheel.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
    int updates = 0;
    int completions = 0;
    float halfway = 0.0f;
    Tweens::LocalRotateZBy(wheel, 720.0f + 90.0f, 0.2f,
                           {.ease = Engine::Ease::Linear,
                            .onComplete = [&] { ++completions; },
                            .onUpdate = [&] {
                                if (++updates == 5) halfway = ZDegrees(wheel);
                            }});
    Steps(10);
    // Half of 810 degrees past 30: 435, that is 75 on the circle.
    EXPECT_NEAR(halfway, 75.0f, 1e-2f);
    EXPECT_NEAR(ZDegrees(wheel), 120.0f, 1e-2f);
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(completions, 1);
    Steps(3);
    EXPECT_EQ(updates, 10);
}

TEST_F(TweenRotationTest, OnRealTimeATurnRunsWhileTheGameIsPaused) {
    GameObject& scaled = Make("Scaled", {0, 0, 0});
    GameObject& real = Make("Real", {0, 0, 0});
    Tweens::LocalRotateZBy(scaled, 90.0f, 0.2f, {.ease = Engine::Ease::Linear});
    Tweens::LocalRotateZBy(real, 90.0f, 0.2f, {.ease = Engine::Ease::Linear, .unscaledTime = true});
    Engine::Time::SetTimeScale(0.0);
    Steps(10);
    EXPECT_NEAR(ZDegrees(scaled), 0.0f, 1e-4f);
    EXPECT_NEAR(ZDegrees(real), 90.0f, 1e-3f);
    Engine::Time::SetTimeScale(1.0);
}

TEST_F(TweenRotationTest, APunchSwingsTowardItsAngleOnlyAndSettlesWhereItStarted) {
    GameObject& pointer = Make("Pointer", {0, 0, 0});
    pointer.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 0, 1)));
    float lowest = 1000.0f;
    float highest = -1000.0f;
    Tweens::PunchRotationZ(pointer, -45.0f, 0.4f, 5, 0.0f, {.onUpdate = [&] {
                               lowest = std::min(lowest, ZDegrees(pointer));
                               highest = std::max(highest, ZDegrees(pointer));
                           }});
    Steps(20);
    EXPECT_LT(lowest, 10.0f - 20.0f);    // swung well toward -45
    EXPECT_LE(highest, 10.0f + 1e-3f);   // elasticity 0: never past the start the other way
    EXPECT_NEAR(ZDegrees(pointer), 10.0f, 1e-3f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
