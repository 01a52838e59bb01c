// Headless fights of the authored enemies: each case copies its enemy from
// the real templates and catalogue into the baked room and watches what it
// does against a hero that stands still and never shoots.

#include "authored_room_fixture.h"

#include "combat/line_of_sight.h"
#include "enemies/controllers/melee_attack_controller.h"
#include "enemies/controllers/ranged_attack_controller.h"
#include "enemies/controllers/slam_attack_controller.h"
#include "engine/physics/collider.h"
#include "hero/player/laser_sight.h"
#include "weapons/weapon/weapon.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace ScenarioTesting {
namespace {

using Quor::AI::EnemyController;
using Quor::AI::States::EnemyStateValue;
using Quor::GameApi::DataObjects::Entities::EnemyEntity;
namespace Controllers = Quor::AI::Controllers;

struct Scenario;
using Body = void (*)(class AuthoredScenario&, const Scenario&);

struct Scenario {
    const char* name;
    Body run;
    // The gun's attacks per second, when the case replaces the catalogue's.
    float shotRate = -1.0f;
};

void PrintTo(const Scenario& c, std::ostream* out) { *out << c.name; }

class AuthoredScenario : public AuthoredRoom, public ::testing::WithParamInterface<Scenario> {
public:
    Quor::Registries::Enemy Edited(int id, float shotRate) const {
        return Definition(id, [shotRate](EnemyEntity& entity) {
            if (shotRate > 0.0f)
                for (auto& attack : entity.attacks) attack.shotRate = shotRate;
        });
    }

    // New live projectiles since the previous call: launches, whatever became of them.
    int TakeLaunches() {
        std::set<const void*> now;
        for (const auto& item : controller->ActiveProjectiles().Items())
            if (item.Get()) now.insert(item.Address());
        int fresh = 0;
        for (const void* p : now)
            if (!lastProjectiles.contains(p)) ++fresh;
        lastProjectiles = std::move(now);
        return fresh;
    }

    // One slam of the brute standing 2.5 from the hero, timed in seconds.
    struct SlamTimes {
        double preparation = -1, colliderDelay = -1, open = -1, cooldown = -1;
    };
    SlamTimes MeasureSlam(float shotRate) {
        EnemyController& brute = Spawn(Edited(kBrute, shotRate), {5, 0, 15.5f});
        // The brute is a boss: released at once, as a boss without its intro is.
        brute.StartBossBehaviour();
        auto& slam = *brute.GetGameObject().GetComponent<Controllers::SlamAttackController>();
        Engine::Collider* area = slam.SlamCollider();
        EXPECT_NE(area, nullptr);
        if (!area) return {};
        int step = 0, entered = -1, triggered = -1, opened = -1, closed = -1, left = -1;
        while (++step < 64 * 12 && left < 0) {
            Step();
            const bool attacking = StateOf(brute) == EnemyStateValue::Attacking;
            if (entered < 0 && attacking) entered = step;
            if (TakeTrigger(brute, "SlamAttacking") && triggered < 0) triggered = step;
            if (opened < 0 && area->Enabled()) opened = step;
            if (opened >= 0 && closed < 0 && !area->Enabled()) closed = step;
            if (closed >= 0 && !attacking) left = step;
        }
        Engine::Destroy(brute.GetGameObject());
        Step();
        EXPECT_TRUE(entered >= 0 && triggered >= 0 && opened >= 0 && closed >= 0 && left >= 0)
            << entered << " " << triggered << " " << opened << " " << closed << " " << left;
        return {(triggered - entered) * kStep, (opened - triggered) * kStep, (closed - opened) * kStep,
                (left - closed) * kStep};
    }

