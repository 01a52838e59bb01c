// The two charges on authored enemies (steps of 1/64 s). The bull-rush
// stops on the hero or on a wall or pit close ahead and within 45 degrees of
// its heading, dazes (or kills) the charger and shakes the world; a glancing
// or far contact lets it go on. The dash-and-strike runs to just short of
// the captured spot with a clamped duration. Attack speed scales tracking,
// preparation and cooldown only.

#include "close_attack_fixture.h"

#include "core/gameplay_events.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/charge_attack_controller.h"
#include "enemies/controllers/impact_charge_attack_controller.h"
#include "engine/anim/animation_clip_list.h"
#include "engine/event/subscription.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"

#include <glm/geometric.hpp>

#include <string>
#include <utility>
#include <vector>

namespace CloseAttackTesting {
namespace {

using Quor::AI::Controllers::ChargeAttackController;
using Quor::AI::Controllers::ImpactChargeAttackController;
using Impact = ImpactChargeAttackController::SubStateValues;
using Charge = ChargeAttackController::SubStateValues;

// A 1 × 1 × 1 trigger around the charger, through which its contacts arrive.
const std::string kHitbox = R"(, {"name": "Hitbox", "position": [0, 0.5, 0], "components": [
    {"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": true}]})";

// Spawns an authored enemy with one of the two charge controllers and drives the attack by hand:
// StateEnter, then Run for a number of steps, then StateExit. A test sets the weapon's range and
// speed before it spawns, and Body and Staggered read the enemy spawned last. World shakes are
// gathered in a log, so an impact can be told from a miss. Tests that loop over cases destroy the
// enemy and the hero before the next case begins at the same spot.
class Charges : public CloseAttackFixture {
protected:
    void SetUp() override {
        CloseAttackFixture::SetUp();
        shakes = Quor::GameplayEvents::OnShakeWorld.Subscribe(
            [this](float duration, float intensity, float) { shakeLog.emplace_back(duration, intensity); });
        // Reads range and speed through this when it is called, not now, so values a test assigns
        // after SetUp still count.
        tuneClaw = [this](auto& claw) {
            claw.range = range;
            claw.speed = speed;
        };
    }
    // The tuning is JSON text pasted into the template, so it must be a whole object. The running
    // count gives each spawn its own template name (rusher0, rusher1), so cases with different
    // tuning do not share one. Unlike the dasher, the rusher gets the trigger child.
    ImpactChargeAttackController& MakeRusher(const std::string& tuning = "{}", float shotRate = 1.0f) {
        enemy = &Spawn("rusher" + std::to_string(count++),
                       R"({"type": "ImpactChargeAttackController", "attackTag": "claw", "bodyMover": {"object": "."},
                           "tuning": )" + tuning + R"(}, {"type": "Tweener"})",
                       {0, 0, 0}, shotRate, kHitbox);
        return *enemy->GetGameObject().GetComponent<ImpactChargeAttackController>();
    }
    // The body text must carry its own trailing comma, because the next field follows it directly.
    ChargeAttackController& MakeDasher(const std::string& tuning = "{}", float shotRate = 1.0f,
                                       const std::string& body = R"("bodyMover": {"object": "."},)") {
        enemy = &Spawn("dasher" + std::to_string(count++),
                       R"({"type": "ChargeAttackController", "attackTag": "claw", )" + body +
                           R"( "combatColliderPrefab": {"template": "attacks/strike"}, "tuning": )" + tuning +
                           R"(}, {"type": "Tweener"})",
                       {0, 0, 0}, shotRate);
        return *enemy->GetGameObject().GetComponent<ChargeAttackController>();
    }
    // A box obstacle; `tag` "Wall" on the wall layer, or untagged on `layer`.
    Engine::Collider& MakeBox(glm::vec3 centre, glm::vec3 size, const char* tag = "Wall",
                              Quor::Layer layer = Quor::Layer::Wall) {
        auto& object = Engine::GameObject::Create("Box");
        object.SetTag(tag);
        object.SetLayer(static_cast<int>(layer));
        object.GetTransform().SetPosition(centre);
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    Quor::AI::RigidbodyMover& Body() const { return *enemy->GetGameObject().GetComponent<Quor::AI::RigidbodyMover>(); }
    // The attack is updated before the world moves and the callback runs last, so at step n it
    // sees the state after n updates and n steps. Steps count from 1, which lets the timing tests
    // use 0 for "not seen yet". 64 steps are one second.
    template <class Attack>
    void Run(Attack& attack, int steps, const std::function<void(int)>& each = {}) {
        for (int step = 1; step <= steps; ++step) {
            attack.StateUpdate();
            Steps(1);
            if (each) each(step);
        }
    }
    bool Staggered() const { return AnimatorOf(*enemy).GetBool("Staggered"); }

    float range = 3.0f;
    float speed = 30.0f;
    Quor::AI::EnemyController* enemy = nullptr;
    int count = 0;
    std::vector<std::pair<float, float>> shakeLog;
    Engine::Subscription shakes;
};

