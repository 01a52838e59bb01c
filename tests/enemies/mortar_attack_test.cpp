// The mortar attack on authored enemies without a room: its shells' count,
// pacing and values, the rising shell and its templates fixed at creation,
// the boss phases, the firing effect across a model swap, muzzles the model
// lacks and an empty shell template.

#include "ranged_kinds_fixture.h"

#include "core/pool_manager.h"
#include "enemies/controllers/mortar_attack_controller.h"
#include "weapons/mortars/mortar.h"

#include <algorithm>
#include <string>
#include <vector>

namespace RangedKindsTesting {
namespace {

using Quor::AI::Controllers::MortarAttackController;
using Mortar = MortarAttackController;

// The text starts with a comma because it is spliced in behind other entries of the enemy's JSON.
// Both muzzles sit at height 1, which the rising shell test adds to its climb: 1 + 100 = 101.
constexpr const char* kMuzzles = R"(, {"name": "M0", "position": [-1, 1, 0]}, {"name": "M1", "position": [1, 1, 0]},
    {"name": "Glow"})";
// Ties the keys to the model's objects. The muzzle keys must match those in kTwoMuzzles, and
// "Glow" is what firingFxTag looks up. MakeMortar leaves this out together with kMuzzles when a
// test wants a model that lacks them.
constexpr const char* kMuzzleRefs = R"(, "visualComponentReference": [{"key": "Muzzle0", "value": {"object": "M0"}},
    {"key": "Muzzle1", "value": {"object": "M1"}}, {"key": "Glow", "value": {"object": "Glow"}}])";
// Order matters: Muzzle0 is index 0, where each attack starts, and its trigger "ShootL" is the one
// that Attack() watches for.
constexpr const char* kTwoMuzzles = R"("muzzleInformation": [{"key": "Muzzle0", "shootAnimationKey": "ShootL"},
    {"key": "Muzzle1", "shootAnimationKey": "ShootR"}])";

// Templates are authored in SetUp, MakeMortar spawns an enemy that names them by path, and
// Attack() drives the controller by hand. MakeMortar must come before Attack(), which dereferences
// the enemy and mortar it stores.
class MortarTest : public RangedKindsFixture {
protected:
    void SetUp() override {
        RangedKindsFixture::SetUp();
        // A shell that falls at once straight onto the hero.
        Write("shells/shell.json", R"({"name": "Shell", "components": [{"type": "Mortar", "fallDelay": 0,
            "targeting": 1, "radiusOfBrakk": 0}]})");
        // Behaves like shell.json; the separate template is what lets the phase test tell a
        // replaced shell from the first one.
        Write("shells/big_shell.json", R"({"name": "BigShell", "components": [{"type": "Mortar", "fallDelay": 0,
            "targeting": 1, "radiusOfBrakk": 0}]})");
        Write("fx/rising.json", R"({"name": "Rising"})");
        Write("fx/rising_two.json", R"({"name": "RisingTwo"})");
        // Without a replace flag the shell stays as it was, so after this phase the tests expect 2
        // shots and still shells/shell.
        Write("phases/first.json", R"({"type": "MortarAttackPhaseChange", "attackTag": "claw",
            "timings": {"numberOfShots": 2, "timePerShot": 0.25}})");
        // Changes the shot count to 3 and swaps both the falling shell and the rising one.
        Write("phases/second.json", R"({"type": "MortarAttackPhaseChange", "attackTag": "claw",
            "timings": {"numberOfShots": 3}, "replaceMortar": true, "mortarPrefab": {"template": "shells/big_shell"},
            "replaceMortarUp": true, "mortarUpPrefab": {"template": "fx/rising_two"}})");
        // The tag differs from the enemy's "claw", so the lookup of a weapon for this phase fails.
        Write("phases/elsewhere.json", R"({"type": "MortarAttackPhaseChange", "attackTag": "cannon"})");
        // The same key "Glow" leads to an object of another name, so a test can tell that the
        // effect was looked up again on the new model.
        Write("models/mortar_two.json", R"({"name": "ModelTwo", "components": [{"type": "Animator"},
            {"type": "VisualComponents", "animator": {"object": "."}, "visualComponentReference": [
            {"key": "Glow", "value": {"object": "GlowTwo"}}]}], "children": [{"name": "GlowTwo"}]})");
    }

    // The extra fields land behind the default mortarPrefab in the same JSON object. A test may
    // therefore repeat that key to override it, as the empty template test does with null. The
    // enemy stands at the origin with the hero 6 ahead.
    Mortar& MakeMortar(const std::string& fields, const std::string& name = "mortar", bool withMuzzles = true) {
        MakeHero({0, 0, 6});
        enemy = &Spawn(name,
                       R"({"type": "MortarAttackController", "attackTag": "claw",
                           "mortarPrefab": {"template": "shells/shell"})" +
                           (fields.empty() ? "" : ", " + fields) + "}",
                       {0, 0, 0}, 1.0f, withMuzzles ? kMuzzles : "", withMuzzles ? kMuzzleRefs : "");
        mortar = enemy->GetGameObject().GetComponent<Mortar>();
        return *mortar;
    }
    // The full set of firing effects: two muzzles, a rising shell and a flash. The comma before
    // the extra fields is added just when there are some, so the JSON stays valid without them.
    static std::string WithRising(const std::string& more = "") {
        return std::string(kTwoMuzzles) + R"(, "mortarUpPrefab": {"template": "fx/rising"},
            "muzzleFlashPrefab": {"template": "fx/flash"})" + (more.empty() ? "" : ", " + more);
    }

    // Copies the pool made of a template (leased or back in the pool).
    static int Live(const std::string& templateName) {
        return static_cast<int>(
            Quor::Utils::PoolManager::Instance().LaneSize(Engine::Content::LoadTemplate(templateName)));
    }
    // Steps the attack to its end; the step of each shell (the mortar's count going up).
    std::vector<int> Attack(int budget = 2000) {
        // The budget keeps a stuck attack from looping for ever: 2000 steps are about 31 s at 64
        // steps a second. Running out is not reported here, so tests that depend on the end check
        // for Finish themselves.
        std::vector<int> shellSteps;
        int firingEntered = -1;
        for (int step = 0; step < budget && mortar->SubStateValue() != Mortar::Finish; ++step) {
            const int before = mortar->ShotsFired();
            mortar->StateUpdate();
            // Noted before the shell check below, so a shell fired in the very update that enters
            // Firing would get offset 0.
            if (mortar->SubStateValue() == Mortar::Firing && firingEntered < 0) firingEntered = step;
            // Read between the update and the engine step, since the animator may use up the
            // trigger when it runs. The flag stays set for the rest of the test.
            if (AnimatorOf(*enemy).IsTriggerSet("ShootL")) sawShootTrigger = true;
            // Compares with Start rather than Firing, so a shell whose update also moves the
            // attack on past Firing still counts.
            if (mortar->SubStateValue() != Mortar::Start && mortar->ShotsFired() > before)
                shellSteps.push_back(step - firingEntered);
            Steps(1);
        }
        return shellSteps;
    }

    // Set by MakeMortar and null until then; a further call points both at the newest enemy.
    Quor::AI::EnemyController* enemy = nullptr;
    Mortar* mortar = nullptr;
    bool sawShootTrigger = false;
};

