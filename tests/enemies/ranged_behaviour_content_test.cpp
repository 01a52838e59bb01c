// The chasing movers and the ranged and timed attacks as enemy templates
// author them: tuning read into each copy, references pointing into the
// copy's own parts, and the defaults where the template says nothing.

#include "enemies/body/body_content.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/line_of_sight_move_controller.h"
#include "enemies/controllers/navigation_grid_move_controller.h"
#include "enemies/controllers/ranged_attack_controller.h"
#include "enemies/controllers/timed_attack_controller.h"
#include "enemies/machines/behaviour_content.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/content/test_content.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "hero/player/hero_player_content.h"
#include "hero/player/laser_sight.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Quor::AI::Controllers;

// Each test writes a template as JSON, loads it by its path without the extension, instantiates it
// and reads the values back through the components' accessors. The path checked therefore runs
// from the authored text through the registered component types to a live copy, and no controller
// is entered or stepped.
class RangedContent : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        ScratchContentFixture::SetUp();
        sink = std::make_unique<Engine::Log::CaptureSink>();
        // The templates name their components by type string, so these registrations have to come
        // before a test's LoadTemplate. Between them they cover the movers, the controllers,
        // RigidbodyMover and LaserSight.
        auto& registry = Engine::Content::Registry::Get();
        Quor::AI::RegisterEnemyBehaviourContent(registry);
        Quor::AI::RegisterEnemyBodyContent(registry);
        Quor::RegisterHeroPlayerContent(registry);
    }
    void TearDown() override {
        // The base fixture is torn down first, so the sink still exists while that runs.
        ScratchContentFixture::TearDown();
        sink.reset();
    }
    std::unique_ptr<Engine::Log::CaptureSink> sink;
};

TEST_F(RangedContent, TuningAndReferencesAreReadIntoEachCopy) {
    // Wherever the defaults test below checks the same key, the value here differs from the
    // default, so a key that is not read shows up as a failure. Values within one tuning block
    // also differ from each other, and turnSpeedInDegrees is 180, 360 and 90 across the three
    // controllers, so swapped keys or blocks fail too. Keep both properties when adding a key.
    Write("templates/gunner.json", R"({"name": "Gunner", "components": [
        {"type": "RigidbodyMover"},
        {"type": "LineOfSightMoveController", "moveSpeed": 2, "bodyMover": {"object": "."}, "agentType": {"agentTypeId": 1},
         "tuning": {"lineOfSightCheckTime": 0.5, "bestDistanceFromTarget": 3, "turnSpeedInDegrees": 180}},
        {"type": "NavigationGridMoveController", "bodyMover": {"object": "."},
         "tuning": {"turnSpeedInDegrees": 360, "updatePathFrequencySeconds": 0.25}},
        {"type": "RangedAttackController", "attackTag": "gun", "bodyMover": {"object": "."},
         "laserSight": {"object": "Sight"}, "attackPositionTransform": {"object": "Muzzle"},
         "tuning": {"attackChargeTime": 1.5, "preFireDelay": 0.4, "postFireDelay": 0.7, "animationDelay": 0.1,
                    "turnSpeedInDegrees": 90, "minDistance": 2, "requiresLineOfSight": true, "shotCount": 3,
                    "timeBetweenShots": 0.2}},
        {"type": "TimedAttackController", "attackTag": "lob",
         "tuning": {"rotationSpeed": 2, "startDelay": 0.5, "windUpTime": 0.6, "cooldownTime": 0.7, "totalTime": 3,
                    "attackAnim": "Lob", "projectileSpawnTag": "Barrel"}}],
      "children": [{"name": "Sight", "components": [{"type": "LaserSight"}]}, {"name": "Muzzle"}]})");
    auto gunner = Engine::Content::LoadTemplate("templates/gunner");
    ASSERT_TRUE(gunner);
    // This first copy is discarded on purpose. The checks run on the second one, so a reference
    // still bound to the template or to an earlier copy fails the pointer comparisons at the end.
    Engine::Instantiate(*gunner);
    Engine::GameObject& copy = Engine::Instantiate(*gunner);
    auto* body = copy.GetComponent<Quor::AI::RigidbodyMover>();
    auto* sightMove = copy.GetComponent<LineOfSightMoveController>();
    auto* chase = copy.GetComponent<NavigationGridMoveController>();
    auto* ranged = copy.GetComponent<RangedAttackController>();
    auto* timed = copy.GetComponent<TimedAttackController>();
    // Stops the test here if a component is missing, since the pointers are dereferenced below
    // without further checks.
    ASSERT_TRUE(body && sightMove && chase && ranged && timed);

    // Move speed and agent type are authored beside the tuning block, not inside it, as attackTag
    // is for the attacks.
    EXPECT_FLOAT_EQ(sightMove->OwnMoveSpeed(), 2.0f);
    EXPECT_EQ(sightMove->GetAgentType().agentTypeId, 1);
    EXPECT_FLOAT_EQ(sightMove->Tuning().lineOfSightCheckTime, 0.5f);
    EXPECT_EQ(sightMove->Tuning().bestDistanceFromTarget, 3);
    EXPECT_FLOAT_EQ(sightMove->Tuning().turnSpeedInDegrees, 180.0f);
    EXPECT_FLOAT_EQ(chase->Tuning().turnSpeedInDegrees, 360.0f);
    EXPECT_FLOAT_EQ(chase->Tuning().updatePathFrequencySeconds, 0.25f);

    EXPECT_EQ(ranged->AttackTag(), "gun");
    const RangedAttackTuning& r = ranged->Tuning();
    EXPECT_FLOAT_EQ(r.attackChargeTime, 1.5f);
    EXPECT_FLOAT_EQ(r.preFireDelay, 0.4f);
    EXPECT_FLOAT_EQ(r.postFireDelay, 0.7f);
    EXPECT_FLOAT_EQ(r.animationDelay, 0.1f);
    EXPECT_FLOAT_EQ(r.turnSpeedInDegrees, 90.0f);
    EXPECT_FLOAT_EQ(r.minDistance, 2.0f);
    EXPECT_TRUE(r.requiresLineOfSight);
    EXPECT_EQ(r.shotCount, 3);
    EXPECT_FLOAT_EQ(r.timeBetweenShots, 0.2f);

    EXPECT_EQ(timed->AttackTag(), "lob");
    const TimedAttackTuning& t = timed->Tuning();
    EXPECT_FLOAT_EQ(t.rotationSpeed, 2.0f);
    EXPECT_FLOAT_EQ(t.startDelay, 0.5f);
    EXPECT_FLOAT_EQ(t.windUpTime, 0.6f);
    EXPECT_FLOAT_EQ(t.cooldownTime, 0.7f);
    EXPECT_FLOAT_EQ(t.totalTime, 3.0f);
    EXPECT_EQ(t.attackAnim, "Lob");
    EXPECT_EQ(t.projectileSpawnTag, "Barrel");

    // The references point into this copy.
    EXPECT_EQ(ranged->BodyMover(), body);
    EXPECT_EQ(ranged->GetLaserSight(), copy.GetTransform().Find("Sight")->GetGameObject().GetComponent<Quor::LaserSight>());
    // The muzzle reference is held as the child's GameObject, so the object's address is compared,
    // whereas the sight above is compared as a component.
    EXPECT_EQ(ranged->AttackPositionTransform(), &copy.GetTransform().Find("Muzzle")->GetGameObject());
    EXPECT_EQ(sightMove->BodyMover(), body);
    EXPECT_EQ(chase->BodyMover(), body);
}

