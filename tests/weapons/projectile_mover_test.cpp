// The flight shapes: straight, range-limited, homing and lobbed, stepped
// with 0.02 s physics steps.

#include "shot_fixture.h"

#include "weapons/projectiles/curved_projectile_mover.h"
#include "weapons/projectiles/homing_projectile_mover.h"
#include "weapons/projectiles/parabolic_projectile_mover.h"

#include "engine/random/random.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace ShotTesting {
namespace {

// Gives the mover tests a player-side fighter to own their shots. Where the fighter stands has no
// bearing on the flight, because each test places its shot itself.
class MoverTest : public ShotFixture {
protected:
    void SetUp() override {
        ShotFixture::SetUp();
        hero = &MakeFighter("Hero", {0, 0, -5}, CombatLayerType::Player);
    }
    Combatant* hero = nullptr;
};

TEST_F(MoverTest, LinearShotMovesSpeedTimesStepEachStep) {
    Projectile& shot = Fire("shot_linear", *hero, {0, 0.5f, 0}, {0, 0, 1}, 10.0f);
    // At speed 10 a 0.02 s step covers 0.2, so the expected z runs 0.2, 0.4, 0.6. Checking after
    // each step also catches a first step that doesn't move the shot.
    for (int step = 1; step <= 3; ++step) {
        Steps(1);
        EXPECT_NEAR(shot.GetTransform().Position().z, 0.2f * static_cast<float>(step), 1e-4f) << step;
    }
    EXPECT_NEAR(shot.GetTransform().Position().x, 0.0f, 1e-5f);
}

// The ray looks the step's 0.2 plus 0.1 ahead of where the step starts.
struct LookAhead {
    float wallFace;  // distance of the wall's face from the shot
    bool hitInFirstStep;
};

class LinearLookAheadTest : public MoverTest, public ::testing::WithParamInterface<LookAhead> {};

TEST_P(LinearLookAheadTest, RaySeesStepPlusOneTenthAhead) {
    const LookAhead c = GetParam();
    // MakeWall takes the centre, and the wall is 1 deep along z, so half of that is added to put
    // its near face at wallFace: a face at 0.29 needs the centre at 0.79.
    MakeWall({0, 0.5f, c.wallFace + 0.5f}, {4, 2, 1});
    Projectile& shot = Fire("shot_linear", *hero, {0, 0.5f, 0}, {0, 0, 1}, 10.0f);
    // Firing alone must not end the shot, otherwise the check below would pass without the step's
    // ray having found the wall.
    ASSERT_TRUE(shot.IsInFlight());
    Steps(1);
    EXPECT_EQ(!shot.IsInFlight(), c.hitInFirstStep) << c.wallFace;
}

// The two faces lie 0.01 to either side of the 0.3 reach, so a change of the look-ahead in either
// direction fails one of the cases.
INSTANTIATE_TEST_SUITE_P(Table, LinearLookAheadTest,
                         ::testing::Values(LookAhead{0.29f, true}, LookAhead{0.31f, false}));

TEST_F(MoverTest, LimitedRangeShotStopsInTheFirstStepPastItsRange) {
    // 0.2 a step: 4.8 after 24 steps, 5.0 (past 4.9) after 25.
    Projectile& shot = Fire("shot_limited", *hero, {0, 0.5f, 0}, {0, 0, 1}, 10.0f);
    // Fire fills in speed and source id only, so the range is set on the shot afterwards, before
    // the first step.
    shot.SetRange(4.9f);
    Steps(24);
    EXPECT_TRUE(shot.IsInFlight());
    EXPECT_NEAR(shot.GetTransform().Position().z, 4.8f, 1e-3f);
    Steps(1);
    EXPECT_FALSE(shot.IsInFlight());
    EXPECT_FALSE(shot.GetGameObject().ActiveSelf());  // handed back at the end of that frame
}

TEST_F(MoverTest, HomingShotStopsTurningAfterItsTotalTurnPassesTheLimit) {
    auto& target = Engine::GameObject::Create("Target");
    // From the shot's starting direction along +z this lies 135° round. Two steps turn about
    // 114.6°, so the shot isn't yet facing the target when it stops turning, and it must be the
    // limit that stops it.
    target.GetTransform().SetPosition({-10, 0.5f, -10});  // behind and to the left
    Engine::GameObject& object = Quor::Utils::PoolManager::Instance().LeasePooledObj(Template("shot_homing"));
    object.GetTransform().SetPosition({0, 0.5f, 0});
    auto& shot = *object.GetComponent<Projectile>();
    shot.SetTarget(&target.GetTransform());
    shot.Initialize(Engine::Ref<Combatant>(*hero), WeaponShotValues{.sourceId = 1, .speed = 1.0f}, ShotMask(), true);
    auto* mover = dynamic_cast<HomingProjectileMover*>(shot.Mover());
    ASSERT_NE(mover, nullptr);

    // 50 rad/s × 0.02 s = 1 rad (57.3°) a step.
    Steps(1);
    EXPECT_NEAR(mover->TotalRotation(), 57.2958f, 0.01f);
    // The total of 57.3° is still below the limit when this step starts, so the whole 1 rad turn
    // is made instead of being cut off at 90.
    Steps(1);
    EXPECT_NEAR(mover->TotalRotation(), 114.59f, 0.02f);  // the last turn carries it past 90
    const glm::vec3 heading = object.GetTransform().Forward();
    Steps(3);
    EXPECT_NEAR(mover->TotalRotation(), 114.59f, 0.02f);
    // For unit vectors a dot product of 1 means the same direction: the three extra steps changed
    // neither the total nor the heading.
    EXPECT_NEAR(glm::dot(object.GetTransform().Forward(), heading), 1.0f, 1e-5f);
}

TEST_F(MoverTest, HomingShotWhoseTargetIsGoneFliesStraightOn) {
    auto& target = Engine::GameObject::Create("Target");
    target.GetTransform().SetPosition({10, 0.5f, 0});
    Engine::GameObject& object = Quor::Utils::PoolManager::Instance().LeasePooledObj(Template("shot_homing"));
    object.GetTransform().SetPosition({0, 0.5f, 0});
    auto& shot = *object.GetComponent<Projectile>();
    shot.SetTarget(&target.GetTransform());
    shot.Initialize(Engine::Ref<Combatant>(*hero), WeaponShotValues{.sourceId = 1, .speed = 10.0f}, ShotMask(),
                    true);
    // Destroyed after Initialize and before the first step, so the shot has been given a target
    // and then has to cope with it vanishing. Turning towards it would show up as movement along
    // +x, while straight flight gives 2 × 0.2 = 0.4 along +z.
    Engine::DestroyImmediate(target);
    Steps(2);
    EXPECT_TRUE(shot.IsInFlight());
    EXPECT_NEAR(object.GetTransform().Position().z, 0.4f, 1e-4f);
    EXPECT_NEAR(object.GetTransform().Position().x, 0.0f, 1e-5f);
}

class LobTest : public MoverTest {
protected:
    // Leases a lobbed shot and launches it for the hero. The start position and the aim must be in
    // place before Initialize, because that call already settles the flight time and, when there
    // is no flight, the landing.
    Projectile& Lob(glm::vec3 from, glm::vec3 aim, float range, float speed) {
        Engine::GameObject& object = Quor::Utils::PoolManager::Instance().LeasePooledObj(Template("shot_lob"));
        object.GetTransform().SetPosition(from);
        auto& shot = *object.GetComponent<Projectile>();
        shot.SetTargetInitPosition(aim);
        Quor::Combat::LauncherShotValues values;
        values.range = range;
        values.speed = speed;
        shot.Initialize(Engine::Ref<Combatant>(*hero), values, ShotMask(), true);
        return shot;
    }
};

TEST_F(LobTest, ArcPassesHeightFiveAtHalfItsFlightTime) {
    Projectile& shot = Lob({0, 0.5f, 0}, {10, 0, 0}, 20.0f, 10.0f);
    auto* mover = dynamic_cast<ParabolicProjectileMover*>(shot.Mover());
    ASSERT_NE(mover, nullptr);
    // Flight time is horizontal distance over speed: 10 / 10 = 1 s. The 25 steps below are 0.5 s
    // of it, which puts x half way, at 5.
    EXPECT_FLOAT_EQ(mover->FlightTime(), 1.0f);
    Steps(25);
    EXPECT_NEAR(shot.GetTransform().Position().y, 5.0f, 0.25f);  // stepped, so about 5
    EXPECT_NEAR(shot.GetTransform().Position().x, 5.0f, 1e-3f);
}

TEST_F(LobTest, AimBeyondRangeIsClampedWhileTheMarkerStaysAtTheAim) {
    Projectile& shot = Lob({0, 0.5f, 0}, {20, 0, 0}, 10.0f, 10.0f);
    auto* mover = dynamic_cast<ParabolicProjectileMover*>(shot.Mover());
    ASSERT_NE(mover, nullptr);
    ASSERT_NE(mover->HitMarker(), nullptr);
    EXPECT_NEAR(mover->HitMarker()->GetTransform().Position().x, 20.0f, 1e-4f);
    // Keeps hold of the marker beyond the landing, so that the end of the test can tell a marker
    // that was put back in the pool from one that was destroyed.
    Engine::Ref<Engine::GameObject> marker = mover->HitMarker();
    // The distance used is the range of 10 and not the 20 to the aim, hence 10 / 10 = 1 s.
    EXPECT_FLOAT_EQ(mover->FlightTime(), 1.0f);
    glm::vec3 last{0.0f};
    // The flight needs about 50 steps. The bound of 80 makes a shot that never lands fail the
    // check below instead of hanging the test.
    for (int i = 0; i < 80 && shot.IsInFlight(); ++i) {
        // Read before each step, so after the loop this is where the shot was ahead of its landing
        // step. That can be one step of 0.2 short of 10, which the tolerance of 0.25 allows for.
        last = shot.GetTransform().Position();
        Steps(1);
    }
    EXPECT_FALSE(shot.IsInFlight());
    EXPECT_NEAR(last.x, 10.0f, 0.25f);  // landed about 10 away
    ASSERT_TRUE(marker);
    EXPECT_FALSE(marker->ActiveSelf());  // back in its lane with the shot
}

// Zero horizontal distance or zero speed gives no flight time: the shot
// lands at once on its aim point, without a NaN anywhere.
TEST_F(LobTest, NoFlightLandsAtOnceOnTheAimPoint) {
    struct Case {
        glm::vec3 aim;
        float speed;
    };
    // The first aim lies straight below the start, so there is no horizontal distance; the second
    // has a distance of 5 but no speed to cover it.
    for (const Case c : {Case{{0, 0, 0}, 10.0f}, Case{{5, 0, 0}, 0.0f}}) {
        Projectile& shot = Lob({0, 0.5f, 0}, c.aim, 10.0f, c.speed);
        // No step has run yet: Initialize itself has placed the shot on its aim and marked it as
        // done. The object goes back to the pool in the frame that follows.
        EXPECT_TRUE(shot.ShouldDespawn());
        const glm::vec3 at = shot.GetTransform().Position();
        EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y) || std::isnan(at.z));
        EXPECT_NEAR(glm::distance(at, c.aim), 0.0f, 1e-5f);
        Steps(1);
        EXPECT_FALSE(shot.GetGameObject().ActiveSelf());
    }
}