// --- The bull-rush ----------------------------------------------------------

TEST_F(Charges, AnImpactNeedsTheHeroOrAWallOrPitCloseAheadWithinFortyFiveDegrees) {
    struct Case {
        const char* name;
        glm::vec3 centre, size;
        const char* tag;
        Quor::Layer layer;
        bool impact;
    };
    // Seen from the origin, heading along +z, a box centred at z = 1 and 1 deep has its face at
    // 0.5. The glancing wall spans x 0.7 to 0.9 and z 0.2 to 0.4, so even its corner nearest the
    // heading is about 60 degrees off. The last case is as close as the first and differs only in
    // tag and layer.
    const std::vector<Case> cases = {
        {"a wall face 0.5 straight ahead", {0, 0.5f, 1}, {1, 1, 1}, "Wall", Quor::Layer::Wall, true},
        {"a pit 0.5 ahead", {0, 0.5f, 1}, {1, 1, 1}, "Untagged", Quor::Layer::Pit, true},
        {"a wall 1.5 ahead: farther than the body width", {0, 0.5f, 2}, {1, 1, 1}, "Wall", Quor::Layer::Wall, false},
        {"a glancing wall 66 degrees off", {0.8f, 0.5f, 0.3f}, {0.2f, 1, 0.2f}, "Wall", Quor::Layer::Wall, false},
        {"an untagged block", {0, 0.5f, 1}, {1, 1, 1}, "Untagged", Quor::Layer::Default, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeHero({0, 0, 20});
        ImpactChargeAttackController& rush = MakeRusher(R"({"postAttackCooldown": 0.25})");
        rush.StateEnter();
        Run(rush, 2);
        // Placed once charging, so it does not block the path the rush is aimed along.
        Engine::Collider& box = MakeBox(c.centre, c.size, c.tag, c.layer);
        ASSERT_EQ(rush.SubState(), Impact::Charging);
        EXPECT_TRUE(Body().HasKnockbackImmunity());
        // Called directly, so the outcome does not depend on whether the trigger has reported the
        // box yet.
        rush.ImpactCheck(box);
        EXPECT_EQ(rush.SubState(), c.impact ? Impact::Cooldown : Impact::Charging);
        EXPECT_EQ(Staggered(), c.impact);
        EXPECT_EQ(shakeLog.size(), c.impact ? 1u : 0u);
        if (c.impact) {
            EXPECT_EQ(shakeLog[0], std::make_pair(0.1f, 5.0f));
            EXPECT_FALSE(Body().IsUnderTweenControl());
            EXPECT_FALSE(Body().HasKnockbackImmunity());
            // 16 steps of 1/64 s add up to exactly 0.25 s, which the cooldown has to exceed, so
            // the daze still holds here and ends with the 17th update.
            Run(rush, 16);  // the cooldown ends past 0.25 s
            EXPECT_TRUE(Staggered());
            Run(rush, 1);
            EXPECT_FALSE(Staggered());
            EXPECT_EQ(rush.SubState(), Impact::Done);
        }
        rush.StateExit();
        // The log belongs to the fixture and outlives a case; uncleared, the second case would
        // count two shakes.
        shakeLog.clear();
        Engine::Destroy(box.GetGameObject());
        Engine::Destroy(enemy->GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

TEST_F(Charges, ARushAtAWallThreeAheadStopsAtItDazedAndShakes) {
    // 10 units at speed 10 take 1 s, or 64 steps, which is as long as the run below: unstopped,
    // the charger would have had time to get close to the full 10.
    range = 10.0f;
    speed = 10.0f;
    MakeHero({0, 0, 20});
    ImpactChargeAttackController& rush = MakeRusher(R"({"postAttackCooldown": 0.5})");
    rush.StateEnter();
    EXPECT_NEAR(rush.ChargeDuration(), 0.0f, 1e-6f);
    Run(rush, 2);
    ASSERT_EQ(rush.SubState(), Impact::Charging);
    MakeBox({0, 0.5f, 3.5f}, {6, 2, 1});  // its face 3 ahead
    EXPECT_NEAR(rush.ChargeDuration(), 1.0f, 1e-5f);  // 10 at speed 10
    Run(rush, 64);
    EXPECT_EQ(shakeLog.size(), 1u);
    EXPECT_TRUE(rush.SubState() == Impact::Cooldown || rush.SubState() == Impact::Done);
    const float stoppedAt = enemy->GetTransform().Position().z;
    // Stopped at the wall, within a step's travel of its face, not 10 on.
    EXPECT_GT(stoppedAt, 1.5f);
    EXPECT_LT(stoppedAt, 3.5f);
    // No StateUpdate runs in these steps, so movement here would point to a tween left running.
    Steps(10);
    EXPECT_FLOAT_EQ(enemy->GetTransform().Position().z, stoppedAt);  // the dash does not run on
}

TEST_F(Charges, TheHeroTouchedIsHurtByTheWeaponsDamageWithoutADodge) {
    // The health keeps its final blow, from which the base damage and type can be read; the amount
    // lost could not show them.
    auto& hero = MakeHero({0, 0, 1}, 10);  // the hit is its final blow
    ImpactChargeAttackController& rush = MakeRusher();
    rush.StateEnter();
    Run(rush, 2);
    rush.ImpactCheck(*heroObject->GetComponent<Engine::Collider>());
    EXPECT_EQ(Lost(hero, 10), 10);
    ASSERT_TRUE(hero.GetHealth()->FinalBlow().has_value());
    EXPECT_EQ(hero.GetHealth()->FinalBlow()->BaseDamage(), kClawDamage);
    EXPECT_EQ(hero.GetHealth()->FinalBlow()->EffectType(), Quor::Combat::DamageType::PhysicalDamage);
    EXPECT_EQ(rush.SubState(), Impact::Cooldown);
}

TEST_F(Charges, AKamikazeTakesItsOwnMaximumHealthFromTheEnemySource) {
    MakeHero({0, 0, 20});
    ImpactChargeAttackController& rush = MakeRusher(R"({"impactAction": 1})");
    rush.StateEnter();
    Run(rush, 2);
    rush.ImpactCheck(MakeBox({0, 0.5f, 1}, {1, 1, 1}));
    const Quor::Combat::Health& health = *enemy->GetGameObject().GetComponent<Quor::Combat::Health>();
    EXPECT_EQ(health.CurrentHealth(), 0);
    ASSERT_TRUE(health.FinalBlow().has_value());
    EXPECT_EQ(health.FinalBlow()->Source(), Quor::Combat::DamageSource::Enemy);
}

TEST_F(Charges, ABlockedPathAtTheEndOfTrackingCallsTheRushOffWithoutAWindUp) {
    MakeHero({0, 0, 8});
    ImpactChargeAttackController& rush = MakeRusher(R"({"trackTime": 0.1})");
    rush.StateEnter();
    // Unlike the other walls, this one stands before tracking ends. Its face is at 3.5, past the
    // weapon's range of 3 but between the charger and the hero at 8, and that is enough to call
    // the rush off.
    MakeBox({0, 0.5f, 4}, {6, 2, 1});
    Steps(1);
    Engine::Animator& animator = AnimatorOf(*enemy);
    // Six steps are 0.094 s and seven are 0.109 s, so the 0.1 s of tracking ends with the seventh.
    Run(rush, 7);
    EXPECT_EQ(rush.SubState(), Impact::Done);
    EXPECT_TRUE(rush.ShouldTransitionOut());
    EXPECT_FALSE(animator.IsTriggerSet("Attacking"));
}

TEST_F(Charges, ContactsCountOnlyWhileTheRushIsCurrent) {
    MakeHero({0, 0, 20});
    ImpactChargeAttackController& rush = MakeRusher();
    rush.StateEnter();
    Run(rush, 2);
    ASSERT_EQ(rush.SubState(), Impact::Charging);
    rush.StateExit();  // stunned mid-charge
    EXPECT_EQ(rush.SubState(), Impact::Done);
    EXPECT_FALSE(Body().IsUnderTweenControl());
    // Leaving does not clear the charge's knockback immunity.
    EXPECT_TRUE(Body().HasKnockbackImmunity());
    // Spans z 0.35 to 0.85 while the hitbox reaches 0.5 ahead of the charger, so the two overlap
    // when the rush is already Done. A shake would mean that a rush which has been left still
    // reacts.
    MakeBox({0, 0.5f, 0.6f}, {2, 2, 0.5f});  // now touching the hitbox
    Steps(3);
    EXPECT_TRUE(shakeLog.empty());
}

// The first two counts are the steps at which a sub-state is first seen; cooldownSteps is a
// length, from the first step in cooldown to the first step after it.
struct TimingCase {
    const char* name;
    float shotRate;
    int preparingStep, chargingStep, cooldownSteps;
};

// At attack speed 1, 17 steps of tracking and 16 of preparation put the charge at step 33. At
// attack speed 2 each 0.25 s becomes 0.125 s, or 8 steps: tracking passes it at 9, preparation
// reaches it 8 later at 17, and the cooldown takes 9.
TEST_F(Charges, AttackSpeedScalesTrackingPreparationAndCooldownOnly) {
    // 0.25 s each: tracking ends past it (17 steps), preparation at it (16),
    // the cooldown past it (17); the 0.1 s charge is not scaled.
    const std::vector<TimingCase> cases = {{"attack speed 1", 1.0f, 17, 33, 17}, {"attack speed 2", 2.0f, 9, 17, 9}};
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeHero({0, 0, 20});
        ImpactChargeAttackController& rush =
            MakeRusher(R"({"trackTime": 0.25, "prepTime": 0.25, "postAttackCooldown": 0.25})", c.shotRate);
        rush.StateEnter();
        int preparing = 0, charging = 0, cooldown = 0, done = 0;
        Run(rush, 120, [&](int step) {
            if (!preparing && rush.SubState() == Impact::Preparing) preparing = step;
            if (!charging && rush.SubState() == Impact::Charging) charging = step;
            if (!cooldown && rush.SubState() == Impact::Cooldown) cooldown = step;
            if (!done && rush.SubState() == Impact::Done) done = step;
        });
        EXPECT_EQ(preparing, c.preparingStep);
        EXPECT_EQ(charging, c.chargingStep);
        EXPECT_NEAR(rush.ChargeDuration(), 0.1f, 1e-6f);  // range 3 at speed 30
        EXPECT_EQ(done - cooldown, c.cooldownSteps);
        rush.StateExit();
        Engine::Destroy(enemy->GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

TEST_F(Charges, AttackInSpeedMultiplierIsOneOverPrepTimeAndClipLength) {
    struct Case {
        float prepTime, length, multiplier;
    };
    // The divisor is the product of the two: 0.5 × 2 = 1 gives 1, and 0.25 × 0.5 = 0.125 gives 8.
    // In the last two cases the product is zero, and the multiplier falls back to 1.
    for (const Case c : {Case{0.5f, 2.0f, 1.0f}, Case{0.25f, 0.5f, 8.0f}, Case{0.0f, 2.0f, 1.0f},
                         Case{0.5f, 0.0f, 1.0f}}) {
        SCOPED_TRACE(c.length);
        MakeHero({0, 0, 20});
        ImpactChargeAttackController& rush =
            MakeRusher(R"({"attackInClip": "WindUp", "prepTime": )" + std::to_string(c.prepTime) + "}");
        Engine::Animator& animator = AnimatorOf(*enemy);
        // Added before StateEnter, because the multiplier is already set when StateEnter returns
        // and depends on the clip's length.
        auto& clips = animator.GetGameObject().AddComponent<Engine::AnimationClipList>();
        clips.AddClip({"WindUp", c.length});
        rush.StateEnter();
        EXPECT_FLOAT_EQ(animator.GetFloat("AttackInSpeedMultiplier"), c.multiplier);
        rush.StateExit();
        Engine::Destroy(enemy->GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

// --- The dash and strike ----------------------------------------------------

TEST_F(Charges, TheDashEndsShortOfTheCapturedSpotWithAClampedDuration) {
    struct Case {
        const char* name;
        float heroDistance, effectDistance, range, speed;
        float dash, duration;
    };
    // The dash is the hero's distance less the effect distance, at most the range; its duration is
    // dash over speed, held between 0.1 and 3 s. So 1 − 1.5 = −0.5 goes backwards in the shortest
    // time, 0.05 / 1 is raised to 0.1, 10 / 2 = 5 is lowered to 3, and 10 cut to a range of 4
    // takes 4 / 8 = 0.5. Speed 0 gives the longest duration.
    const std::vector<Case> cases = {
        {"1 away with an effect distance of 1.5: backs off", 1.0f, 1.5f, 3.0f, 30.0f, -0.5f, 0.1f},
        {"0.05 at speed 1: the shortest", 0.05f, 0.0f, 3.0f, 1.0f, 0.05f, 0.1f},
        {"10 at speed 2: the longest", 10.0f, 0.0f, 20.0f, 2.0f, 10.0f, 3.0f},
        {"beyond the weapon range", 10.0f, 0.0f, 4.0f, 8.0f, 4.0f, 0.5f},
        {"a weapon without speed", 2.0f, 0.0f, 3.0f, 0.0f, 2.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        range = c.range;
        speed = c.speed;
        MakeHero({0, 0, c.heroDistance});
        ChargeAttackController& dash =
            MakeDasher(R"({"attackEffectDistance": )" + std::to_string(c.effectDistance) + "}");
        dash.StateEnter();
        Run(dash, 2);
        ASSERT_EQ(dash.SubState(), Charge::Charge);
        EXPECT_NEAR(dash.ChargeDistance(), c.dash, 1e-4f);
        EXPECT_NEAR(dash.ChargeDuration(), c.duration, 1e-5f);
        // The dash ends where it should, then the strike follows.
        Run(dash, static_cast<int>(c.duration * 64.0f) + 3);
        EXPECT_NEAR(enemy->GetTransform().Position().z, c.dash, 1e-3f);
        EXPECT_NE(dash.SubState(), Charge::Charge);
        dash.StateExit();
        Engine::Destroy(enemy->GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

TEST_F(Charges, TheStrikeCopiesTheColliderAheadAfterItsDelayThenCoolsDown) {
    MakeHero({0, 0, 2});
    ChargeAttackController& dash =
        MakeDasher(R"({"attackEffectDistance": 1, "combatColliderSpawnTime": 0.25, "postAttackCooldown": 0.25})");
    dash.StateEnter();
    int attacking = 0, struck = 0, finished = 0;
    Run(dash, 80, [&](int step) {
        if (!attacking && dash.SubState() == Charge::Attacking) attacking = step;
        if (!struck && Engine::GameObject::Find("Strike(Clone)")) struck = step;
        if (!finished && dash.ShouldTransitionOut()) finished = step;
    });
    ASSERT_GT(attacking, 0);
    // The strike comes on reaching 0.25 s (16 steps), while the cooldown, counted from the strike,
    // has to pass 0.25 s (17 steps).
    EXPECT_EQ(struck - attacking, 16);
    EXPECT_EQ(finished - struck, 17);
    const Engine::GameObject* strike = Engine::GameObject::Find("Strike(Clone)");
    ASSERT_NE(strike, nullptr);
    // 1 ahead of the dash's end (1 short of the hero), half a unit up.
    EXPECT_NEAR(strike->GetTransform().Position().z, 2.0f, 1e-3f);
    EXPECT_NEAR(strike->GetTransform().Position().y, 0.5f, 1e-3f);
}

TEST_F(Charges, ADashStoppedByAShockwaveStillStrikes) {
    range = 10.0f;
    speed = 5.0f;
    MakeHero({0, 0, 8});
    ChargeAttackController& dash = MakeDasher();
    dash.StateEnter();
    Run(dash, 10);
    ASSERT_EQ(dash.SubState(), Charge::Charge);
    // The push stops the dash's tween, whose completion then never comes, so the attack has to go
    // on without it. One unit is pushed in 0.1 s, under 7 steps, and 20 steps leave room for what
    // follows.
    Body().AddShockwaveForce({1, 0, 0}, [] {});
    Run(dash, 20);
    EXPECT_NE(dash.SubState(), Charge::Charge);
    EXPECT_TRUE(Engine::GameObject::Find("Strike(Clone)") != nullptr || dash.SubState() == Charge::Finished);
}

// The dash's preparation has to pass its time, where the rush's only has to reach it: 17 + 17 = 34
// here against 17 + 16 = 33 there. At attack speed 2 that is 9 + 9 = 18.
TEST_F(Charges, DashSpeedTwoHalvesTrackingPreparationAndCooldown) {
    const std::vector<TimingCase> cases = {{"attack speed 1", 1.0f, 17, 34, 17}, {"attack speed 2", 2.0f, 9, 18, 9}};
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeHero({0, 0, 2});
        ChargeAttackController& dash =
            MakeDasher(R"({"trackTime": 0.25, "prepTime": 0.25, "postAttackCooldown": 0.25})", c.shotRate);
        dash.StateEnter();
        int preparing = 0, charging = 0, cooldown = 0, done = 0;
        Run(dash, 120, [&](int step) {
            if (!preparing && dash.SubState() == Charge::Preparing) preparing = step;
            if (!charging && dash.SubState() == Charge::Charge) charging = step;
            if (!cooldown && dash.SubState() == Charge::Cooldown) cooldown = step;
            if (!done && dash.SubState() == Charge::Finished) done = step;
        });
        EXPECT_EQ(preparing, c.preparingStep);
        EXPECT_EQ(charging, c.chargingStep);
        EXPECT_EQ(done - cooldown, c.cooldownSteps);
        dash.StateExit();
        Engine::Destroy(enemy->GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

TEST_F(Charges, SetUpFaultsLeaveTheChargesInert) {
    MakeHero({0, 0, 2});
    // Without its body reference the controller reports the error during the spawn, before any
    // StateEnter. It then refuses entry and asks to leave, so an enemy cannot get stuck in a
    // charge that has nothing to move.
    ChargeAttackController& bodiless = MakeDasher("{}", 1.0f, "");
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Error, "No RigidbodyMover found on "));
    EXPECT_FALSE(bodiless.IsSetUp());
    EXPECT_FALSE(bodiless.CanTransitionIn());
    EXPECT_TRUE(bodiless.ShouldTransitionOut());
}

}  // namespace
}  // namespace CloseAttackTesting
