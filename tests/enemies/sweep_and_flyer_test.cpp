// The sweep shot and the strafing flyer on authored enemies without a room:
// the sweep's lockout, its animation-driven shots (a clip the "Sweep"
// trigger starts, events with muzzle ids) in any state, its two set-up
// errors; the flyer's speed, its firing cone, its stop distance and a
// missing muzzle.

#include "ranged_kinds_fixture.h"

#include "enemies/controllers/flying_attack_controller.h"
#include "enemies/controllers/sweep_shot_attack_controller.h"
#include "presentation/visual/animation_event_projectile.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace RangedKindsTesting {
namespace {

using Quor::AI::Controllers::FlyingAttackController;
using Quor::AI::Controllers::SweepShotAttackController;
using SweepState = SweepShotAttackController::AttackState;

// A model whose animator has a base layer, playing the "Sweep" clip when the
// trigger is set, its three events firing muzzle 0 at 0.2, 0.4 and 0.6 s.
std::string SweepModel(const std::string& name, const std::string& attack, bool withRelay = true,
                       bool withKey = true) {
    // The muzzle object "Gun" is a child at height 1, and the key entry is what lets the
    // controller look up the relay on "Model". Leaving the key out while the relay stays in place
    // gives one of the two set-up errors tested below.
    std::string text = CloseAttackTesting::EnemyTemplate(
        name, attack, R"(, {"name": "Gun", "position": [0, 1, 1]})",
        withKey ? R"(, "visualComponentReference": [{"key": "AnimationEventProjectile", "value": {"object": "Model"}}])"
                : "");
    // This must match the opening of the model's component list in EnemyTemplate's output
    // character for character. If it is not found, find returns npos and the replace below throws
    // std::out_of_range.
    const std::string plain = R"([{"type": "Animator"}, )";
    // The replacement reopens the same JSON array and ends in a comma and a space, as `plain`
    // does, so whatever followed the plain animator continues the list. The optional relay entry
    // has to keep that ending too.
    std::string model = R"([{"type": "Animator", "layers": [{"name": "Base", "defaultWeight": 1, "defaultState": "Idle"}]},
        {"type": "AnimationEventPlayer", "clips": [{"state": "Sweep", "length": 0.8, "loop": false, "onTrigger": "Sweep",
          "events": [{"time": 0.2, "function": "FireProjectile", "intParameter": 0},
                     {"time": 0.4, "function": "FireProjectile", "intParameter": 0},
                     {"time": 0.6, "function": "FireProjectile", "intParameter": 0}]}]}, )";
    // Id 0 here is the id the three clip events carry as intParameter; the two must stay equal for
    // a shot to find the gun.
    if (withRelay)
        model += R"({"type": "AnimationEventProjectile", "projectileInformation": [{"id": 0, "muzzle": {"object": "Gun"}}]}, )";
    text.replace(text.find(plain), plain.size(), model);
    return text;
}

class SweepTest : public RangedKindsFixture {
protected:
    // `fields` is raw JSON pasted into the controller object; the comma is added only when it is
    // not empty. The name serves as both file name and template name. Call this before Run, which
    // uses the `enemy` and `sweeper` pointers set here.
    SweepShotAttackController& MakeSweeper(const std::string& fields, const std::string& name = "sweeper",
                                           bool withRelay = true, bool withKey = true) {
        MakeHero({0, 0, 2});
        Write("enemies/" + name + ".json",
              SweepModel(name,
                         R"({"type": "SweepShotAttackController", "attackTag": "claw",
                             "projectile": {"template": "shots/missile"}, "muzzleFlashPrefab": {"template": "fx/flash"})" +
                             (fields.empty() ? "" : ", " + fields) + "}",
                         withRelay, withKey));
        enemy = &SpawnWritten(name, {0, 0, 0});
        sweeper = enemy->GetGameObject().GetComponent<SweepShotAttackController>();
        return *sweeper;
    }
    // Steps the attack, turning the gun by `degreesPerStep` of yaw each step.
    void Run(int steps, float degreesPerStep = 0.0f) {
        Engine::Transform* gun = enemy->GetTransform().Find("Gun");
        for (int step = 0; step < steps; ++step) {
            sweeper->StateUpdate();
            // The turn is multiplied on the left, so it is about the fixed y axis and not the
            // gun's own. It comes before the physics step, so an event fired within that step sees
            // the gun already turned.
            if (gun) gun->SetRotation(glm::angleAxis(glm::radians(degreesPerStep), glm::vec3(0, 1, 0)) * gun->Rotation());
            Steps(1);
        }
    }

    Quor::AI::EnemyController* enemy = nullptr;
    SweepShotAttackController* sweeper = nullptr;
};