TEST_F(MoverTest, CurvedShotBendsOnItsWayAndLandsOnItsAimAfterDistanceOverSpeed) {
    auto& target = Engine::GameObject::Create("Target");
    target.GetTransform().SetPosition({0, 0, 10});
    Engine::GameObject& object = Quor::Utils::PoolManager::Instance().LeasePooledObj(Template("shot_curved"));
    object.GetTransform().SetPosition({0, 0, 0});
    auto& shot = *object.GetComponent<Projectile>();
    // The target has to be set before Initialize, which plans the whole flight. Without one the
    // shot ends there and then, as the next test shows.
    shot.SetTarget(&target.GetTransform());
    // Scripted ahead of Initialize, where the mover picks its landing point and bend, so that the
    // path is the same on each run.
    Engine::Random::Script({0.2, 0.2, 1.0, 1.0, 3.0});  // scatter, side, height, bend size
    shot.Initialize(Engine::Ref<Combatant>(*hero), WeaponShotValues{.sourceId = 1, .speed = 10.0f}, ShotMask(),
                    true);
    auto* mover = dynamic_cast<CurvedProjectileMover*>(shot.Mover());
    ASSERT_NE(mover, nullptr);
    EXPECT_LE(glm::distance(mover->TargetPos(), glm::vec3(0, 0, 10)), 0.3f + 1e-5f);
    // Measured to the scattered landing point and not to the target itself, so the duration can
    // differ slightly from 10 / 10 = 1 s.
    EXPECT_NEAR(mover->Duration(), glm::distance(glm::vec3(0.0f), mover->TargetPos()) / 10.0f, 1e-4f);
    EXPECT_GT(mover->BendPoint().y, 0.0f);  // never downward
    Steps(25);  // half way: off the straight line
    EXPECT_TRUE(shot.IsInFlight());
    // The length over x and y is the distance from the z axis. Scatter moves the end by at most
    // 0.3, so a straight path would be at most 0.15 off the axis half way; more than 0.5 has to
    // come from the bend.
    EXPECT_GT(glm::length(glm::vec2(object.GetTransform().Position().x, object.GetTransform().Position().y)), 0.5f);
    // Makes 51 steps, 1.02 s, one step more than a flight of exactly 1 s needs, as scatter can
    // lengthen the way a little.
    Steps(26);
    EXPECT_FALSE(shot.IsInFlight());
}