TEST_F(RangedContent, DefaultsHoldWhereTheTemplateSaysNothing) {
    // Only type names are given, without tuning, tags or references, so loading and instantiating
    // must also succeed with all of those left out.
    Write("templates/plain.json", R"({"name": "Plain", "components": [
        {"type": "LineOfSightMoveController"}, {"type": "NavigationGridMoveController"},
        {"type": "RangedAttackController"}, {"type": "TimedAttackController"}]})");
    auto plain = Engine::Content::LoadTemplate("templates/plain");
    ASSERT_TRUE(plain);
    Engine::GameObject& copy = Engine::Instantiate(*plain);
    const auto& s = copy.GetComponent<LineOfSightMoveController>()->Tuning();
    EXPECT_FLOAT_EQ(s.lineOfSightCheckTime, 1.0f);
    EXPECT_EQ(s.bestDistanceFromTarget, 0);
    EXPECT_FLOAT_EQ(s.turnSpeedInDegrees, 1.0f);
    const auto& c = copy.GetComponent<NavigationGridMoveController>()->Tuning();
    EXPECT_FLOAT_EQ(c.turnSpeedInDegrees, 1.0f);
    EXPECT_FLOAT_EQ(c.updatePathFrequencySeconds, 1.0f);
    EXPECT_EQ(copy.GetComponent<NavigationGridMoveController>()->GetAgentType().agentTypeId, 0);
    const auto& r = copy.GetComponent<RangedAttackController>()->Tuning();
    // A default cycle is 1 + 1 + 0.5 = 2.5 seconds at attack speed 1. The phase test in
    // ranged_attack_test.cpp counts its 9, 9 and 5 steps from these defaults, so changing one
    // means changing both tests.
    EXPECT_FLOAT_EQ(r.attackChargeTime, 1.0f);
    EXPECT_FLOAT_EQ(r.preFireDelay, 1.0f);
    EXPECT_FLOAT_EQ(r.postFireDelay, 0.5f);
    EXPECT_FLOAT_EQ(r.animationDelay, 0.0f);
    // The rate is in degrees per second: 45 gives 5.625 degrees in a 0.125 s step. At the default
    // of 1 a quarter turn would take 90 seconds, so an enemy meant to follow its target while
    // charging needs an authored value.
    EXPECT_FLOAT_EQ(r.turnSpeedInDegrees, 1.0f);
    EXPECT_FLOAT_EQ(r.minDistance, 0.0f);
    EXPECT_FALSE(r.requiresLineOfSight);
    // One shot is the plain attack that goes from Firing straight to Waiting; the burst tests set
    // 3 to reach BurstFiring.
    EXPECT_EQ(r.shotCount, 1);
    EXPECT_FLOAT_EQ(r.timeBetweenShots, 0.0f);
    const auto& t = copy.GetComponent<TimedAttackController>()->Tuning();
    EXPECT_FLOAT_EQ(t.rotationSpeed, 0.0f);
    EXPECT_FLOAT_EQ(t.totalTime, 0.0f);
    EXPECT_EQ(t.attackAnim, "");
    // Unlike attackAnim, the spawn tag has a name by default, which the gunner template replaces
    // with "Barrel".
    EXPECT_EQ(t.projectileSpawnTag, "ProjectileSpawn");
}

}  // namespace
