// The enemy body on kinematic bodies in a bare physics scene (one 0.02 s
// fixed step per frame): forces summed and applied once, knockback cut
// against walls, guarded moves, tweens that hold forces back, jumps,
// shockwave pushes, turning, and separation.

#include "body_test_enemy.h"

#include "enemies/body/overlap_avoidance.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/sub_state_sequencer.h"
#include "engine/physics/component_test_scene.h"
#include "engine/runtime/time.h"
#include "presentation/tween/tweener.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <string>
#include <vector>

namespace BodyTesting {
namespace {

using Quor::AI::OverlapAvoidance;
using Quor::AI::RigidbodyMover;
using Quor::Tween::EaseType;
using Quor::Tween::Tweener;

constexpr int kEnemyLayer = 8;
constexpr int kWallLayer = 10;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class Body : public PhysicsTesting::ComponentScene {
protected:
    struct Options {
        bool enemy = true;
        bool collider = true;
        bool tweener = true;
        glm::vec3 colliderSize{1.0f, 1.0f, 0.6f};  // half-extents 0.5 (x) and 0.3 (z)
    };
    RigidbodyMover& MakeMover(const std::string& name, glm::vec3 position, Options options) {
        Engine::GameObject& object = Make(name, position, kEnemyLayer);
        if (options.enemy) object.AddComponent<TestEnemy>();
        if (options.collider) AddBox(object, options.colliderSize);
        AddBody(object, true, false);
        if (options.tweener) object.AddComponent<Tweener>();
        return object.AddComponent<RigidbodyMover>();
    }
    RigidbodyMover& MakeMover(glm::vec3 position = {0, 0, 0}) { return MakeMover("Enemy", position, Options{}); }
    // A wall whose face towards the origin stands `distance` away along +x.
    void MakeWallAt(float distance) {
        Engine::GameObject& wall = Make("Wall", {distance + 0.5f, 1.0f, 0.0f}, kWallLayer);
        AddBox(wall, {1.0f, 2.0f, 6.0f});
    }
    static Quor::Tween::MoveTweenParams Move(glm::vec3 target, float duration, std::function<void()> then = {}) {
        Quor::Tween::MoveTweenParams params;
        params.targetPosition = target;
        params.duration = duration;
        params.onComplete = std::move(then);
        return params;
    }
    static Tweener& TweenerOf(RigidbodyMover& mover) { return *mover.GetGameObject().GetComponent<Tweener>(); }

    std::vector<std::string> calls;
};

TEST_F(Body, ForcesAreSummedFlatAndAppliedOnceAtTheNextStep) {
    struct Case {
        const char* name;
        Options options;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {"not an enemy", {.enemy = false, .collider = false}, {1, 0, 2}},
        {"enemy with a collider, nothing in the way", {}, {1, 0, 2}},
        {"enemy with neither agent nor collider", {.collider = false}, {0, 0, 0}},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x += 10.0f;  // far apart, so the bodies never meet
        RigidbodyMover& mover = MakeMover(c.name, {x, 0, 0}, c.options);
        Steps(1);
        mover.AddMovementForce({1, 5, 0});
        mover.AddMovementForce({0, 0, 2});
        ExpectNear(mover.ForceSum(), {1, 0, 2});
        Steps(1);
        ExpectNear(mover.Position(), glm::vec3(x, 0, 0) + c.expected);
        ExpectNear(mover.ForceSum(), {0, 0, 0});
        Steps(3);  // applied once only
        ExpectNear(mover.Position(), glm::vec3(x, 0, 0) + c.expected);
    }
}

TEST_F(Body, KnockbackIsCutAgainstAWallByTwiceTheLargerHalfExtent) {
    MakeWallAt(1.5f);
    RigidbodyMover& mover = MakeMover();
    Steps(1);
    mover.AddKnockbackForce({5, 3, 0});
    ExpectNear(mover.ForceSum(), {0.5f, 0, 0});
    Steps(1);
    ExpectNear(mover.Position(), {0.5f, 0, 0});

    // The pending sum is part of the push that is cut.
    mover.AddMovementForce({3, 0, 0});
    mover.AddKnockbackForce({2, 0, 0});
    // 1.0 left to the wall, less 1.0: no push left.
    ExpectNear(mover.ForceSum(), {0, 0, 0});

    // A push that ends short of the wall is kept whole.
    mover.AddKnockbackForce({0, 0, -1.5f});
    ExpectNear(mover.ForceSum(), {0, 0, -1.5f});
}

TEST_F(Body, AFlyingEnemysKnockbackPassesOverWallsButNotOtherPieces) {
    struct Case {
        const char* name;
        int layer;
        bool flying;
        float expectedPush;
    };
    const Case cases[] = {
        {"walker, wall", kWallLayer, false, 0.5f},
        {"flyer, wall", kWallLayer, true, 5.0f},
        {"flyer, outer wall", 21, true, 5.0f},
        {"flyer, destructible", 20, true, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Runtime::Get().Reset();
        Engine::GameObject& obstacle = Make("Obstacle", {2.0f, 1.0f, 0.0f}, c.layer);
        AddBox(obstacle, {1.0f, 2.0f, 6.0f});
        RigidbodyMover& mover = MakeMover();
        mover.GetGameObject().GetComponent<TestEnemy>()->flying = c.flying;
        Steps(1);
        mover.AddKnockbackForce({5, 0, 0});
        EXPECT_NEAR(mover.ForceSum().x, c.expectedPush, 1e-4f);
    }
}

TEST_F(Body, KnockbackIsIgnoredWithImmunityOrWhenTheBodyTakesNone) {
    RigidbodyMover& mover = MakeMover();
    Steps(1);
    mover.AddMovementForce({0, 0, 1});
    mover.SetHasKnockbackImmunity(true);
    EXPECT_FALSE(mover.IsAffectedByKnockback());
    mover.AddKnockbackForce({4, 0, 0});
    mover.AddShockwaveForce({4, 0, 0}, [this] { calls.push_back("done"); });
    ExpectNear(mover.ForceSum(), {0, 0, 1});
    EXPECT_FALSE(mover.IsUnderTweenControl());

    mover.SetHasKnockbackImmunity(false);
    mover.SetIsAffectedByKnockback(false);
    mover.AddKnockbackForce({4, 0, 0});
    ExpectNear(mover.ForceSum(), {0, 0, 1});
    // Without knockback the move is not guarded, but it still happens.
    Steps(1);
    ExpectNear(mover.Position(), {0, 0, 1});
    EXPECT_TRUE(calls.empty());
}

TEST_F(Body, AnEnemyWithoutAgentStopsWhenItsRayMeetsAnObstacle) {
    // The ray reaches the force's length plus the box's z half-extent (0.3).
    struct Case {
        float push;
        float expectedX;
    };
    for (const Case c : {Case{0.6f, 0.6f}, Case{0.8f, 0.0f}}) {
        SCOPED_TRACE(c.push);
        Engine::Runtime::Get().Reset();
        MakeWallAt(1.0f);
        RigidbodyMover& mover = MakeMover();
        Steps(1);
        mover.AddMovementForce({c.push, 0, 0});
        Steps(1);
        ExpectNear(mover.Position(), {c.expectedX, 0, 0});
        ExpectNear(mover.ForceSum(), {0, 0, 0});
    }
}

TEST_F(Body, ForcesWaitWhileATweenRunsAndApplyTogetherAfterIt) {
    RigidbodyMover& mover = MakeMover();
    Steps(1);
    mover.MoveTween(TweenerOf(mover), Move({2, 0, 0}, 0.1f, [&] {
                        calls.push_back(mover.IsUnderTweenControl() ? "still held" : "released");
                    }));
    EXPECT_TRUE(mover.IsUnderTweenControl());
    mover.AddMovementForce({0, 0, 1});
    Steps(3);
    mover.AddMovementForce({0, 0, 0.5f});
    EXPECT_NEAR(mover.Position().z, 0.0f, 1e-5f);
    ExpectNear(mover.ForceSum(), {0, 0, 1.5f});
    Steps(4);  // the tween reaches its target and then ends
    EXPECT_EQ(calls, std::vector<std::string>{"released"});
    Steps(1);
    ExpectNear(mover.Position(), {2, 0, 1.5f});
    ExpectNear(mover.ForceSum(), {0, 0, 0});
}

TEST_F(Body, StopAllTweensReleasesTheBodyWithoutTheEndAction) {
    RigidbodyMover& mover = MakeMover();
    Steps(1);
    mover.MoveTween(TweenerOf(mover), Move({2, 0, 0}, 1.0f, [this] { calls.push_back("done"); }));
    Steps(2);
    mover.StopAllTweens();
    EXPECT_FALSE(mover.IsUnderTweenControl());
    EXPECT_EQ(TweenerOf(mover).ActiveTweenCount(), 0u);
    const glm::vec3 stoppedAt = mover.Position();
    mover.AddMovementForce({0, 0, 1});
    Steps(5);
    ExpectNear(mover.Position(), stoppedAt + glm::vec3(0, 0, 1));
    EXPECT_TRUE(calls.empty());
}

TEST_F(Body, AJumpRisesThenFallsAndEndsExactlyOnItsTarget) {
    RigidbodyMover& mover = MakeMover();
    Steps(1);
    Quor::Tween::JumpTweenParams jump;
    jump.jumpTargetPosition = {3, 0, 1};
    jump.jumpHeight = 2.0f;
    jump.jumpDuration = 0.1f;
    jump.fallDuration = 0.1f;
    // The fall's curve stops at 80 %: the body would end above the target.
    jump.fallEaseType = EaseType::Custom;
    jump.fallCustomCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.8f);
    jump.onComplete = [&] { calls.push_back(mover.IsUnderTweenControl() ? "still held" : "landed"); };
    mover.JumpTween(TweenerOf(mover), jump);
    EXPECT_TRUE(mover.IsUnderTweenControl());
    Steps(5);  // the rise
    ExpectNear(mover.Position(), {3, 2, 1}, 1e-3f);
    Steps(8);
    EXPECT_EQ(calls, std::vector<std::string>{"landed"});
    Steps(1);
    EXPECT_EQ(mover.Position(), glm::vec3(3, 0, 1));
    EXPECT_FALSE(mover.IsUnderTweenControl());
}

TEST_F(Body, AShockwaveRunsAnEasedTweenOfAtLeastATenthOfASecond) {
    // Duration max(0.1, length × 0.1): 0.3 s for 3 units, 0.1 s for 0.5.
    struct Case {
        float push;
        int stepsShort;  // the target is not yet reached
        int stepsDone;   // the end action has run
    };
    for (const Case c : {Case{3.0f, 14, 17}, Case{0.5f, 4, 7}}) {
        SCOPED_TRACE(c.push);
        Engine::Runtime::Get().Reset();
        calls.clear();
        RigidbodyMover& mover = MakeMover();
        Steps(1);
        mover.AddMovementForce({0, 0, 0.25f});  // absorbed into the push
        mover.AddShockwaveForce({c.push, 0, -0.25f}, [&] {
            calls.push_back(mover.IsUnderTweenControl() ? "still held" : "released");
        });
        ExpectNear(mover.ForceSum(), {0, 0, 0});
        EXPECT_TRUE(mover.IsUnderTweenControl());
        Steps(c.stepsShort);
        EXPECT_LT(mover.Position().x, c.push - 1e-3f);
        EXPECT_GT(mover.Position().x, 0.0f);
        EXPECT_TRUE(calls.empty());
        Steps(c.stepsDone - c.stepsShort);
        EXPECT_EQ(calls, std::vector<std::string>{"released"});
        ExpectNear(mover.Position(), {c.push, 0, 0});
    }
}

TEST_F(Body, AShockwaveEndsARunningJumpWithoutItsEndActionAndIsCutByWalls) {
    MakeWallAt(2.0f);
    RigidbodyMover& mover = MakeMover();
    Steps(1);
    Quor::Tween::JumpTweenParams jump;
    jump.jumpTargetPosition = {0, 0, 4};
    jump.jumpHeight = 1.0f;
    jump.jumpDuration = 0.5f;
    jump.fallDuration = 0.5f;
    jump.onComplete = [this] { calls.push_back("jump"); };
    mover.JumpTween(TweenerOf(mover), jump);
    Steps(3);
    const glm::vec3 midJump = mover.Position();
    mover.AddShockwaveForce({5, 0, 0}, [this] { calls.push_back("push"); });
    EXPECT_EQ(TweenerOf(mover).ActiveTweenCount(), 1u);
    Steps(60);
    EXPECT_EQ(calls, std::vector<std::string>{"push"});
    // Cut to 2 − 1 = 1 from where the jump was; the height it had is kept.
    ExpectNear(mover.Position(), midJump + glm::vec3(1, 0, 0), 1e-3f);
    EXPECT_FALSE(mover.IsUnderTweenControl());
}

TEST_F(Body, WithoutATweenerAShockwaveIsAnOrdinaryPush) {
    RigidbodyMover& mover = MakeMover("Enemy", {0, 0, 0}, {.tweener = false});
    Steps(1);
    mover.AddShockwaveForce({3, 0, 0}, [this] { calls.push_back("push"); });
    ExpectNear(mover.ForceSum(), {3, 0, 0});
    EXPECT_FALSE(mover.IsUnderTweenControl());
    Steps(1);
    ExpectNear(mover.Position(), {3, 0, 0});
}

TEST_F(Body, AMoverWhoseObjectIsDestroyedMidTweenLeavesNothingDangling) {
    // Its own tweener goes with it; one on another object keeps running.
    Engine::GameObject& director = Make("Director", {50, 0, 50});
    Tweener& shared = director.AddComponent<Tweener>();
    RigidbodyMover& first = MakeMover("First", {0, 0, 0}, {});
    RigidbodyMover& second = MakeMover("Second", {10, 0, 0}, {});
    Steps(1);
    first.MoveTween(shared, Move({2, 0, 0}, 0.1f, [this] { calls.push_back("first"); }));
    Quor::Tween::JumpTweenParams jump;
    jump.jumpTargetPosition = {12, 0, 0};
    jump.jumpDuration = jump.fallDuration = 0.1f;
    jump.onComplete = [this] { calls.push_back("second"); };
    second.JumpTween(TweenerOf(second), jump);
    Steps(2);
    Engine::Destroy(first.GetGameObject());
    Engine::Destroy(second.GetGameObject());
    Steps(20);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_EQ(shared.ActiveTweenCount(), 0u);
}

TEST_F(Body, TurningLooksAlongADirectionAtMostTheStepsAngle) {
    RigidbodyMover& mover = MakeMover();
    Steps(1);
    mover.SetLookDirection({1, 0, 0});
    Steps(1);
    ExpectNear(mover.GetTransform().Forward(), {1, 0, 0});
    mover.SetLookDirection({0, 0, 0});  // ignored
    Steps(1);
    ExpectNear(mover.GetTransform().Forward(), {1, 0, 0});

    // π/2 per second over one 0.02 s step: a turn of 0.01π towards +z.
    const float speed = glm::half_pi<float>();
    mover.RotateTowardsDirection({0, 0, 1}, speed);
    Steps(1);
    const float turned = 0.01f * glm::pi<float>();
    ExpectNear(mover.GetTransform().Forward(), {std::cos(turned), 0, std::sin(turned)});
    // Close enough: it lands on the direction.
    mover.RotateTowardsPosition({0, 5, 3}, 1000.0f);
    Steps(1);
    ExpectNear(mover.GetTransform().Forward(), {0, 0, 1});
}

class Overlap : public Body {
protected:
    RigidbodyMover& MakeSeparated(const std::string& name, glm::vec3 position) {
        Engine::GameObject& object = Make(name, position, kEnemyLayer);
        object.AddComponent<TestEnemy>();
        AddSphere(object, 0.3f);
        AddBody(object, true, false);
        RigidbodyMover& mover = object.AddComponent<RigidbodyMover>();
        auto& avoidance = object.AddComponent<OverlapAvoidance>();
        avoidance.SetBodyMover(&mover);
        avoidance.SetOverlapSeparationLayerMask(1 << kEnemyLayer);
        return mover;
    }
};

TEST_F(Overlap, TwoCloseEnemiesPushEachOtherApartAtOneUnitPerSecond) {
    RigidbodyMover& a = MakeSeparated("A", {0, 0, 0});
    RigidbodyMover& b = MakeSeparated("B", {0.5f, 0, 0});
    // Alone with its own collider an enemy stays put.
    RigidbodyMover& alone = MakeSeparated("Alone", {20, 0, 0});
    Steps(11);
    // Ten steps of 0.02 each (the first step's force may land a step later).
    EXPECT_NEAR(a.Position().x, -0.2f, 0.021f);
    EXPECT_NEAR(b.Position().x, 0.7f, 0.021f);
    EXPECT_NEAR(a.Position().x + b.Position().x, 0.5f, 1e-4f);
    ExpectNear(alone.Position(), {20, 0, 0});
}

TEST_F(Overlap, EnemiesExactlyOnTopOfEachOtherGetNoPush) {
    RigidbodyMover& a = MakeSeparated("A", {0, 0, 0});
    RigidbodyMover& b = MakeSeparated("B", {0, 0, 0});
    Steps(5);
    ExpectNear(a.Position(), {0, 0, 0});
    ExpectNear(b.Position(), {0, 0, 0});
}

TEST_F(Overlap, AThirdEnemyBesideStackedOnesPushesBothAway) {
    // A third enemy beside two stacked ones pushes both away together.
    RigidbodyMover& a = MakeSeparated("A", {0, 0, 0});
    RigidbodyMover& b = MakeSeparated("B", {0, 0, 0});
    MakeSeparated("C", {0, 0, 0.8f});
    Steps(3);
    EXPECT_LT(a.Position().z, -0.01f);
    EXPECT_LT(b.Position().z, -0.01f);
}

TEST_F(Body, ASubStateWaitingOnADashGoesOnWhenAShockwaveTookTheBodyOver) {
    // A dash of 1 s waited on by a tweened sub-state; a shockwave at 0.2 s
    // stops the dash without its completion and pushes for 0.1 s. The
    // sub-state goes on at the first step after the push released the body,
    // once, and the dash's completion never comes.
    RigidbodyMover& mover = MakeMover();
    Steps(1);
    Quor::AI::States::SubStateSwitch states;
    Quor::AI::Controllers::SubStateSequencer sequencer(states, [] { return 1.0f; });
    int ends = 0;
    Quor::AI::Controllers::TweenedSubState dash;
    dash.value = 1;
    dash.next = 2;
    dash.start = [&](std::function<void()> complete) {
        mover.MoveTween(TweenerOf(mover), Move({0, 0, 5}, 1.0f, std::move(complete)));
    };
    dash.tweenRunning = [&] { return mover.IsUnderTweenControl(); };
    dash.onDone = [&] { ++ends; };
    sequencer.Add(dash);
    sequencer.Begin(1);
    for (int step = 0; step < 10; ++step) {
        sequencer.Update();
        Steps(1);
    }
    EXPECT_EQ(states.SubStateValue(), 1);
    mover.AddShockwaveForce({0.5f, 0, 0}, [] {});
    int wentOnAt = 0;
    for (int step = 1; step <= 80; ++step) {
        sequencer.Update();
        if (!wentOnAt && states.SubStateValue() == 2) wentOnAt = step;
        Steps(1);
    }
    // The push ends its 0.1 s (5 steps) and releases the body in the step after.
    EXPECT_GE(wentOnAt, 6);
    EXPECT_LE(wentOnAt, 8);
    EXPECT_EQ(ends, 1);
    EXPECT_LT(mover.Position().z, 5.0f - 1e-3f);  // the dash did not run on
}

}  // namespace
}  // namespace BodyTesting