TEST_F(MoverTest, CurvedShotWithoutATargetLandsAtOnceWhereItIs) {
    Engine::GameObject& object = Quor::Utils::PoolManager::Instance().LeasePooledObj(Template("shot_curved"));
    object.GetTransform().SetPosition({1, 0, 2});
    auto& shot = *object.GetComponent<Projectile>();
    shot.Initialize(Engine::Ref<Combatant>(*hero), WeaponShotValues{.sourceId = 1, .speed = 10.0f}, ShotMask(),
                    true);
    EXPECT_TRUE(shot.ShouldDespawn());
    EXPECT_EQ(object.GetTransform().Position(), glm::vec3(1, 0, 2));
    Steps(1);
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(MoverTest, ShotWithoutAMoverLogsStaysAndEndsAtItsLifetime) {
    Projectile& shot = Fire("shot_no_mover", *hero, {0, 0.5f, 0}, {0, 0, 1}, 10.0f);
    // Logged while the shot is being fired, before any step has run.
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "This projectile has no Projectile Mover!"));
    Steps(4);  // 0.08 s: not yet past the 0.1 s lifetime
    EXPECT_TRUE(shot.IsInFlight());
    EXPECT_NEAR(shot.GetTransform().Position().z, 0.0f, 1e-6f);
    // Brings the total to 0.12 s, past the lifetime. A shot that can't move still has to end, go
    // back to its pool and leave the controller's live set.
    Steps(2);
    EXPECT_FALSE(shot.IsInFlight());
    EXPECT_FALSE(shot.GetGameObject().ActiveSelf());
    EXPECT_TRUE(controller->ActiveProjectiles().Empty());
}

}  // namespace
}  // namespace ShotTesting
