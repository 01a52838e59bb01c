// The slam on an authored enemy: the animation at the first step after the
// start delay, the collider open one second later for 0.1 s with the ground
// effect at the collider, finished 0.5 s after closing; attack speed scales
// the delay and the cooldown only. Every entry of the hero into the open
// collider is one hit; contacts at any other time do nothing; a slam left
// early (stun, stagger) closes its collider.

#include "close_attack_fixture.h"

#include "core/pool_manager.h"
#include "enemies/controllers/slam_attack_controller.h"
#include "enemies/state_machine/enemy_state_machine.h"
#include "engine/physics/collider.h"
#include "weapons/colliders/collision_trigger_delegator.h"

#include <glm/geometric.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace CloseAttackTesting {
namespace {

using Quor::AI::Controllers::SlamAttackController;
using Slam = SlamAttackController::SlamState;
using Quor::AI::States::EnemyStateValue;

// The slam area: a 1 × 1 × 1 trigger one ahead of the enemy, so it reaches
// 1.5 ahead; a hero 2.5 ahead is within the claw's range 3 but outside it.
const std::string kSlamChild = R"(, {"name": "Slam", "position": [0, 0.5, 1], "components": [
    {"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": true}, {"type": "CollisionTriggerDelegator"}]})";

std::string SlamJson(const std::string& tuning) {
    return R"({"type": "SlamAttackController", "attackTag": "claw", "bodyMover": {"object": "."},
        "slamCollider": {"object": "Slam"}, "delegator": {"object": "Slam"},
        "jumpAttackFx": {"template": "fx/burst"}, "tuning": )" +
           tuning + "}";
}

class SlamAttack : public CloseAttackFixture {
protected:
    SlamAttackController& MakeSlammer(const std::string& name, const std::string& tuning = "{}",
                                      float shotRate = 1.0f, const std::string& extra = "") {
        enemy = &Spawn(name, SlamJson(tuning) + extra, {0, 0, 0}, shotRate, kSlamChild);
        return *enemy->GetGameObject().GetComponent<SlamAttackController>();
    }
    // Where the slam lands: one ahead of the enemy, as it faces now.
    glm::vec3 SlamArea() const {
        const Engine::Transform& own = enemy->GetTransform();
        return own.Position() + own.Forward();
    }
    std::size_t Bursts() {
        return Quor::Utils::PoolManager::Instance().LaneSize(Engine::Content::LoadTemplate("fx/burst"));
    }
    // Drives the slam one physics step at a time (the attack before the
    // world, as the machine does), calling `each` after every step.
    void Run(SlamAttackController& slam, int steps, const std::function<void(int)>& each = {}) {
        for (int step = 1; step <= steps; ++step) {
            slam.StateUpdate();
            Steps(1);
            if (each) each(step);
        }
    }
    Quor::AI::EnemyController* enemy = nullptr;
};

struct TimelineCase {
    const char* name;
    std::string tuning;
    float shotRate;
    int animationStep, openStep, closeStep, finishedStep;
};