    std::set<const void*> lastProjectiles;
};

// The chaser walks round the wall's east end and strikes: its preparation of
// 0 lasts one step, and the hit comes through the strike's collider, the
// claw's damage once per strike.
void ChaserPathsAroundTheWallAndStrikes(AuthoredScenario& t, const Scenario&) {
    t.Enter({3, 0, 14});
    EnemyController& grunt = t.Spawn(t.Definition(kGrunt), {3, 0, 6});
    auto& melee = *grunt.GetGameObject().GetComponent<Controllers::MeleeAttackController>();
    int crossedAt = 0;
    const int reached = t.StepUntil([&] { return t.StateOf(grunt) == EnemyStateValue::Attacking; }, 64 * 15, [&] {
        const glm::vec3 p = grunt.GetTransform().Position();
        if (std::abs(p.z - 10.0f) < 0.6f && p.x < 6.4f) ++crossedAt;
    });
    ASSERT_GT(reached, 0) << "never attacked";
    EXPECT_EQ(crossedAt, 0) << "walked through the wall";
    EXPECT_LT(glm::distance(grunt.GetTransform().Position(), t.hero->GetTransform().Position()), 1.5f + 0.1f);
    EXPECT_EQ(t.HeroLost(), 0);
    t.Step();
    EXPECT_EQ(melee.SubState(), Controllers::MeleeAttackController::SubStateValues::Attacking);
    // The collider comes 0.25 s into the strike and hits once.
    const int hit = t.StepUntil([&] { return t.HeroLost() > 0; }, 64);
    ASSERT_GT(hit, 0) << "the strike never landed";
    EXPECT_NEAR(hit * kStep, 0.25, 2 * kStep);
    // The claw's damage with the run's scaling, once.
    const int claw = static_cast<int>(
        std::lround(t.Definition(kGrunt).entity.attacks[0].damage * (t.controller->TotalScale() + 1.0f)));
    EXPECT_EQ(t.HeroLost(), claw);
    t.Step(8);
    EXPECT_EQ(t.HeroLost(), claw);
}

// The shooter behind the wall walks until it sees the hero, charges with its
// laser sight shown, and fires its burst of 3, 0.2 s apart: its gun is one
// its attack paces, so it allows every shot whatever its rate.
void ShooterWalksIntoSightAndFiresItsBurst(AuthoredScenario& t, const Scenario& c) {
    t.Enter({3, 0, 14});
    EnemyController& gunner = t.Spawn(t.Edited(kGunner, c.shotRate), {3, 0, 6});
    auto& ranged = *gunner.GetGameObject().GetComponent<Controllers::RangedAttackController>();
    ASSERT_GT(t.StepUntil([&] { return t.StateOf(gunner) != EnemyStateValue::Idling; }, 64 * 2), 0);
    EXPECT_EQ(t.StateOf(gunner), EnemyStateValue::Moving);
    const glm::vec3 start = gunner.GetTransform().Position();
    const int seen = t.StepUntil([&] { return t.StateOf(gunner) == EnemyStateValue::Attacking; }, 64 * 15);
    ASSERT_GT(seen, 0) << "never came into sight";
    EXPECT_GT(glm::distance(gunner.GetTransform().Position(), start), 1.0f);
    const glm::vec3 from = gunner.GetTransform().Position();
    EXPECT_TRUE(Quor::Combat::LineOfSight::HasLineOfSight(from, t.hero->GetTransform().Position(), 30.0f,
                                                          gunner.GetCombatant()->IgnoreLayerMask(), "Player"));
    t.TakeLaunches();
    bool laserShown = false;
    std::vector<int> launches;
    for (int step = 1; step <= 64 * 3; ++step) {
        t.Step();
        if (ranged.State() == Controllers::RangedAttackController::ChargedAttackState::Charging &&
            ranged.GetLaserSight()->IsActive)
            laserShown = true;
        for (int n = t.TakeLaunches(); n > 0; --n) launches.push_back(step);
        if (ranged.State() == Controllers::RangedAttackController::ChargedAttackState::Waiting && !launches.empty())
            break;
    }
    EXPECT_TRUE(laserShown);
    ASSERT_EQ(launches.size(), 3u);
    for (std::size_t i = 1; i < launches.size(); ++i)
        EXPECT_NEAR((launches[i] - launches[i - 1]) * kStep, 0.2, 2 * kStep) << i;
}

// The shooter keeps attacking up to its weapon's range + 0.5 and leaves at it.
void ShooterLeavesAtRangeAndAHalf(AuthoredScenario& t, const Scenario&) {
    t.Enter({5, 0, 20});
    EnemyController& gunner = t.Spawn(t.Definition(kGunner), {5, 0, 12});
    ASSERT_GT(t.StepUntil([&] { return t.StateOf(gunner) == EnemyStateValue::Attacking; }, 64 * 5), 0);
    const float range = t.Definition(kGunner).entity.attacks[0].range;
    const glm::vec3 at = gunner.GetTransform().Position();
    t.PlaceHero({at.x, 0, at.z + range + 0.45f});
    t.Step();
    EXPECT_EQ(t.StateOf(gunner), EnemyStateValue::Attacking);
    t.PlaceHero({at.x, 0, at.z + range + 0.55f});
    t.Step();
    EXPECT_EQ(t.StateOf(gunner), EnemyStateValue::Moving);
}

// The slam's collider opens 1 s after the slam's trigger and stays 0.1 s.
void SlammerOpensItsColliderASecondAfterItsTrigger(AuthoredScenario& t, const Scenario&) {
    t.Enter({5, 0, 18});
    const auto times = t.MeasureSlam(-1.0f);
    EXPECT_NEAR(times.colliderDelay, 1.0, 1.5 * kStep);
    EXPECT_NEAR(times.open, 0.1, 1.5 * kStep);
}

// Twice the attack speed halves the wait before the slam and the cooldown
// after it, never the slam itself.
void AttackSpeedScalesPreparationAndCooldownOnly(AuthoredScenario& t, const Scenario&) {
    t.Enter({5, 0, 18});
    const auto one = t.MeasureSlam(1.0f);
    const auto two = t.MeasureSlam(2.0f);
    // The preparation holds one unscaled step (the trigger's) besides the wait.
    EXPECT_NEAR(two.preparation - kStep, (one.preparation - kStep) / 2, 2 * kStep);
    EXPECT_NEAR(two.cooldown, one.cooldown / 2, 2 * kStep);
    EXPECT_GT(one.cooldown, 0.5);
    EXPECT_NEAR(two.colliderDelay, one.colliderDelay, 1.5 * kStep);
    EXPECT_NEAR(two.open, one.open, 1.5 * kStep);
}

// The turret with a total time of 0 fires once per attack, then idles.
void TurretFiresOnceThenIdles(AuthoredScenario& t, const Scenario&) {
    t.Enter({3, 0, 18});
    EnemyController& mortar = t.Spawn(t.Definition(kMortar), {8, 0, 15});
    ASSERT_GT(t.StepUntil([&] { return t.StateOf(mortar) == EnemyStateValue::Attacking; }, 64 * 5), 0);
    int shots = 0, launches = 0;
    t.TakeLaunches();
    const int left = t.StepUntil([&] { return t.StateOf(mortar) != EnemyStateValue::Attacking; }, 64 * 10, [&] {
        shots += t.TakeTrigger(mortar, "Fire") ? 1 : 0;
        launches += t.TakeLaunches();
    });
    ASSERT_GT(left, 0) << "never finished its attack";
    EXPECT_EQ(shots, 1);
    EXPECT_GE(launches, 1);
    EXPECT_EQ(t.StateOf(mortar), EnemyStateValue::Idling);
}

// A stun in the middle of an attack ends in idle, not back in the attack.
void StunnedEnemyGoesBackToIdle(AuthoredScenario& t, const Scenario&) {
    t.Enter({5, 0, 17.2f});
    EnemyController& grunt = t.Spawn(t.Definition(kGrunt), {5, 0, 16});
    grunt.SetStunTuning(true, 1.0f, 1, 0.5f);
    ASSERT_GT(t.StepUntil([&] { return t.StateOf(grunt) == EnemyStateValue::Attacking; }, 64 * 3), 0);
    grunt.GetHealth()->TakeDamage(1, Quor::Combat::DamageSource::Player);
    ASSERT_TRUE(grunt.IsStunned());
    // The ability configuration's stun effect sits on the enemy while the stun lasts.
    EXPECT_NE(grunt.GetTransform().Find("EnemyStun(Clone)"), nullptr);
    std::vector<EnemyStateValue> seen;
    t.StepUntil([&] { return seen.size() >= 2 && seen.back() != EnemyStateValue::Stunned; }, 64 * 2, [&] {
        const EnemyStateValue now = t.StateOf(grunt);
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    });
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], EnemyStateValue::Stunned);
    EXPECT_EQ(seen[1], EnemyStateValue::Idling);
    EXPECT_FALSE(grunt.IsStunned());
    t.Step();  // destruction lands at the end of the frame
    EXPECT_EQ(grunt.GetTransform().Find("EnemyStun(Clone)"), nullptr);
}

