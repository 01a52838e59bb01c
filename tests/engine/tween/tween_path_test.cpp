// Path tweens: a Catmull-Rom curve from where the object stands through its
// waypoints, stepped in the physics step by length, facing along the path,
// landing exactly on the end with one completion, and ended silently by a
// kill or by its object's destruction.

#include "engine/tween/tween.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/component_test_scene.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::GameObject;
using Engine::Tweens;

// Frames of 0.02 s: one physics step each.
class PathTweenTest : public PhysicsTesting::ComponentScene {};

TEST_F(PathTweenTest, ThePathBendsThroughItsWaypointAndLandsOnTheEndOnce) {
    GameObject& shot = Make("Shot", {0, 0, 0});
    int completions = 0;
    Engine::TweenHandle handle = Tweens::Path(shot, {{2, 0, 5}, {0, 0, 10}}, 0.4f,
                                              {.lookAhead = 0.02f, .onComplete = [&] { ++completions; }});
    float widest = 0.0f;
    float lastZ = 0.0f;
    for (int step = 1; step <= 19; ++step) {
        Steps(1);
        const glm::vec3 at = shot.GetTransform().Position();
        widest = std::max(widest, at.x);
        EXPECT_GE(at.z, lastZ - 1e-4f) << step;  // always onward
        lastZ = at.z;
        // Facing along the path: the forward points at where the shot goes next.
        EXPECT_GT(shot.GetTransform().Forward().z, 0.0f) << step;
    }
    EXPECT_NEAR(widest, 2.0f, 0.1f);  // through the bend point, not far past it
    EXPECT_TRUE(Tweens::IsActive(handle));
    EXPECT_EQ(completions, 0);
    Steps(1);
    EXPECT_EQ(shot.GetTransform().Position(), glm::vec3(0, 0, 10));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweens::IsActive(handle));
    Steps(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(shot.GetTransform().Position(), glm::vec3(0, 0, 10));
}

TEST_F(PathTweenTest, EqualStepsCoverEqualLengthsAlongTheCurve) {
    // A straight run with an uneven middle point: by length, not by span.
    GameObject& shot = Make("Shot", {0, 0, 0});
    Tweens::Path(shot, {{0, 0, 1}, {0, 0, 10}}, 0.2f, {.resolution = 20});
    Steps(5);  // half the time: half the 10 units, though the first span is 1 long
    EXPECT_NEAR(shot.GetTransform().Position().z, 5.0f, 0.1f);
}

TEST_F(PathTweenTest, TheEaseShapesTheShareOfTheWay) {
    GameObject& shot = Make("Shot", {0, 0, 0});
    Tweens::Path(shot, {{0, 0, 10}}, 0.2f, {.ease = Engine::Ease::InQuad, .resolution = 20});
    Steps(5);
    EXPECT_NEAR(shot.GetTransform().Position().z, 2.5f, 0.05f);
}

TEST_F(PathTweenTest, AKillOrTheObjectsDestructionEndsItWithoutItsCallback) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy);
        GameObject& shot = Make("Shot", {0, 0, 0});
        bool completed = false;
        Engine::TweenHandle handle =
            Tweens::Path(shot, {{1, 0, 4}, {0, 0, 8}}, 0.2f, {.onComplete = [&] { completed = true; }});
        Steps(3);
        const glm::vec3 held = shot.GetTransform().Position();
        if (destroy) {
            Engine::Destroy(shot);
        } else {
            EXPECT_TRUE(Tweens::Kill(handle));
            EXPECT_FALSE(Tweens::Kill(handle));  // a second kill finds nothing
        }
        Steps(10);
        EXPECT_FALSE(completed);
        EXPECT_FALSE(Tweens::IsActive(handle));
        if (!destroy) {
            EXPECT_EQ(shot.GetTransform().Position(), held);
        }
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(PathTweenTest, NoTimeOrNoWaypointsEndsAtOnceOnTheEnd) {
    GameObject& shot = Make("Shot", {1, 2, 3});
    int completions = 0;
    Tweens::Path(shot, {{0, 0, 5}}, 0.0f, {.onComplete = [&] { ++completions; }});
    Tweens::Path(shot, {}, 1.0f, {.onComplete = [&] { ++completions; }});
    Steps(1);
    EXPECT_EQ(completions, 2);
    // The empty path stays where its object stood when it was made.
    EXPECT_EQ(shot.GetTransform().Position(), glm::vec3(1, 2, 3));
}

TEST_F(PathTweenTest, ACompletionThatStartsAnotherPathRunsItFromTheEnd) {
    GameObject& shot = Make("Shot", {0, 0, 0});
    int legs = 0;
    std::function<void()> next = [&] {
        if (++legs < 2) Tweens::Path(shot, {{0, 0, 0}}, 0.1f, {.onComplete = next});
    };
    Tweens::Path(shot, {{0, 0, 4}}, 0.1f, {.onComplete = next});
    Steps(5);
    EXPECT_EQ(legs, 1);
    EXPECT_EQ(shot.GetTransform().Position(), glm::vec3(0, 0, 4));
    Steps(6);
    EXPECT_EQ(legs, 2);
    EXPECT_EQ(shot.GetTransform().Position(), glm::vec3(0, 0, 0));
}

}  // namespace
