// The single strike and the damage aura on an authored enemy. The strike
// turns for its preparation time, triggers its animation, copies its
// collider after its delay in front of the enemy, waits out its cooldown and
// is done; attack speed scales the preparation and the cooldown, never the
// collider's delay. The aura pulses once per attack period and hurts the
// hero only within weapon range.

#include "close_attack_fixture.h"

#include "core/pool_manager.h"
#include "enemies/controllers/basic_attack_controller.h"
#include "enemies/controllers/melee_attack_controller.h"
#include "enemies/controllers/proximity_attack_controller.h"
#include "enemies/controllers/slam_attack_controller.h"
#include "engine/event/subscription.h"
#include "weapons/colliders/contact_combat_collider.h"

#include <glm/geometric.hpp>

#include <vector>

namespace CloseAttackTesting {
namespace {

using Quor::AI::Controllers::BasicAttackController;
using Quor::AI::Controllers::MeleeAttackController;
using Quor::AI::Controllers::MeleeAttackTuning;
using Quor::AI::Controllers::SlamAttackController;
using Quor::AI::Controllers::ProximityAttackController;
using Sub = MeleeAttackController::SubStateValues;
using Level = Engine::Log::Level;

// Builds the controller's JSON with all three times given, so a test does not depend on their
// defaults. The template path appears once in the text, and one test below replaces it there.
std::string MeleeJson(float prep, float spawn, float cooldown, float distance = 1.0f) {
    return R"({"type": "MeleeAttackController", "attackTag": "claw", "bodyMover": {"object": "."},
        "combatColliderPrefab": {"template": "attacks/strike"},
        "tuning": {"prepTime": )" +
           std::to_string(prep) + R"(, "combatColliderSpawnTime": )" + std::to_string(spawn) +
           R"(, "postAttackCooldown": )" + std::to_string(cooldown) + R"(, "attackEffectDistance": )" +
           std::to_string(distance) + "}}";
}

// Looks only beneath the enemy, so a strike that has gone back to the pool is no longer counted.
// Tests use the size of the result to see when a strike appears and when it is gone.
std::vector<Quor::Combat::ContactCombatCollider*> Strikes(const Quor::AI::EnemyController& enemy) {
    std::vector<Quor::Combat::ContactCombatCollider*> found;
    enemy.GetGameObject().GetComponentsInChildren(found);
    return found;
}

class MeleeAttack : public CloseAttackFixture {};

// The last three fields are the steps, counted from 1, at which each event is first seen. At speed
// 1 the strike comes at 33, its collider 16 steps later at 49, and a cooldown of 1 s is passed 65
// steps after that, at 114. At speed 2 the same sum is 17, then 16 more to 33, then 33 more to 66.
struct TimelineCase {
    const char* name;
    float prep, spawn, cooldown, shotRate;
    int strikeStep, colliderStep, finishedStep;
};

TEST_F(MeleeAttack, StrikeColliderAndCooldownFollowTheirTimesAndAttackSpeedScalesOnlyPrepAndCooldown) {
    // Steps of 1/64 s. Counting up must pass its time (prep 0.5: 32 steps
    // reach it, the 33rd passes it); the collider delay counts down to 0.
    const std::vector<TimelineCase> cases = {
        {"all zero: the strike on the first step", 0.0f, 0.0f, 0.0f, 1.0f, 1, 2, 3},
        {"speed 1", 0.5f, 0.25f, 1.0f, 1.0f, 33, 49, 114},
        {"speed 2: prep and cooldown halve, the delay stays 16 steps", 0.5f, 0.25f, 1.0f, 2.0f, 17, 33, 66},
        {"speed 0 reads as 1, not as endless", 0.5f, 0.25f, 1.0f, 0.0f, 33, 49, 114},
    };
    int index = 0;
    for (const TimelineCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeHero({0, 0, 2});
        auto& enemy = Spawn("striker" + std::to_string(index++), MeleeJson(c.prep, c.spawn, c.cooldown), {0, 0, 0},
                            c.shotRate);
        auto& attack = *enemy.GetGameObject().GetComponent<MeleeAttackController>();
        Engine::Animator& animator = AnimatorOf(enemy);
        ASSERT_TRUE(attack.CanTransitionIn());
        // Entered twice: the second strike runs the same course, nothing carried over.
        for (int entry = 1; entry <= 2; ++entry) {
            SCOPED_TRACE(entry);
            // The trigger of the first entry is still set. Without the reset the second entry
            // would seem to strike on its first step.
            animator.ResetTrigger("Melee");
            attack.StateEnter();
            EXPECT_EQ(attack.SubState(), Sub::Start);
            EXPECT_FALSE(attack.ShouldTransitionOut());
            int strikeStep = 0, colliderStep = 0, finishedStep = 0;
            // Only the attack is updated and the world stands still, so the strikes never run out
            // their windows. The enemy therefore carries one strike after the first entry and two
            // after the second, which is why the count is compared with the entry.
            for (int step = 1; step <= 200 && !finishedStep; ++step) {
                attack.StateUpdate();
                if (!strikeStep && animator.IsTriggerSet("Melee")) strikeStep = step;
                if (!colliderStep && Strikes(enemy).size() == static_cast<std::size_t>(entry)) colliderStep = step;
                if (attack.ShouldTransitionOut()) finishedStep = step;
            }
            EXPECT_EQ(strikeStep, c.strikeStep);
            EXPECT_EQ(colliderStep, c.colliderStep);
            EXPECT_EQ(finishedStep, c.finishedStep);
            EXPECT_EQ(attack.SubState(), Sub::Finished);
            attack.StateExit();
            // The count is taken again at the end, so a strike copied a second time during the
            // cooldown would show up here.
            EXPECT_EQ(Strikes(enemy).size(), static_cast<std::size_t>(entry));  // one strike per entry
        }
        Engine::Destroy(enemy.GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

TEST_F(MeleeAttack, TurnsOnTheGroundAtItsRateThenStrikesInFrontAndHurtsTheHeroOnce) {
    auto& hero = MakeHero({0, 0, 3});
    auto& enemy = Spawn("striker", MeleeJson(0.5f, 0.0f, 0.0f, 2.0f), {0, 0, 0});
    auto& attack = *enemy.GetGameObject().GetComponent<MeleeAttackController>();
    Engine::Transform& own = enemy.GetTransform();
    // The turn below is measured from +z, so the test first makes sure that the enemy faces that
    // way.
    ASSERT_NEAR(glm::dot(own.Forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-4f);
    // The hero steps to the enemy's right and up on a ledge: the turn stays on the ground.
    MoveHero({2, 1.5f, 0}, enemy);
    attack.StateEnter();
    // One update turns by 10 / 64 = 0.156 rad, about 8.95 degrees. The full quarter turn takes 11
    // updates, well inside the 33 of the preparation, so the enemy faces the hero before it
    // strikes.
    attack.StateUpdate();
    const float turned = glm::degrees(std::acos(glm::dot(own.Forward(), glm::vec3(0, 0, 1))));
    EXPECT_NEAR(turned, glm::degrees(10.0f / 64.0f), 0.05f);  // rotationSpeed 10 rad/s, one step
    EXPECT_NEAR(own.Forward().y, 0.0f, 1e-5f);
    // Forty updates cover the 33 of the preparation and the one until the collider. The limit
    // keeps a strike that never comes from hanging the test.
    for (int step = 0; step < 40 && Strikes(enemy).empty(); ++step) attack.StateUpdate();
    ASSERT_EQ(Strikes(enemy).size(), 1u);
    EXPECT_NEAR(glm::dot(own.Forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-4f);

    // Two ahead of the enemy, 0.5 up, facing along the enemy's forward, on
    // the enemy's combat-effect layer, with the claw's damage.
    Quor::Combat::ContactCombatCollider& strike = *Strikes(enemy).front();
    const glm::vec3 at = strike.GetTransform().Position();
    EXPECT_NEAR(at.x, 2.0f, 1e-4f);
    EXPECT_NEAR(at.y, 0.5f, 1e-4f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(strike.GetTransform().Forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-4f);
    EXPECT_EQ(strike.GetGameObject().Layer(), Quor::Combat::CombatLayers::EnemyCombatEffectLayer);
    EXPECT_EQ(strike.EffectAmount(), kClawDamage);
    EXPECT_EQ(strike.Owner(), enemy.GetCombatant());

    MoveHero({2, 0, 0}, enemy);  // into the strike
    // Ten steps give the strike time to hit more than once if it could. The damage must still be
    // that of a single hit.
    Steps(10);
    EXPECT_EQ(Lost(hero), kClawDamage);
}

// Strikes are leased: when its window closes a strike goes back to the pool,
// and the next strike is that same copy, its window started again (so the
// hero still inside is hurt again) and seated as a fresh copy would be: the
// template root's own scale under an enemy of another scale.
TEST_F(MeleeAttack, EachStrikeReusesThePooledCopyWhichHurtsAnewAndSitsAsAFreshCopy) {
    Write("attacks/quick_strike.json", R"({"name": "QuickStrike", "scale": [2, 2, 2], "components": [
        {"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": true},
        {"type": "ContactCombatCollider"}]})");
    std::string json = MeleeJson(0.0f, 0.0f, 0.0f, 1.0f);
    // The path is swapped in the finished JSON, so everything else stays as the helper wrote it.
    // The new template has to be written before the enemy that names it is spawned.
    json.replace(json.find("attacks/strike"), std::string("attacks/strike").size(), "attacks/quick_strike");
    auto& hero = MakeHero({0, 0, 1});
    auto& enemy = Spawn("striker", json, {0, 0, 0});
    // The enemy's scale differs from the template's so that the two can be told apart. A fresh
    // copy has a local scale of 2; a copy that kept its world size when seated would show 2 / 1.5,
    // about 1.33.
    enemy.GetTransform().SetLocalScale(glm::vec3(1.5f));
    auto& attack = *enemy.GetGameObject().GetComponent<MeleeAttackController>();
    // The reference tells whether its object still exists, so the test can distinguish a copy that
    // was switched off from one that was destroyed.
    Engine::Ref<Engine::GameObject> first;
    for (int strike = 1; strike <= 3; ++strike) {
        SCOPED_TRACE(strike);
        attack.StateEnter();
        // The world is not stepped while waiting for the strike. Its window has therefore not
        // opened yet, and the collider can be checked as still disabled just below.
        for (int step = 0; step < 5 && Strikes(enemy).empty(); ++step) attack.StateUpdate();
        ASSERT_EQ(Strikes(enemy).size(), 1u);
        Quor::Combat::ContactCombatCollider& copy = *Strikes(enemy).front();
        if (strike == 1) first = &copy.GetGameObject();
        EXPECT_EQ(&copy.GetGameObject(), first.Get());
        const glm::vec3 scale = copy.GetTransform().LocalScale();
        EXPECT_NEAR(scale.x, 2.0f, 1e-5f);
        EXPECT_NEAR(scale.z, 2.0f, 1e-5f);
        EXPECT_FALSE(copy.DetectionCollider()->Enabled());
        Steps(3);  // the window opens, hits and closes
        // The hero never moves, so the total grows by one hit per strike only if each reuse starts
        // its window afresh and the contact counts as new.
        EXPECT_EQ(Lost(hero), strike * kClawDamage);
        EXPECT_TRUE(Strikes(enemy).empty());  // back in the pool, not under the enemy
        ASSERT_TRUE(first);                   // kept, not destroyed
        EXPECT_FALSE(first->ActiveSelf());
        attack.StateExit();
    }
}

TEST_F(MeleeAttack, LineOfSightWhenAskedAndTheWeaponRangeGateEntry) {
    auto& hero = MakeHero({0, 0, 2});
    auto& enemy = Spawn("striker", MeleeJson(0, 0, 0), {0, 0, 0});
    auto& attack = *enemy.GetGameObject().GetComponent<MeleeAttackController>();
    enemy.GetCombatant()->SetIgnoreLayerMask(~0);  // sight rays meet every layer
    (void)hero;
    // One wall serves all the cases. It waits far away and is moved between enemy and hero when a
    // case asks for it.
    auto& wall = Engine::GameObject::Create("Wall");
    wall.SetTag("Wall");
    wall.SetLayer(static_cast<int>(Quor::Layer::Wall));
    wall.GetTransform().SetPosition({10, 0, 10});
    wall.AddComponent<Engine::BoxCollider>().SetSize({4, 4, 0.1f});

    struct Case {
        const char* name;
        bool needsSight;
        glm::vec3 heroAt;
        bool wallBetween;
        bool canEnter;
    };
    const std::vector<Case> cases = {
        {"in range", false, {0, 0, 2}, false, true},
        {"at range is not within it", false, {0, 0, 3}, false, false},
        {"a wall does not matter without the sight check", false, {0, 0, 2}, true, true},
        {"in sight", true, {0, 0, 2}, false, true},
        {"a wall at point-blank range", true, {0, 0, 1.2f}, true, false},
        {"in sight but out of range", true, {0, 0, 3.5f}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        attack.Tuning().requiresLineOfSightToAttack = c.needsSight;
        // The wall is 0.1 thick, so at 0.45 it fills 0.4 to 0.5 ahead of the enemy, in front of
        // the hero even at 1.2.
        wall.GetTransform().SetPosition(c.wallBetween ? glm::vec3(0, 0, 0.45f) : glm::vec3(10, 0, 10));
        MoveHero(c.heroAt, enemy);
        Steps(1);  // the physics world takes the new places
        // The distance to the hero is refreshed after the move and before the question. Without
        // this the range check could still use the distance of the previous case.
        enemy.UpdatePlayerDistance();
        EXPECT_EQ(attack.CanTransitionIn(), c.canEnter);
    }
}

TEST_F(MeleeAttack, BasicAndMeleeStrikesCarryTheirWeaponsDamage) {
    struct Case {
        const char* name;
        std::string attack;
    };
    const std::vector<Case> cases = {
        {"melee", MeleeJson(0, 0, 0)},
        {"basic", R"({"type": "BasicAttackController", "attackTag": "claw",
            "combatColliderPrefab": {"template": "attacks/strike"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeHero({0, 0, 2});
        // Attack speed 64: the basic strike's preparation is one step.
        auto& enemy = Spawn(std::string("striker_") + c.name, c.attack, {0, 0, 0}, 64.0f);
        // Fetched through the common base class, so the same loop can drive both kinds of strike.
        auto* attack = enemy.GetGameObject().GetComponent<Quor::AI::Controllers::AttackController>();
        ASSERT_NE(attack, nullptr);
        attack->StateEnter();
        for (int step = 0; step < 10 && Strikes(enemy).empty(); ++step) attack->StateUpdate();
        ASSERT_FALSE(Strikes(enemy).empty());
        EXPECT_EQ(Strikes(enemy).front()->EffectAmount(), kClawDamage);
        EXPECT_EQ(Strikes(enemy).front()->GetGameObject().Layer(),
                  Quor::Combat::CombatLayers::EnemyCombatEffectLayer);
        Engine::Destroy(enemy.GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

// --- Set-up -----------------------------------------------------------------------------

TEST_F(MeleeAttack, WithoutAHeroAtCreationNoCloseAttackCanBeEnteredOrDoesAnything) {
    struct Case {
        const char* name;
        std::string attack;
        std::string children;
    };
    const std::vector<Case> cases = {
        {"melee", MeleeJson(0, 0, 0), ""},
        {"proximity", R"({"type": "ProximityAttackController", "attackTag": "claw"})", ""},
        {"slam", R"({"type": "SlamAttackController", "attackTag": "claw", "bodyMover": {"object": "."},
            "slamCollider": {"object": "Slam"}, "delegator": {"object": "Slam"}})",
         R"(, {"name": "Slam", "components": [{"type": "BoxCollider", "isTrigger": true},
              {"type": "CollisionTriggerDelegator"}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must produce its own error. Without clearing, the message of the first case
        // would satisfy the later ones.
        sink->Clear();
        // At 64 attacks per second a period is one step, so an attack that still worked would show
        // itself well within the 20 updates below.
        auto& enemy = Spawn(std::string("lonely_") + c.name, c.attack, {0, 0, 0}, 64.0f, c.children);
        auto* attack = enemy.GetGameObject().GetComponent<Quor::AI::Controllers::AttackController>();
        EXPECT_TRUE(sink->Contains(Level::Error, "Failed to find the PlayerController"));
        EXPECT_FALSE(attack->IsSetUp());
        EXPECT_FALSE(attack->CanTransitionIn());
        EXPECT_TRUE(attack->ShouldTransitionOut());
        // The state is entered although it refuses entry, and run through its whole course. This
        // shows that the methods themselves do nothing without a hero, not just that the gate
        // holds.
        attack->StateEnter();
        for (int step = 0; step < 20; ++step) attack->StateUpdate();
        attack->StateExit();
        EXPECT_TRUE(Strikes(enemy).empty());
        EXPECT_FALSE(AnimatorOf(enemy).IsTriggerSet("Melee"));
        EXPECT_FALSE(AnimatorOf(enemy).IsTriggerSet("Attacking"));
        EXPECT_FALSE(AnimatorOf(enemy).IsTriggerSet("SlamAttacking"));
        Engine::Destroy(enemy.GetGameObject());
        Steps(1);
    }
}

TEST_F(MeleeAttack, AStrikerWithoutItsBodyIsReportedAndStillStrikes) {
    MakeHero({0, 0, 2});
    // The body mover is left out of the JSON. This is reported but does not stop the set-up: the
    // controller still counts as set up and strikes, unlike one without a hero.
    auto& enemy = Spawn("bodiless", R"({"type": "MeleeAttackController", "attackTag": "claw",
        "combatColliderPrefab": {"template": "attacks/strike"}})",
                        {0, 0, 0});
    auto& attack = *enemy.GetGameObject().GetComponent<MeleeAttackController>();
    EXPECT_TRUE(sink->Contains(Level::Error, "No RigidbodyMover found on bodiless"));
    EXPECT_TRUE(attack.IsSetUp());
    attack.StateEnter();
    for (int step = 0; step < 3; ++step) attack.StateUpdate();
    EXPECT_EQ(Strikes(enemy).size(), 1u);
}

// --- Content ---------------------------------------------------------------------------------

TEST_F(MeleeAttack, AuthoredTuningIsReadAndUnsetValuesKeepTheirDefaults) {
    MakeHero({0, 0, 2});
    auto& striker = Spawn("authored_striker", R"({"type": "MeleeAttackController", "attackTag": "claw",
        "bodyMover": {"object": "."}, "attackSfx": {"sfxName": "swing"},
        "tuning": {"prepTime": 0.4, "meleeAnim": "Swing", "requiresLineOfSightToAttack": true}})",
                          {0, 0, 0});
    // The three values given in the JSON must arrive, and the four checked after them are absent
    // from it, so they show the defaults.
    MeleeAttackTuning& melee = striker.GetGameObject().GetComponent<MeleeAttackController>()->Tuning();
    EXPECT_FLOAT_EQ(melee.prepTime, 0.4f);
    EXPECT_EQ(melee.meleeAnim, "Swing");
    EXPECT_TRUE(melee.requiresLineOfSightToAttack);
    EXPECT_FLOAT_EQ(melee.rotationSpeed, 10.0f);
    EXPECT_FLOAT_EQ(melee.attackEffectDistance, 0.0f);
    EXPECT_FLOAT_EQ(melee.combatColliderSpawnTime, 0.0f);
    EXPECT_FLOAT_EQ(melee.postAttackCooldown, 0.0f);

    auto& slammer = Spawn("authored_slammer", R"({"type": "SlamAttackController", "attackTag": "claw",
        "bodyMover": {"object": "."}, "slamCollider": {"object": "Slam"}, "delegator": {"object": "Slam"},
        "tuning": {"slamHitTime": 0.75}})",
                          {5, 0, 0}, 1.0f, R"(, {"name": "Slam", "components": [
            {"type": "BoxCollider", "isTrigger": true}, {"type": "CollisionTriggerDelegator"}]})");
    auto& slam = *slammer.GetGameObject().GetComponent<SlamAttackController>();
    EXPECT_TRUE(slam.IsSetUp());
    EXPECT_FLOAT_EQ(slam.Tuning().slamHitTime, 0.75f);
    EXPECT_FLOAT_EQ(slam.Tuning().slamStartDelay, 0.0f);
    EXPECT_FLOAT_EQ(slam.Tuning().slamShockwaveTime, 0.1f);
    EXPECT_FLOAT_EQ(slam.Tuning().slamCooldownTime, 0.5f);
    EXPECT_FALSE(slam.SlamCollider()->Enabled());  // closed from creation

    // Nothing is checked on this enemy itself. It is spawned so that its fields and references are
    // covered by the three log checks that follow.
    Spawn("authored_pulser", R"({"type": "ProximityAttackController", "attackTag": "claw"})", {0, 0, 5});
    // Every field was known and every reference found.
    EXPECT_FALSE(sink->Contains("Content error in enemies/"));
    EXPECT_FALSE(sink->Contains(Level::Error, "cannot be found"));
    EXPECT_FALSE(sink->Contains(Level::Error, "No RigidbodyMover"));
}

// --- The aura -------------------------------------------------------------------------------

class ProximityAttack : public CloseAttackFixture {
protected:
    // Two attacks per second: a pulse every 0.5 s, on the 33rd step of 1/64 s.
    ProximityAttackController& MakePulser() {
        // The last argument is the attack speed: 2 per second gives a period of 0.5 s, or 32
        // steps, which has to be passed.
        enemy = &Spawn("pulser", R"({"type": "ProximityAttackController", "attackTag": "claw",
            "attackEffectPrefab": {"template": "fx/burst"}})",
                       {0, 0, 0}, 2.0f);
        return *enemy->GetGameObject().GetComponent<ProximityAttackController>();
    }
    // The steps (1-based) at which the attack animation was triggered.
    std::vector<int> PulseSteps(ProximityAttackController& aura, int steps) {
        // The trigger is reset as soon as it is recorded, so one pulse gives one entry. Only the
        // aura is updated; the world is not stepped.
        std::vector<int> pulses;
        Engine::Animator& animator = AnimatorOf(*enemy);
        for (int step = 1; step <= steps; ++step) {
            aura.StateUpdate();
            if (animator.IsTriggerSet("Attacking")) {
                pulses.push_back(step);
                animator.ResetTrigger("Attacking");
            }
        }
        return pulses;
    }
    std::size_t Bursts() {
        // The number covers every burst in the pool's lane, so the tests compare it before and
        // after instead of expecting a fixed size.
        return Quor::Utils::PoolManager::Instance().LaneSize(Engine::Content::LoadTemplate("fx/burst"));
    }
    Quor::AI::EnemyController* enemy = nullptr;
};

TEST_F(ProximityAttack, PulsesOncePerPeriodAndHurtsOnlyWithinWeaponRange) {
    auto& hero = MakeHero({0, 0, 2});
    auto& aura = MakePulser();
    struct Case {
        const char* name;
        glm::vec3 heroAt;
        int lost;
    };
    const std::vector<Case> cases = {
        {"within range: two pulses, two hits", {0, 0, 2}, 2 * kClawDamage},
        {"beyond range: the pulses play but hurt no one", {0, 0, 4}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveHero(c.heroAt, *enemy);
        // Damage and effects add up over the cases, so both are noted first and only the
        // difference is checked.
        const int before = Lost(hero);
        const std::size_t burstsBefore = Bursts();
        aura.StateEnter();
        // The first pulse passes the period on step 33, and the count then starts from zero, which
        // puts the second at 66. A third would come at 99, beyond the 70 updates.
        EXPECT_EQ(PulseSteps(aura, 70), (std::vector<int>{33, 66}));
        EXPECT_EQ(Lost(hero) - before, c.lost);
        aura.StateExit();
        // One effect per pulse, at the enemy, turned as its template is.
        EXPECT_EQ(Bursts() - burstsBefore, 2u);
        Engine::GameObject* burst = Engine::GameObject::Find("Burst(Clone)");
        ASSERT_NE(burst, nullptr);
        EXPECT_NEAR(glm::distance(burst->GetTransform().Position(), enemy->GetTransform().Position()), 0.0f, 1e-5f);
        // The enemy faces +z by default, so a burst facing +x shows that the turn comes from the
        // template and not from the enemy.
        EXPECT_NEAR(glm::dot(burst->GetTransform().Forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-4f);
    }
    EXPECT_TRUE(aura.ShouldTransitionOut());  // the hero is 4 away, beyond range 3
}

TEST_F(ProximityAttack, AHitThatReentersTheStateRestartsThePeriodWithoutASecondPulse) {
    auto& hero = MakeHero({0, 0, 2});
    auto& aura = MakePulser();
    // The handler runs inside the aura's own update, in the middle of a pulse. It holds references
    // to this counter and to the aura, and the subscription is declared after both, so it ends
    // before they do.
    int hits = 0;
    // The hit makes the machine leave and enter the state again at once.
    Engine::Subscription reenter = hero.GetHealth()->HealthReduced.Subscribe(
        [&](const Quor::Combat::CombatDamageResult&, Engine::Transform&) {
            ++hits;
            aura.StateExit();
            aura.StateEnter();
        });
    aura.StateEnter();
    // The steps are the same as without the re-entry. Had the pulse been repeated on entering
    // again, there would be extra entries or more than two hits.
    EXPECT_EQ(PulseSteps(aura, 70), (std::vector<int>{33, 66}));
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(Lost(hero), 2 * kClawDamage);
}

}  // namespace
}  // namespace CloseAttackTesting