TEST_P(AuthoredScenario, Runs) {
    const Scenario& c = GetParam();
    c.run(*this, c);
    for (const auto& line : sink.Lines())
        if (line.level >= Engine::Log::Level::Warning) ADD_FAILURE() << line.message;
}

const Scenario kScenarios[] = {
    {"ChaserPathsAroundTheWallAndStrikes", ChaserPathsAroundTheWallAndStrikes},
    {"ShooterWalksIntoSightAndFiresItsBurst", ShooterWalksIntoSightAndFiresItsBurst},
    {"ShooterFiresTheSameBurstAtAnyGunRate", ShooterWalksIntoSightAndFiresItsBurst, 3.0f},
    {"ShooterLeavesAtRangeAndAHalf", ShooterLeavesAtRangeAndAHalf},
    {"SlammerOpensItsColliderASecondAfterItsTrigger", SlammerOpensItsColliderASecondAfterItsTrigger},
    {"AttackSpeedScalesPreparationAndCooldownOnly", AttackSpeedScalesPreparationAndCooldownOnly},
    {"TurretFiresOnceThenIdles", TurretFiresOnceThenIdles},
    {"StunnedEnemyGoesBackToIdle", StunnedEnemyGoesBackToIdle},
};

INSTANTIATE_TEST_SUITE_P(Authored, AuthoredScenario, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

// Every listed enemy, in the baked room against the hero, fights for a few
// seconds without a warning or an error, and is still alive and armed.
TEST_F(AuthoredRoom, EveryListedEnemyFightsForSecondsWithoutAComplaint) {
    Enter({5, 0, 18});
    sink.Clear();
    const auto all = registry->AllEnemies();
    ASSERT_GE(all.size(), 7u);
    std::set<std::string> tags;
    for (const auto& enemy : all) {
        ASSERT_NE(enemy->prefab, nullptr) << enemy->id;
        tags.insert(enemy->entity.tag);
        EnemyController& copy = Spawn(*enemy, {7, 0, 14});
        // A boss waits for its intro (the boss room's part): released here
        // as the intro's end releases it.
        if (copy.IsBoss()) {
            Step();
            copy.StartBossBehaviour();
        }
        Step(64 * 3);
        for (const auto& line : sink.Lines())
            if (line.level >= Engine::Log::Level::Warning) ADD_FAILURE() << enemy->id << ": " << line.message;
        sink.Clear();
        EXPECT_FALSE(copy.IsDead()) << enemy->id;
        EXPECT_EQ(copy.WeaponInstances().size(), enemy->entity.attacks.size()) << enemy->id;
        EXPECT_NE(StateOf(copy), EnemyStateValue::Undefined) << enemy->id;
        Engine::Destroy(copy.GetGameObject());
        Step();
    }
    EXPECT_EQ(tags.size(), all.size());
}

}  // namespace
}  // namespace ScenarioTesting