TEST_F(SlamAttack, AnimationColliderWindowAndCooldownFollowTheirTimes) {
    // Steps of 1/64 s: the collider opens 64 steps (1 s) after the animation
    // and closes on the first step at or past 0.1 s (the 7th); the cooldown
    // of 0.5 s is 32 steps.
    const std::vector<TimelineCase> cases = {
        {"the defaults", "{}", 1.0f, 2, 66, 73, 105},
        {"a start delay of 0.5 s", R"({"slamStartDelay": 0.5})", 1.0f, 33, 97, 104, 136},
        {"attack speed 2 halves the delay and the cooldown, not the slam", R"({"slamStartDelay": 0.5})", 2.0f, 17,
         81, 88, 104},
    };
    int index = 0;
    for (const TimelineCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeHero({2.5f, 0, 0});  // in range, outside the slam area
        SlamAttackController& slam = MakeSlammer("slammer" + std::to_string(index++), c.tuning, c.shotRate);
        Engine::Animator& animator = AnimatorOf(*enemy);
        Engine::Collider& collider = *slam.SlamCollider();
        EXPECT_FALSE(collider.Enabled());
        ASSERT_TRUE(slam.CanTransitionIn());
        // Entered twice: the second slam runs the same course.
        for (int entry = 1; entry <= 2; ++entry) {
            SCOPED_TRACE(entry);
            animator.ResetTrigger("SlamAttacking");
            const std::size_t burstsBefore = Bursts();
            slam.StateEnter();
            EXPECT_EQ(slam.State(), Slam::Waiting);
            EXPECT_FALSE(slam.ShouldTransitionOut());
            int animationStep = 0, openStep = 0, closeStep = 0, finishedStep = 0;
            std::size_t burstsAtOpen = 0;
            Run(slam, 160, [&](int step) {
                if (!animationStep && animator.IsTriggerSet("SlamAttacking")) animationStep = step;
                if (!openStep && collider.Enabled()) {
                    openStep = step;
                    burstsAtOpen = Bursts();
                    EXPECT_EQ(slam.State(), Slam::DamagePhase);
                }
                if (openStep && !closeStep && !collider.Enabled()) closeStep = step;
                if (!finishedStep && slam.ShouldTransitionOut()) finishedStep = step;
            });
            EXPECT_EQ(animationStep, c.animationStep);
            EXPECT_EQ(openStep, c.openStep);
            EXPECT_EQ(closeStep, c.closeStep);
            EXPECT_EQ(finishedStep, c.finishedStep);
            EXPECT_EQ(slam.State(), Slam::Finished);
            slam.StateExit();
            // One ground effect, leased at the collider when it opened.
            EXPECT_EQ(burstsAtOpen - burstsBefore, 1u);
            EXPECT_EQ(Bursts() - burstsBefore, 1u);
            Engine::GameObject* burst = Engine::GameObject::Find("Burst(Clone)");
            ASSERT_NE(burst, nullptr);
            EXPECT_LT(glm::distance(burst->GetTransform().Position(), collider.GetTransform().Position()), 1e-4f);
        }
        EXPECT_EQ(Lost(*heroObject->GetComponent<Quor::Combat::Combatant>()), 0);
        Engine::Destroy(enemy->GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

TEST_F(SlamAttack, EntryNeedsTheHeroWithinWeaponRange) {
    MakeHero({0, 0, 2.5f});
    SlamAttackController& slam = MakeSlammer("ranged");
    const std::vector<std::pair<float, bool>> cases = {{2.5f, true}, {2.99f, true}, {3.0f, false}, {6.0f, false}};
    for (const auto& [distance, canEnter] : cases) {
        SCOPED_TRACE(distance);
        MoveHero({0, 0, distance}, *enemy);
        EXPECT_EQ(slam.CanTransitionIn(), canEnter);
    }
}

TEST_F(SlamAttack, FacesTheHeroOnTheGroundWhileWaiting) {
    MakeHero({0, 0, 2});
    SlamAttackController& slam = MakeSlammer("turner", R"({"slamStartDelay": 0.5})");
    MoveHero({2, 1, 0}, *enemy);
    slam.StateEnter();
    Run(slam, 2);
    EXPECT_NEAR(glm::dot(enemy->GetTransform().Forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-4f);
}

TEST_F(SlamAttack, EachEntryIntoTheOpenColliderIsOneHitWithTheSlammersId) {
    auto& hero = MakeHero({0, 0, 1});  // inside the slam area from the start
    SlamAttackController& slam = MakeSlammer("slammer");
    slam.StateEnter();
    Run(slam, 65);
    EXPECT_EQ(Lost(hero), 0);  // nothing before the collider opens
    Run(slam, 1);               // step 66: open; the hero inside counts as entering
    EXPECT_EQ(Lost(hero), kClawDamage);
    Run(slam, 2);  // staying is no new hit
    EXPECT_EQ(Lost(hero), kClawDamage);
    MoveHero({5, 0, 0}, *enemy);
    Run(slam, 1);
    MoveHero(SlamArea(), *enemy);
    Run(slam, 1);  // step 70: left and came back while open
    EXPECT_EQ(Lost(hero), 2 * kClawDamage);
    Run(slam, 3);  // closed at step 73
    EXPECT_FALSE(slam.SlamCollider()->Enabled());
    MoveHero({5, 0, 0}, *enemy);
    Run(slam, 2);
    MoveHero(SlamArea(), *enemy);
    Run(slam, 2);
    EXPECT_EQ(Lost(hero), 2 * kClawDamage);
}

TEST_F(SlamAttack, AHitCarriesTheWeaponsMeleeDamageAndTheSlammersEntityId) {
    auto& hero = MakeHero({0, 0, 1}, 10);
    SlamAttackController& slam = MakeSlammer("slammer");
    slam.StateEnter();
    Run(slam, 66);
    const auto& blow = hero.GetHealth()->FinalBlow();
    ASSERT_TRUE(blow.has_value());
    EXPECT_EQ(blow->BaseDamage(), kClawDamage);
    EXPECT_EQ(blow->EntityId(), kEnemyEntityId);
    EXPECT_EQ(blow->EffectType(), Quor::Combat::DamageType::MeleeDamage);
    EXPECT_EQ(blow->Source(), Quor::Combat::DamageSource::Enemy);
    EXPECT_EQ(blow->CriticalDamage(), 0);
}

TEST_F(SlamAttack, ContactsOutsideTheDamagePhaseOrFromOthersDoNothing) {
    auto& hero = MakeHero({2.5f, 0, 0});
    SlamAttackController& slam = MakeSlammer("slammer");
    auto& relay = *enemy->GetGameObject().GetTransform().Find("Slam")->GetGameObject()
                       .GetComponent<Quor::Combat::CollisionTriggerDelegator>();
    Engine::Collider& heroBox = *heroObject->GetComponent<Engine::Collider>();
    // A fighter of the enemies' side, untagged, and a tagged collider without a fighter.
    auto& other = Engine::GameObject::Create("Other");
    other.SetActive(false);
    Quor::Combat::HealthData data;
    data.maxHealth = 100;
    data.damagePercentAbsorbed = 1.0f;
    other.AddComponent<Quor::Combat::PropHealthProvider>().SetHealthData(data);
    other.AddComponent<Quor::Combat::Health>();
    other.AddComponent<Quor::Combat::Combatant>().SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Enemy);
    Engine::Collider& otherBox = other.AddComponent<Engine::BoxCollider>();
    auto& decoy = Engine::GameObject::Create("Decoy");
    decoy.SetTag("Player");
    Engine::Collider& decoyBox = decoy.AddComponent<Engine::BoxCollider>();
    decoy.GetTransform().SetPosition({30, 0, 30});
    other.GetTransform().SetPosition({-30, 0, 30});
    other.SetActive(true);

    relay.TriggerEntered.Raise(heroBox);  // before the slam: Waiting
    slam.StateEnter();
    Run(slam, 10);  // Slamming
    relay.TriggerEntered.Raise(heroBox);
    EXPECT_EQ(Lost(hero), 0);
    Run(slam, 56);  // step 66: the damage phase
    ASSERT_EQ(slam.State(), Slam::DamagePhase);
    relay.TriggerEntered.Raise(otherBox);
    relay.TriggerEntered.Raise(decoyBox);
    EXPECT_EQ(Lost(hero), 0);
    EXPECT_EQ(other.GetComponent<Quor::Combat::Health>()->CurrentHealth(), 100);
    relay.TriggerEntered.Raise(heroBox);  // the one that counts
    EXPECT_EQ(Lost(hero), kClawDamage);
    Run(slam, 7);  // Cooldown
    relay.TriggerEntered.Raise(heroBox);
    EXPECT_EQ(Lost(hero), kClawDamage);
}

// --- Left early -------------------------------------------------------------------------------

// The slam as the state of a simple machine: a short idle, a chase that is
// done at once (the hero is within range), the slam, stagger and stun.
const std::string kMachineParts = R"(,
    {"type": "BasicIdleController", "tuning": {"idleTime": 0.05}},
    {"type": "BasicMoveController"},
    {"type": "BasicStaggerController"},
    {"type": "BasicStunController"},
    {"type": "SimpleEnemyStateMachine", "moveController": {"object": "."}, "attackController": {"object": "."},
     "idleController": {"object": "."}, "staggerController": {"object": "."}, "stunController": {"object": "."}})";

struct EarlyCase {
    const char* name;
    std::function<void(Quor::AI::EnemyController&)> interrupt;
    EnemyStateValue state;
};

TEST_F(SlamAttack, ASlamLeftEarlyClosesItsColliderSoTheStunnedSlammerHurtsNoOne) {
    const std::vector<EarlyCase> cases = {
        {"stunned",
         [](Quor::AI::EnemyController& slammer) {
             slammer.SetStunTuning(true, 2.0f, 1, 5.0f);  // every hit stuns
             slammer.GetHealth()->TakeDamage(1, Quor::Combat::DamageSource::Player);
         },
         EnemyStateValue::Stunned},
        {"staggered", [](Quor::AI::EnemyController& slammer) { slammer.InstantStagger(); },
         EnemyStateValue::Staggered},
    };
    int index = 0;
    for (const EarlyCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& hero = MakeHero({2.5f, 0, 0});  // in range, outside the slam area
        SlamAttackController& slam = MakeSlammer("machine" + std::to_string(index++), "{}", 1.0f, kMachineParts);
        auto& machine = *enemy->GetGameObject().GetComponent<Quor::AI::States::EnemyStateMachine>();
        for (int step = 0; step < 200 && slam.State() != Slam::DamagePhase; ++step) Steps(1);
        ASSERT_EQ(machine.CurrentValue(), EnemyStateValue::Attacking);
        ASSERT_EQ(slam.State(), Slam::DamagePhase);
        ASSERT_TRUE(slam.SlamCollider()->Enabled());

        c.interrupt(*enemy);
        Steps(1);
        EXPECT_EQ(machine.CurrentValue(), c.state);
        EXPECT_FALSE(slam.SlamCollider()->Enabled());
        MoveHero(SlamArea(), *enemy);  // walks into the slam area
        Steps(10);
        EXPECT_EQ(Lost(hero), 0);
        Engine::Destroy(enemy->GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

TEST_F(SlamAttack, ASlamWithoutItsColliderOrRelayIsReportedAndInert) {
    MakeHero({2.5f, 0, 0});
    struct Case {
        const char* name;
        std::string attack;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"no collider", R"({"type": "SlamAttackController", "attackTag": "claw", "bodyMover": {"object": "."},
            "delegator": {"object": "Slam"}})",
         "No slam collider for the slam on nocollider"},
        {"no relay", R"({"type": "SlamAttackController", "attackTag": "claw", "bodyMover": {"object": "."},
            "slamCollider": {"object": "Slam"}})",
         "No CollisionTriggerDelegator for the slam on norelay"},
    };
    const char* names[] = {"nocollider", "norelay"};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        auto& slammer = Spawn(names[i], cases[i].attack, {0, 0, 0}, 1.0f, kSlamChild);
        auto& slam = *slammer.GetGameObject().GetComponent<SlamAttackController>();
        EXPECT_TRUE(sink->Contains(Engine::Log::Level::Error, cases[i].message));
        EXPECT_FALSE(slam.CanTransitionIn());
        slam.StateEnter();
        for (int step = 0; step < 80; ++step) slam.StateUpdate();
        EXPECT_FALSE(AnimatorOf(slammer).IsTriggerSet("SlamAttacking"));
    }
}

}  // namespace
}  // namespace CloseAttackTesting