TEST_F(SweepTest, ALockoutRefusesTheAttackForItsTimeWithTheHeroInRange) {
    // A step is 1/64 s, so the 0.5 s of firing take 32 steps and the 40 below are enough to reach
    // Finish.
    auto& attack = MakeSweeper(R"("tuning": {"lockoutTime": 2, "firingTime": 0.5})");
    ASSERT_TRUE(attack.CanTransitionIn());
    attack.StateEnter();
    Run(40);
    ASSERT_EQ(attack.State(), SweepState::Finish);
    attack.StateExit();
    EXPECT_FALSE(attack.CanTransitionIn());
    // Counted from StateEnter, 40 + 120 steps would be 2.5 s and the lockout would be over, so the
    // refusal below also shows that the wait does not start at entry.
    Steps(120);  // 1.875 s of the 2
    EXPECT_FALSE(attack.CanTransitionIn());
    // 130 steps since the exit are 2.03 s, just past the lockout.
    Steps(10);
    EXPECT_TRUE(attack.CanTransitionIn());
    // Out of range it stays refused.
    MoveHero({0, 0, 5}, *enemy);
    EXPECT_FALSE(attack.CanTransitionIn());
}

TEST_F(SweepTest, ThreeEventsFromOneTurningMuzzleFireAlongThreeGroundDirections) {
    // The events at 0.2, 0.4 and 0.6 s fall near steps 13, 26 and 39. At one degree per step the
    // shots therefore differ by about 12.8 degrees, and the first and last by 25.6, which the
    // tolerance of 2 below allows for. The run of 70 steps outlasts the 1 s firing time.
    auto& attack = MakeSweeper(R"("tuning": {"firingTime": 1})");
    attack.StateEnter();
    Run(70, 1.0f);
    const std::vector<Quor::Combat::Projectile*> shots = LiveShots();
    ASSERT_EQ(shots.size(), 3u);
    std::set<int> yaws;
    for (const Quor::Combat::Projectile* shot : shots) {
        const glm::vec3 forward = shot->GetTransform().Forward();
        EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
        EXPECT_NEAR(shot->GetTransform().Position().y, 0.5f, 1e-4f);  // the combat height, not the gun's 1
        // Yaw is measured from +z and rounded to whole degrees, so the set drops shots that share
        // a direction. The subtraction below works as long as the yaws do not straddle 180
        // degrees, where atan2 changes sign.
        yaws.insert(static_cast<int>(std::lround(glm::degrees(std::atan2(forward.x, forward.z)))));
    }
    EXPECT_EQ(yaws.size(), 3u);  // about 13 degrees apart
    EXPECT_NEAR(static_cast<float>(*yaws.rbegin() - *yaws.begin()), 26.0f, 2.0f);
}

TEST_F(SweepTest, AnEventFiresInAnyStateAndAnUnknownIdFiresNothing) {
    auto& attack = MakeSweeper("");
    auto* relay = enemy->GetTransform().Find("Model")->GetGameObject().GetComponent<Quor::Animation::AnimationEventProjectile>();
    ASSERT_NE(relay, nullptr);
    // Finish is also the state before the first StateEnter, so the shot below does not depend on
    // an attack being under way.
    ASSERT_EQ(attack.State(), SweepState::Finish);  // never entered
    relay->FireProjectile(0);
    EXPECT_EQ(LiveShots().size(), 1u);
    relay->FireProjectile(7);
    EXPECT_EQ(LiveShots().size(), 1u);
}

