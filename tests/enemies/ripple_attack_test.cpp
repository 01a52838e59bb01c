// The fire rings on authored enemies without a room: the rings' bands and
// effect shapes, which ring hurts a hero at a distance, the shared damage
// cooldown across overlapping rings and after the attack, the pace with no
// delays, and a width that is not above 0.

#include "ranged_kinds_fixture.h"

#include "enemies/controllers/ripple_attack_controller.h"
#include "engine/fx/particle_system.h"

#include <set>
#include <string>
#include <vector>

namespace RangedKindsTesting {
namespace {

using Quor::AI::Controllers::RippleAttackController;
using Ripple = RippleAttackController;

class RippleTest : public RangedKindsFixture {
protected:
    void SetUp() override {
        RangedKindsFixture::SetUp();
        Write("fx/pilot.json", R"({"name": "Pilot", "components": [{"type": "ParticleSystem"}]})");
        Write("fx/burst_ring.json", R"({"name": "BurstRing", "components": [{"type": "ParticleSystem"}]})");
    }
    Ripple& MakeCaster(const std::string& tuning, float heroDistance, const std::string& name = "caster") {
        hero = &MakeHero({0, 0, heroDistance});
        enemy = &Spawn(name, R"({"type": "RippleAttackController", "attackTag": "claw",
            "pilotFireHookup": {"template": "fx/pilot"}, "fireBurstHookup": {"template": "fx/burst_ring"},
            "tuning": {)" + tuning + "}}",
                       {0, 0, 0});
        ripple = enemy->GetGameObject().GetComponent<Ripple>();
        return *ripple;
    }
    struct Run {
        std::vector<int> burstSteps;   // the step of each burst
        std::vector<float> radii;      // the outer radius of each burst
        std::set<int> hurtByRing;      // the ring count when the hero lost health
        int hits = 0;
    };
    // Runs the attack to its end and then `after` more steps.
    Run Attack(int after = 0, int budget = 2000) {
        Run run;
        int step = 0;
        const auto observe = [&](int burstsBefore, int lostBefore) {
            if (ripple->RippleIndex() > burstsBefore) {
                run.burstSteps.push_back(step);
                run.radii.push_back(ripple->CurrentRadius());
            }
            if (Lost(*hero) > lostBefore) {
                ++run.hits;
                run.hurtByRing.insert(ripple->RippleIndex());
            }
        };
        for (; step < budget && ripple->SubStateValue() != Ripple::Finish; ++step) {
            const int bursts = ripple->RippleIndex(), lost = Lost(*hero);
            ripple->StateUpdate();
            Steps(1);
            observe(bursts, lost);
        }
        for (int more = 0; more < after; ++more, ++step) {
            const int lost = Lost(*hero);
            Steps(1);
            observe(ripple->RippleIndex(), lost);
        }
        return run;
    }

    Quor::Combat::Combatant* hero = nullptr;
    Quor::AI::EnemyController* enemy = nullptr;
    Ripple* ripple = nullptr;
};

// Rings half a second apart, each hurting for a tenth of a second.
constexpr const char* kSpaced = R"("chargingDelay": 0.25, "postFireCooldown": 0.25, "fireDamageDuration": 0.1,
    "fireDamageCooldown": 0.05)";

TEST_F(RippleTest, FiveRingsOfTwoOutToTenWithTheirEffectsSetToTheBand) {
    auto& attack = MakeCaster(kSpaced, 50.0f);
    attack.StateEnter();
    const Run run = Attack();
    EXPECT_EQ(run.radii, (std::vector<float>{2, 4, 6, 8, 10}));
    EXPECT_EQ(attack.SubStateValue(), Ripple::Finish);
    // The last ring's effects: radius 10, the outer fifth of it.
    std::vector<Engine::ParticleSystem*> systems;
    enemy->GetGameObject().GetComponentsInChildren(systems, true);
    bool sawLastRing = false;
    for (const Engine::ParticleSystem* system : systems)
        if (system->Shape().radius == 10.0f) {
            sawLastRing = true;
            EXPECT_FLOAT_EQ(system->Shape().radiusThickness, 0.2f);
        }
    EXPECT_TRUE(sawLastRing);
}

TEST_F(RippleTest, AHeroIsHurtByTheRingsWhoseBandHoldsItsDistanceEdgesIncluded) {
    struct Case {
        float distance;
        std::set<int> rings;
    };
    const Case cases[] = {{5.0f, {3}}, {4.0f, {2, 3}}, {0.0f, {1}}, {10.0f, {5}}, {10.5f, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        MakeCaster(kSpaced, c.distance, "caster" + std::to_string(static_cast<int>(c.distance * 10)));
        ripple->StateEnter();
        const Run run = Attack(20);
        EXPECT_EQ(run.hurtByRing, c.rings);
        Engine::Destroy(enemy->GetGameObject());
        Engine::Destroy(hero->GetGameObject());
        Steps(1);
    }
}

TEST_F(RippleTest, OverlappingRingsShareOneCooldownThatStopsWithTheAttack) {
    // Every second step a ring; each hurts for a second. The hero at 8 stands
    // in rings 4 and 5; ring 4 hurts, ring 5 finds the cooldown running, and
    // once the attack is over the cooldown no longer runs down.
    auto& attack = MakeCaster(R"("fireDamageDuration": 1, "fireDamageCooldown": 0.1)", 8.0f);
    attack.StateEnter();
    const Run run = Attack(128);
    EXPECT_EQ(run.hits, 1);
    EXPECT_EQ(Lost(*hero), CloseAttackTesting::kClawDamage);
    EXPECT_GT(attack.DamageCooldown(), 0.0f);
}

TEST_F(RippleTest, WithoutDelaysARingBurstsEverySecondStep) {
    auto& attack = MakeCaster("", 50.0f);
    attack.StateEnter();
    const Run run = Attack();
    ASSERT_EQ(run.burstSteps.size(), 5u);
    for (std::size_t i = 1; i < run.burstSteps.size(); ++i) EXPECT_EQ(run.burstSteps[i] - run.burstSteps[i - 1], 2);
}

TEST_F(RippleTest, RingsLeftBurningAfterAnEarlyExitStillHurt) {
    auto& attack = MakeCaster(R"("chargingDelay": 0.25, "fireDamageDuration": 1)", 1.0f);
    attack.StateEnter();
    while (attack.RippleIndex() == 0) {
        attack.StateUpdate();
        Steps(1);
    }
    attack.StateExit();
    Steps(2);
    EXPECT_EQ(Lost(*hero), CloseAttackTesting::kClawDamage);
}

TEST_F(RippleTest, AWidthNotAboveZeroIsReadAsTwoLoggedOnce) {
    auto& attack = MakeCaster(R"("width": 0, "numberOfRipples": 2)", 50.0f);
    for (int stay = 0; stay < 2; ++stay) {
        attack.StateEnter();
        const Run run = Attack();
        EXPECT_EQ(run.radii, (std::vector<float>{2, 4}));
        attack.StateExit();
    }
    EXPECT_EQ(CountContaining(Engine::Log::Level::Warning, "is not above 0; rings are 2 wide"), 1u);
}

}  // namespace
}  // namespace RangedKindsTesting