TEST_F(MortarTest, DefaultsFireSixShellsHalfASecondApartTheFirstHalfASecondIntoFiring) {
    auto& attack = MakeMortar("");
    attack.StateEnter();
    const std::vector<int> steps = Attack();
    ASSERT_EQ(attack.SubStateValue(), Mortar::Finish);
    // The offsets count from the update that entered Firing, so the first shell waits a full
    // interval and the sixth falls at 6 x 32 = 192.
    EXPECT_EQ(steps, (std::vector<int>{32, 64, 96, 128, 160, 192}));  // 0.5 s is 32 steps
    EXPECT_FALSE(attack.GunRaised());
    EXPECT_FALSE(AnimatorOf(*enemy).GetBool("AimUp"));
}

TEST_F(MortarTest, EachShellCarriesTheWeaponsSplashRadiusDamageAndSpeed) {
    struct Case {
        float splashRadius;
        int lostPerShell;
    };
    // A radius of 1.5 costs the hero the claw's damage with each of the two shells; a radius of 0
    // costs nothing, even for a shell that falls straight onto the hero.
    for (const Case c : {Case{1.5f, CloseAttackTesting::kClawDamage}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.splashRadius);
        // Must be set before MakeMortar, since the weapon is tuned while the enemy is being
        // spawned.
        tuneClaw = [&](auto& claw) {
            claw.splashRadius = c.splashRadius;
            claw.speed = 400.0f;  // from 100 up: down in a step
        };
        auto& attack = MakeMortar(R"("tuning": {"numberOfShots": 2})", "shells" + std::to_string(c.lostPerShell));
        auto& hero = *heroObject->GetComponent<Quor::Combat::Combatant>();
        attack.StateEnter();
        Attack();
        // The attack may finish while the last shell is still in the air; these steps let it land
        // before the damage is read.
        Steps(40);
        EXPECT_EQ(Lost(hero), 2 * c.lostPerShell);
        // Enemy and hero both go, with a step for the removal to take effect, so the next case
        // meets just its own pair.
        Engine::Destroy(enemy->GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

TEST_F(MortarTest, TheRisingShellClimbsAHundredInTwoSecondsThenGoesBackToItsLane) {
    auto& attack = MakeMortar(WithRising(R"("tuning": {"numberOfShots": 1})"));
    attack.StateEnter();
    while (attack.ShotsFired() == 0) {
        attack.StateUpdate();
        Steps(1);
    }
    EXPECT_TRUE(sawShootTrigger || AnimatorOf(*enemy).IsTriggerSet("ShootL"));
    // Read after the step that followed the lease, so it can be a step late. The checks at 1.95
    // and 2.05 leave 0.05 s, about three steps, on either side of the two seconds.
    const double leased = Engine::Time::GetTime();
    ASSERT_EQ(Live("fx/rising"), 1);
    ASSERT_EQ(Live("fx/flash"), 1);
    Engine::Transform* muzzle = enemy->GetTransform().Find("M0");  // muzzle 0
    ASSERT_NE(muzzle, nullptr);
    ASSERT_EQ(muzzle->ChildCount(), 2u);  // the rising shell and the flash
    // Relies on the rising shell being parented before the flash. The name is compared by its
    // start, so a suffix on the pooled copy does no harm.
    Engine::GameObject* rising = &muzzle->GetChild(0)->GetGameObject();
    ASSERT_EQ(rising->Name().rfind("Rising", 0), 0u) << rising->Name();
    float highest = 0.0f;
    while (Engine::Time::GetTime() < leased + 1.95) {
        Steps(1);
        ASSERT_TRUE(rising->ActiveInHierarchy()) << Engine::Time::GetTime() - leased;
        highest = std::max(highest, rising->GetTransform().Position().y);
    }
    // An even climb of 50 a second from height 1 would be at 98.5 after 1.95 s.
    EXPECT_GT(highest, 95.0f);
    while (Engine::Time::GetTime() < leased + 2.05) {
        // The height is taken just while the copy is active, as its position means nothing for the
        // climb once it is back in the pool.
        if (rising->ActiveInHierarchy()) highest = std::max(highest, rising->GetTransform().Position().y);
        Steps(1);
    }
    EXPECT_FALSE(rising->ActiveInHierarchy());
    EXPECT_NEAR(highest, 101.0f, 1e-2f);  // 100 above the muzzle
}

TEST_F(MortarTest, EachAttackStartsAtTheFirstMuzzleAndItDoesNotTurnWhileFiring) {
    auto& attack = MakeMortar(std::string(kTwoMuzzles) + R"(, "tuning": {"numberOfShots": 3, "rotationSpeed": 0.5})");
    // Off to the side, so the enemy would have a reason to turn while it fires.
    heroObject->GetTransform().SetPosition({6, 0, 0});
    for (int stay = 0; stay < 2; ++stay) {
        attack.StateEnter();
        EXPECT_EQ(attack.Muzzles().Index(), 0u);
        attack.StateUpdate();  // the start delay of 0 ends at once
        ASSERT_EQ(attack.SubStateValue(), Mortar::Firing);
        // Without this step the turn left over from Start would show up as turning during Firing.
        Steps(1);  // the body takes up the start's last turn
        const glm::vec3 facing = enemy->GetTransform().Forward();
        while (attack.SubStateValue() == Mortar::Firing) {
            attack.StateUpdate();
            Steps(1);
            EXPECT_LT(glm::length(enemy->GetTransform().Forward() - facing), 1e-5f);
        }
        // The index goes 0, 1, 0, 1 over the three shells. The second stay thus begins after an
        // attack that ended on muzzle 1, and the check for 0 shows that entering resets it.
        EXPECT_EQ(attack.Muzzles().Index(), 1u);  // three shells over two muzzles
        Attack();
        attack.StateExit();
    }
}

TEST_F(MortarTest, WithoutARisingShellAtCreationNoneFlashOrTriggerEverPlaysEvenAfterAPhaseSuppliesOne) {
    auto& attack = MakeMortar(std::string(kTwoMuzzles) + R"(, "muzzleFlashPrefab": {"template": "fx/flash"},
        "phases": [{"asset": "phases/second"}])");
    // The phase brings 3 shots and a rising shell, yet the effects stay off. The muzzles do carry
    // animation keys, so the missing trigger comes from the lack of a rising shell at creation.
    attack.AdvancePhase();
    attack.StateEnter();
    Attack();
    EXPECT_EQ(attack.ShotsFired(), 3);
    EXPECT_EQ(Live("fx/rising"), 0);
    EXPECT_EQ(Live("fx/flash"), 0);
    EXPECT_FALSE(sawShootTrigger);
}

TEST_F(MortarTest, PhasesApplyInTurnAndOneTooManyIsLoggedAndChangesNothing) {
    auto& attack = MakeMortar(WithRising(R"("phases": [{"asset": "phases/first"}, {"asset": "phases/second"}])"));
    struct Expected {
        int phaseIndex;
        int numberOfShots;
        const char* shell;
    };
    // The third row repeats the second: with two phases, a third call leaves index, shot count and
    // shell alone and logs one error.
    const Expected after[] = {{1, 2, "shells/shell"}, {2, 3, "shells/big_shell"}, {2, 3, "shells/big_shell"}};
    for (const Expected& e : after) {
        attack.AdvancePhase();
        EXPECT_EQ(attack.PhaseIndex(), e.phaseIndex);
        EXPECT_EQ(attack.Tuning().numberOfShots, e.numberOfShots);
        EXPECT_EQ(attack.MortarPrefab(), Engine::Content::LoadTemplate(e.shell));
    }
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Error, "Phase 2 is out of range of Phases."));
    EXPECT_EQ(CountContaining(Engine::Log::Level::Error, "out of range of Phases"), 1u);
    // The replaced rising shell is the one leased now.
    attack.StateEnter();
    Attack();
    EXPECT_GT(Live("fx/rising_two"), 0);
}

TEST_F(MortarTest, APhaseTagNoWeaponCarriesKeepsTheWeaponAndIsLogged) {
    auto& attack = MakeMortar(R"("phases": [{"asset": "phases/elsewhere"}])");
    Quor::Weapons::Weapon* before = attack.Weapon();
    ASSERT_NE(before, nullptr);
    attack.AdvancePhase();
    EXPECT_EQ(attack.Weapon(), before);
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Error, "Attack with tag cannon cannot be found on: mortar"));
    // The phase still counts as taken although its weapon was not found.
    EXPECT_EQ(attack.PhaseIndex(), 1);
}