TEST_F(SweepTest, AMissingRelayIsLoggedEitherWayAndNothingFires) {
    struct Case {
        const char* name;
        bool withRelay;
        bool withKey;
        const char* error;
    };
    // The first case has the component but no key leading to it; the second has the key, but the
    // object it names lacks the component. Their messages differ, so an error left in the sink by
    // the first case cannot satisfy the second.
    const Case cases[] = {
        {"nokey", true, false, "No object with key AnimationEventProjectile found on Model."},
        {"norelay", false, true, "No component of type AnimationEventProjectile found on Model."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& attack = MakeSweeper(R"("tuning": {"firingTime": 1})", c.name, c.withRelay, c.withKey);
        // The error is expected as soon as the enemy has been made, before any attack is entered.
        EXPECT_TRUE(sink->Contains(Engine::Log::Level::Error, c.error));
        attack.StateEnter();
        Run(70);
        EXPECT_TRUE(LiveShots().empty());
        // Each case makes its own hero and enemy, so both are destroyed and a step is run before
        // the next pair is made.
        Engine::Destroy(enemy->GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

using AnimationEventProjectileTest = RangedKindsFixture;

TEST_F(AnimationEventProjectileTest, ARepeatedIdKeepsTheFirstEntryAndIsLogged) {
    auto& object = Engine::GameObject::Create("Relay");
    auto& first = Engine::GameObject::Create("First");
    auto& second = Engine::GameObject::Create("Second");
    auto& relay = object.AddComponent<Quor::Animation::AnimationEventProjectile>();
    // Id 1 comes twice with different muzzles, so the name heard later tells which entry was kept.
    // Id 2 shares a muzzle with the dropped entry, which is no repeat: the error count stays at
    // one.
    relay.SetProjectileInformation({{1, &first}, {1, &second}, {2, &second}});
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Error, "ID: 1 has already been used."));
    EXPECT_EQ(CountContaining(Engine::Log::Level::Error, "has already been used"), 1u);
    std::vector<std::string> heard;
    // The handler holds `heard` by reference. The subscription is declared after the vector and so
    // is destroyed before it.
    Engine::Subscription listening = relay.FireProjectileEvent.Subscribe(
        [&](const Quor::Animation::ProjectileInformation& information) { heard.push_back(information.muzzle->Name()); });
    relay.OnAnimationEvent("FireProjectile", 1);
    relay.OnAnimationEvent("FireProjectile", 3);   // unknown
    relay.OnAnimationEvent("PlayAudio", 2);        // another event's name
    relay.FireProjectile(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"First", "Second"}));
    Engine::Destroy(object);
    Engine::Destroy(first);
    Engine::Destroy(second);
}

class FlyerTest : public RangedKindsFixture {
protected:
    // The hero's position is given relative to a flyer at the origin facing +z, so the tests can
    // read bearings straight from it. Without a muzzle, both the "Mouth" object and the reference
    // to it are left out.
    FlyingAttackController& MakeFlyer(const std::string& fields, glm::vec3 hero, const std::string& name = "flyer",
                                      bool withMuzzle = true) {
        MakeHero(hero);
        enemy = &Spawn(name,
                       R"({"type": "FlyingAttackController", "attackTag": "claw",
                           "projectilePrefab": {"template": "shots/missile"})" +
                           (fields.empty() ? "" : ", " + fields) + "}",
                       {0, 0, 0}, 1.0f, withMuzzle ? R"(, {"name": "Mouth", "position": [0, 1.5, 0.5]})" : "",
                       withMuzzle ? R"(, "visualComponentReference": [{"key": "Muzzle", "value": {"object": "Mouth"}}])"
                                  : "");
        flyer = enemy->GetGameObject().GetComponent<FlyingAttackController>();
        // Facing +z, whichever way the spawn turned it.
        enemy->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
        Steps(1);
        return *flyer;
    }
    // The speed after each step, and the steps at which a shot left.
    std::vector<float> Run(int steps, std::vector<int>* shotSteps = nullptr) {
        std::vector<float> speeds;
        for (int step = 0; step < steps; ++step) {
            // Comparing the count around StateUpdate ties a shot to the update that fired it.
            // Indices start at zero: entry n of either result belongs to update n + 1, and the
            // speed is read before the physics step.
            const int before = flyer->ShotsFired();
            flyer->StateUpdate();
            if (shotSteps && flyer->ShotsFired() > before) shotSteps->push_back(step);
            speeds.push_back(flyer->CurrentSpeed());
            Steps(1);
        }
        return speeds;
    }

    Quor::AI::EnemyController* enemy = nullptr;
    FlyingAttackController* flyer = nullptr;
};