TEST_F(MortarTest, AModelSwapShowsTheNewFiringEffectWhileRaisedAndHidesItWhileLowered) {
    auto& attack = MakeMortar(R"("hasFiringFx": true, "firingFxTag": "Glow", "tuning": {"numberOfShots": 1})");
    ASSERT_NE(attack.FiringFx(), nullptr);
    EXPECT_FALSE(attack.FiringFx()->ActiveSelf());
    attack.StateEnter();
    attack.StateUpdate();
    ASSERT_TRUE(attack.GunRaised());
    // The effect follows the gun: hidden after creation, shown once the first update has raised
    // it.
    EXPECT_TRUE(attack.FiringFx()->ActiveSelf());
    auto* visuals = enemy->GetVisualController();
    // FiringFx() is asked again after each swap rather than kept in a variable, because the object
    // of the earlier model is no longer the right one.
    ASSERT_TRUE(visuals->DoSwap(Engine::Content::LoadTemplate("models/mortar_two"), nullptr));
    ASSERT_NE(attack.FiringFx(), nullptr);
    EXPECT_EQ(attack.FiringFx()->Name(), "GlowTwo");
    EXPECT_TRUE(attack.FiringFx()->ActiveSelf());
    Attack();
    EXPECT_FALSE(attack.FiringFx()->ActiveSelf());
    // Swapped once more after the attack has ended, to show that the new copy of the effect is
    // hidden when the gun is down.
    ASSERT_TRUE(visuals->DoSwap(Engine::Content::LoadTemplate("models/mortar_two"), nullptr));
    ASSERT_NE(attack.FiringFx(), nullptr);
    EXPECT_FALSE(attack.FiringFx()->ActiveSelf());
}

TEST_F(MortarTest, MuzzlesTheModelLacksStillFireEveryShellWithoutEffectsLoggedOnce) {
    auto& attack = MakeMortar(WithRising(), "blind", false);
    EXPECT_TRUE(attack.Muzzles().Empty());
    // Two stays, because a message logged per entry would look right after one. The count of 6
    // afterwards, not 12, shows that entering starts the count anew.
    for (int stay = 0; stay < 2; ++stay) {
        attack.StateEnter();
        Attack();
        attack.StateExit();
    }
    EXPECT_EQ(attack.ShotsFired(), 6);
    EXPECT_EQ(Live("fx/rising"), 0);
    EXPECT_EQ(Live("fx/flash"), 0);
    EXPECT_EQ(CountContaining(Engine::Log::Level::Error, "found none of its mortar muzzles"), 1u);
}

TEST_F(MortarTest, AnEmptyShellTemplateIsLoggedOnceAndTheAttackKeepsItsCount) {
    // The null follows the default mortarPrefab in the JSON, and the test relies on the later
    // value winning.
    auto& attack = MakeMortar(R"("mortarPrefab": null)", "empty");
    attack.StateEnter();
    Attack();
    // Shells that cannot be made still count; otherwise the attack would not reach Finish. Six
    // tries give a single error.
    EXPECT_EQ(attack.ShotsFired(), 6);
    EXPECT_EQ(attack.SubStateValue(), Mortar::Finish);
    EXPECT_EQ(CountContaining(Engine::Log::Level::Error, "has no mortarPrefab template"), 1u);
}

}  // namespace
}  // namespace RangedKindsTesting