TEST_F(FlyerTest, FromRestItReachesFourInPointEightSecondsAndEachShotTakesTwoOff) {
    // The hero is dead ahead and far away, and a rotation speed of 0 keeps the heading, so neither
    // the cone nor the stop distance interferes.
    auto& attack = MakeFlyer(R"("tuning": {"rotationSpeed": 0})", {0, 0, 100});
    attack.StateEnter();
    std::vector<int> shotSteps;
    const std::vector<float> speeds = Run(70, &shotSteps);
    // 0.8 s is 51.2 steps: below 4 after 51, at 4 after 52.
    EXPECT_LT(speeds[50], 4.0f);
    // Speed grows by 5/64 a step: 51 steps give 3.98, and the 52nd would give 4.06 but is held at
    // 4.
    EXPECT_FLOAT_EQ(speeds[51], 4.0f);
    ASSERT_EQ(shotSteps, (std::vector<int>{63}));  // one weapon interval of 1 s
    // Update 64 completes the 1 s interval. The shot takes 2 off the full speed and the same
    // update still adds its 5/64, leaving about 2.08.
    EXPECT_NEAR(speeds[63], 4.0f - 2.0f + 5.0f / 64.0f, 1e-4f);
    const std::vector<Quor::Combat::Projectile*> shots = LiveShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots.front()->Target(), &heroObject->GetTransform());  // it homes
    EXPECT_NEAR(shots.front()->GetTransform().Position().y, 0.5f, 1e-4f);
    EXPECT_NEAR(shots.front()->GetTransform().Position().z, 0.5f, 1e-2f);  // below its muzzle
}

TEST_F(FlyerTest, TheShotWaitsForTheHeroInsideTheCone) {
    struct Case {
        const char* name;
        float degreesOff;
        float rotationSpeed;
        bool fires;
    };
    // The first two cases bracket the cone's edge at 15 degrees to either side, without turning.
    const Case cases[] = {
        {"inside", 14.0f, 0.0f, true},
        {"outside", 16.0f, 0.0f, false},
        {"turned", 16.0f, 0.01f, true},  // fires once it has turned a degree (1.75 s)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float off = glm::radians(c.degreesOff);
        auto& attack = MakeFlyer(R"("tuning": {"rotationSpeed": )" + std::to_string(c.rotationSpeed) + "}",
                                 {100 * std::sin(off), 0, 100 * std::cos(off)}, c.name);
        attack.StateEnter();
        std::vector<int> shotSteps;
        // 200 steps are over 3 s, three weapon intervals, so a missing shot means the cone held it
        // back.
        Run(200, &shotSteps);
        EXPECT_EQ(!shotSteps.empty(), c.fires);
        if (c.rotationSpeed > 0.0f) {
            ASSERT_FALSE(shotSteps.empty());
            // One degree is 0.01745 rad, which at 0.01 rad/s takes 1.745 s, or about 112 steps.
            // The interval alone would have given index 63.
            EXPECT_NEAR(shotSteps.front(), 112, 2);  // held past its interval until inside
        }
        Engine::Destroy(enemy->GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

TEST_F(FlyerTest, ItEndsAtTheStopDistanceExactly) {
    // No tuning is given, so this pins the default stop distance: 4 itself already ends the
    // attack, and 4.01 does not.
    auto& attack = MakeFlyer("", {0, 0, 4});
    attack.StateEnter();
    EXPECT_TRUE(attack.ShouldTransitionOut());
    MoveHero({0, 0, 4.01f}, *enemy);
    EXPECT_FALSE(attack.ShouldTransitionOut());
}

TEST_F(FlyerTest, WithoutItsMuzzleItFiresFromItsOwnSpotAtCombatHeightLoggedEachAttack) {
    auto& attack = MakeFlyer(R"("tuning": {"rotationSpeed": 0, "accel": 0})", {0, 0, 100}, "bare", false);
    // Each stay of 70 steps holds one 64-step weapon interval, hence one shot per stay and two in
    // all. Entering twice shows that the error is logged again with the second attack.
    for (int stay = 0; stay < 2; ++stay) {
        attack.StateEnter();
        Run(70);
        attack.StateExit();
    }
    EXPECT_EQ(CountContaining(Engine::Log::Level::Error, "Muzzle could not be found with tag Muzzle."), 2u);
    const std::vector<Quor::Combat::Projectile*> shots = LiveShots();
    ASSERT_EQ(shots.size(), 2u);
    for (const Quor::Combat::Projectile* shot : shots) {
        EXPECT_NEAR(shot->GetTransform().Position().y, 0.5f, 1e-4f);
        // Without "Mouth" the shot starts at the flyer's own z of 0, where the muzzle would have
        // put it at 0.5.
        EXPECT_NEAR(shot->GetTransform().Position().z, 0.0f, 1e-2f);
    }
}

}  // namespace
}  // namespace RangedKindsTesting
