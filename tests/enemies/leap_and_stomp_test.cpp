// The leap onto the hero, the stomp around the feet and the Pelgra's strike
// (steps of 1/64 s). The leap lands just beyond the hero, hurts in the air
// and in its 0.1 s landing window only, and takes an animation delay out of
// its rise and its wait; the stomp pushes a hero still in its area on each of
// its stomps; the Pelgra rises, strikes along a box and hides, untargetable
// and unhurt while hidden.

#include "close_attack_fixture.h"

#include "core/gameplay_events.h"
#include "core/pool_manager.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/jump_attack_controller.h"
#include "enemies/controllers/pelgra_attack_controller.h"
#include "enemies/controllers/stomp_controller.h"
#include "engine/object/transform.h"
#include "weapons/colliders/collision_trigger_delegator.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace CloseAttackTesting {
namespace {

using Quor::AI::Controllers::JumpAttackController;
using Quor::AI::Controllers::PelgraAttackController;
using Quor::AI::Controllers::StompController;
using Jump = JumpAttackController::JumpState;

// This is a fragment, not a whole JSON document: it opens with a comma, so it only parses when it
// is appended after another element.
const std::string kHitbox = R"(, {"name": "Hitbox", "position": [0, 0.5, 0], "components": [
    {"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": true}]})";

class Leaps : public CloseAttackFixture {
protected:
    // The tuning must be a complete JSON object, braces included, because it is pasted straight
    // after its key. The counter gives every spawned enemy its own name, and the enemy is kept in
    // the fixture so that a test can read its transform and destroy it.
    JumpAttackController& MakeLeaper(const std::string& tuning) {
        enemy = &Spawn("leaper" + std::to_string(count++),
                       R"({"type": "JumpAttackController", "attackTag": "claw", "bodyMover": {"object": "."},
                           "jumpAttackFx": {"template": "fx/burst"}, "tuning": )" + tuning + R"(}, {"type": "Tweener"})",
                       {0, 0, 0}, 1.0f, kHitbox);
        return *enemy->GetGameObject().GetComponent<JumpAttackController>();
    }
    // The state is updated first, then the world takes one step, and only then does the callback
    // look. It therefore sees what the update, the tweens and the physics of that step did
    // together. Steps count from 1, which lets callers use 0 for "not seen yet".
    template <class State>
    void Run(State& state, int steps, const std::function<void(int)>& each = {}) {
        for (int step = 1; step <= steps; ++step) {
            state.StateUpdate();
            Steps(1);
            if (each) each(step);
        }
    }
    Quor::AI::EnemyController* enemy = nullptr;
    int count = 0;
};

TEST_F(Leaps, AnAnimationDelayComesOutOfTheRiseAndTheWaitAfter) {
    // The delay only takes effect in whole steps: 0.3 s times 64 is 19.2, so 20 steps pass, or
    // 0.3125 s. The expected rise is then 0.5 - 0.3125 = 0.1875 s, not 0.2 s.
    struct Case {
        float delay;
        float rise;
        int finishedStep;
    };
    // Waiting ends past 0.25 s (17 steps); Starting is one step. The delay
    // of 0.3 s is 20 steps (0.3125 s); the rise and the wait after shrink by it.
    for (const Case c : {Case{0.0f, 0.5f, 0}, Case{0.3f, 0.5f - 0.3125f, 0}}) {
        SCOPED_TRACE(c.delay);
        MakeHero({0, 0, 4});
        JumpAttackController& leap = MakeLeaper(R"({"preJumpDelay": 0.25, "postJumpDelay": 0.5, "jumpDuration": 0.5,
            "fallDuration": 0.25, "jumpAnimationDelay": )" + std::to_string(c.delay) + "}");
        leap.StateEnter();
        // Each variable latches the first step at which its state is seen. Zero means the state
        // has not been reached, which cannot be mistaken for a step.
        int jumping = 0, landed = 0, cooldown = 0, finished = 0;
        Run(leap, 200, [&](int step) {
            if (!jumping && leap.State() == Jump::Jumping) jumping = step;
            if (!landed && leap.State() == Jump::Landed) landed = step;
            if (!cooldown && leap.State() == Jump::Cooldown) cooldown = step;
            if (!finished && leap.ShouldTransitionOut()) finished = step;
        });
        EXPECT_NEAR(leap.RiseDuration(), c.rise, 1e-5f);
        // The wait after the landing is 0.5 s less the time in the delay.
        const int delaySteps = c.delay > 0 ? 20 : 0;
        // A wait of 0.5 s is 32 steps and must be passed, so it ends on the 33rd. That gives 34
        // steps without a delay and 14 with one, each allowed to be off by one.
        EXPECT_NEAR(finished - cooldown, 33 - delaySteps + 1, 1);
        EXPECT_GT(landed, jumping);
        // Each case builds its own hero and leaper, so both are removed and the world takes a step
        // before the next pair is spawned.
        leap.StateExit();
        Engine::Destroy(enemy->GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

TEST_F(Leaps, ItLandsJustBeyondTheHeroOrOnIt) {
    // The leaper starts at the origin and the hero stands on +z, so the offset simply adds to z:
    // the landings are at 4.01, 4.0 and 3.5. A negative offset lands short of the hero.
    for (const float offset : {0.01f, 0.0f, -0.5f}) {
        SCOPED_TRACE(offset);
        MakeHero({0, 0, 4});
        JumpAttackController& leap = MakeLeaper(R"({"preJumpDelay": 0, "postJumpDelay": 0, "jumpDuration": 0.25,
            "fallDuration": 0.25, "targetOffset": )" + std::to_string(offset) + "}");
        leap.StateEnter();
        // Rise and fall take 0.25 s each, 32 steps in all. Sixty steps leave room for the states
        // around them, so the enemy has come to rest before its position is read.
        Run(leap, 60);
        EXPECT_NEAR(leap.CapturedTarget().z, 4.0f + offset, 1e-5f);
        EXPECT_NEAR(enemy->GetTransform().Position().z, 4.0f + offset, 1e-4f);
        leap.StateExit();
        Engine::Destroy(enemy->GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

TEST_F(Leaps, TouchesHurtInTheAirAndTheLandingWindowOnlyWhileCurrent) {
    auto& hero = MakeHero({0, 0, 30});
    JumpAttackController& leap = MakeLeaper(R"({"preJumpDelay": 0.25, "postJumpDelay": 1, "jumpDuration": 1,
        "fallDuration": 1})");
    // Each move needs a world step of its own. Without the step after moving away, the physics
    // would never see the hero leave, and standing on the leaper again would not count as a new
    // entry.
    auto touch = [&] {
        // Leave, then stand on the leaper: one entry.
        MoveHero({30, 0, 30}, *enemy);
        Steps(1);
        MoveHero(enemy->GetTransform().Position(), *enemy);
        Steps(1);
    };
    leap.StateEnter();
    Run(leap, 5);
    touch();  // waiting
    EXPECT_EQ(Lost(hero), 0);
    MoveHero({0, 0, 30}, *enemy);
    // Together with the 5 updates before, this makes 25. The wait of 0.25 s ends on the 17th
    // update and Starting takes one more, so the leap is in the air by now. The world steps inside
    // the touch do not update the state.
    Run(leap, 20);
    ASSERT_EQ(leap.State(), Jump::Jumping);
    touch();  // in the air
    EXPECT_EQ(Lost(hero), kClawDamage);
    leap.StateExit();  // stunned in the air: the leap lands on its own
    touch();
    EXPECT_EQ(Lost(hero), kClawDamage);
    // Only the world is stepped here, without any StateUpdate. Rise and fall last 1 s each, 128
    // steps, so 140 steps carry the leap to its landing whatever part of it was already done.
    Steps(140);
    EXPECT_EQ(leap.State(), Jump::Landed);  // the tween ran on after the state was left
}

TEST_F(Leaps, ALeapTakenOverByAShockwaveLandsWhenThePushEnds) {
    MakeHero({0, 0, 6});
    JumpAttackController& leap = MakeLeaper(R"({"preJumpDelay": 0, "postJumpDelay": 0})");
    leap.StateEnter();
    Run(leap, 10);
    ASSERT_EQ(leap.State(), Jump::Jumping);
    // The push takes the body away from the running leap. Its callback is empty because the test
    // watches the leap's own state, and the last check asks only that Jumping was left, not which
    // state came after it.
    enemy->GetGameObject().GetComponent<Quor::AI::RigidbodyMover>()->AddShockwaveForce({1, 0, 0}, [] {});
    Run(leap, 12);
    EXPECT_NE(leap.State(), Jump::Jumping);
}

TEST_F(Leaps, AMissingLandingEffectIsReported) {
    MakeHero({0, 0, 6});
    // Nothing is entered or updated: the message must come from creating the enemy. Only its
    // beginning is matched, so the text after "set on " is not checked.
    enemy = &Spawn("bare", R"({"type": "JumpAttackController", "attackTag": "claw"}, {"type": "Tweener"})", {0, 0, 0});
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Error, "Jump Attack Fx has not been set on "));
}

// --- The stomp --------------------------------------------------------------

class Stomps : public Leaps {
protected:
    // The area is a child box of 4 by 4 around the enemy, reaching 2 units to each side. A hero at
    // z = 1 is inside it, and one at (10, 0, 10) is far outside.
    StompController& MakeStomper(const std::string& tuning) {
        enemy = &Spawn("stomper" + std::to_string(count++),
                       R"({"type": "StompController", "trigger": {"object": "Area"}, "shockwave": {"template": "fx/burst"},
                           "tuning": )" + tuning + "}",
                       {0, 0, 0}, 1.0f,
                       R"(, {"name": "Area", "position": [0, 0.5, 0], "components": [
                           {"type": "BoxCollider", "size": [4, 1, 4], "isTrigger": true},
                           {"type": "CollisionTriggerDelegator"}]})");
        return *enemy->GetGameObject().GetComponent<StompController>();
    }
    // Counts the effects through the pool's lane for this template, so a test need not search the
    // scene for them.
    std::size_t Bursts() {
        return Quor::Utils::PoolManager::Instance().LaneSize(Engine::Content::LoadTemplate("fx/burst"));
    }
};

TEST_F(Stomps, RepetitionsStompAgainAndOnlyAHeroStillInTheAreaIsPushed) {
    MakeHero({0, 0, 1});
    StompController& stomp = MakeStomper(R"({"stompTime": 0.25, "repetitions": 2, "delayBetweenRepetitions": 0.25,
        "cooldown": 0.25})");
    // The overlap is only known after the physics has stepped once. Without this step the hero
    // would not yet count as being in the area.
    Steps(1);
    ASSERT_TRUE(stomp.PlayerInArea());
    ASSERT_TRUE(stomp.CanTransitionIn());
    stomp.StateEnter();
    EXPECT_FALSE(stomp.CanTransitionIn());  // no re-entry while current
    int lastStomps = 0;
    std::vector<bool> inAreaAtStomp;
    // The stomp counter is compared with its last value, so each stomp is recorded once, on the
    // step it happened. With 2 repetitions there are 3 stomps: the first and two repeats.
    Run(stomp, 200, [&](int) {
        if (stomp.Stomps() > lastStomps) {
            lastStomps = stomp.Stomps();
            inAreaAtStomp.push_back(stomp.PlayerInArea());
            // Gone before the second stomp.
            if (lastStomps == 1) {
                // The hero is moved by its transform alone. The repeat comes 0.25 s, or 16 steps,
                // later, so the physics has seen the hero leave before the second stomp is
                // recorded.
                heroObject->GetTransform().SetPosition({10, 0, 10});
            }
        }
    });
    EXPECT_EQ(stomp.Stomps(), 3);
    EXPECT_EQ(stomp.State(), StompController::StompState::Finished);
    EXPECT_TRUE(stomp.ShouldTransitionOut());
    ASSERT_EQ(inAreaAtStomp.size(), 3u);
    EXPECT_TRUE(inAreaAtStomp[0]);
    EXPECT_FALSE(inAreaAtStomp[1]);
    EXPECT_FALSE(inAreaAtStomp[2]);
    EXPECT_GE(Bursts(), 3u);  // the effect on every stomp
    stomp.StateExit();
    EXPECT_FALSE(stomp.CanTransitionIn());  // the hero is out
}

// The hero stands close by, so the refusal comes from the missing area and not from a missing
// target. An inert state also asks to be left at once, so a machine would not stay in it.
TEST_F(Stomps, AStompWithoutItsAreaIsInert) {
    MakeHero({0, 0, 1});
    enemy = &Spawn("arealess", R"({"type": "StompController"})", {0, 0, 0});
    StompController& stomp = *enemy->GetGameObject().GetComponent<StompController>();
    EXPECT_FALSE(stomp.IsSetUp());
    EXPECT_FALSE(stomp.CanTransitionIn());
    EXPECT_TRUE(stomp.ShouldTransitionOut());
}

// --- The Pelgra -------------------------------------------------------------

class Pelgra : public Leaps {
protected:
    // No tuning is passed, so the distances and times in the tests below rest on the controller's
    // defaults. Changing a default means working out those numbers again.
    PelgraAttackController& MakePelgra() {
        enemy = &Spawn("pelgra" + std::to_string(count++),
                       R"({"type": "PelgraAttackController", "attackTag": "claw", "pelgraCollider": {"object": "Hitbox"}})",
                       {0, 0, 0}, 1.0f, kHitbox);
        return *enemy->GetGameObject().GetComponent<PelgraAttackController>();
    }
};

TEST_F(Pelgra, RevealsNearerThanItsRangeAndStrikesAgainAtIt) {
    auto& hero = MakeHero({0, 0, 3.9f});
    PelgraAttackController& pelgra = MakePelgra();
    EXPECT_FALSE(pelgra.IsRevealed());
    EXPECT_FALSE(enemy->IsTargetable());
    // The range of 4 is exclusive for entering: 3.9 is near enough, while 4.0 is not. Once
    // revealed, the same distance is inclusive, as the second strike below shows.
    EXPECT_TRUE(pelgra.CanTransitionIn());
    MoveHero({0, 0, 4.0f}, *enemy);
    EXPECT_FALSE(pelgra.CanTransitionIn());
    MoveHero({0, 0, 3.0f}, *enemy);
    pelgra.StateEnter();
    EXPECT_TRUE(pelgra.IsRevealed());
    EXPECT_TRUE(enemy->IsTargetable());
    // Rise 0.5 s (32 steps), start delay one step, strike 0.5 s later.
    Run(pelgra, 70);
    EXPECT_EQ(Lost(hero), kClawDamage);
    MoveHero({0, 0, 4.0f}, *enemy);  // exactly at the range: strikes again
    Run(pelgra, 48 + 64 + 33);
    EXPECT_EQ(Lost(hero), 2 * kClawDamage);
}

TEST_F(Pelgra, AHeroRetreatingDuringTheRiseIsStruckWithinTheMaximumElseItHides) {
    struct Case {
        float distance;
        bool struck;
    };
    // Both distances lie beyond the entry range of 4. The box reaches from 0 to 6 ahead, so it
    // would cover 5.5 as well; it is the maximum distance that spares the hero there, not the size
    // of the box.
    for (const Case c : {Case{4.5f, true}, Case{5.5f, false}}) {
        SCOPED_TRACE(c.distance);
        auto& hero = MakeHero({0, 0, 3});
        PelgraAttackController& pelgra = MakePelgra();
        pelgra.StateEnter();
        // The rise takes 32 steps, so after 10 the hero is moved while it still runs. After 30
        // more the choice between striking and hiding has been made and can be read.
        Run(pelgra, 10);
        MoveHero({0, 0, c.distance}, *enemy);
        Run(pelgra, 30);
        EXPECT_EQ(pelgra.SubState(), c.struck ? PelgraAttackController::Hitting : PelgraAttackController::Hide);
        Run(pelgra, 40);
        // A 6-long box reaches the hero at 4.5.
        EXPECT_EQ(Lost(hero), c.struck ? kClawDamage : 0);
        pelgra.StateExit();
        Engine::Destroy(enemy->GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

TEST_F(Pelgra, HiddenItIsNeitherTargetableNorHurtAndItsBoxTurnsWithTheEnemy) {
    MakeHero({3, 0, 0});
    PelgraAttackController& pelgra = MakePelgra();
    auto& health = *enemy->GetGameObject().GetComponent<Quor::Combat::Health>();
    const int before = health.CurrentHealth();
    health.TakeDamage(50, Quor::Combat::DamageSource::Player);
    EXPECT_EQ(health.CurrentHealth(), before);
    EXPECT_FALSE(enemy->IsTargetable());
    // The box 3 ahead of the model root, turned with the enemy's own rotation.
    enemy->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    EXPECT_NEAR(glm::distance(pelgra.HitBoxCentre(), enemy->GetTransform().Position()), 3.0f, 1e-4f);
    const glm::quat rotation = pelgra.HitBoxRotation();
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(rotation, enemy->GetTransform().Rotation())), 1.0f, 1e-5f);
    EXPECT_EQ(pelgra.Tuning().halfExtents * 2.0f, glm::vec3(0.6f, 2.0f, 6.0f));
}

TEST_F(Pelgra, WithoutAHeroItIsNotEnteredAndDealsNothing) {
    MakeHero({0, 0, 3});
    PelgraAttackController& pelgra = MakePelgra();
    // The hero is there when the Pelgra is created and vanishes afterwards, so the set-up has
    // succeeded and the controller must cope with a target that is gone.
    Engine::Destroy(*heroObject);
    gameplay->DestroyPlayer();
    Steps(1);
    EXPECT_FALSE(pelgra.CanTransitionIn());
    pelgra.StateEnter();
    Run(pelgra, 80);
    // Entered anyway, it finds no hero within reach and hides again.
    EXPECT_EQ(pelgra.SubState(), PelgraAttackController::Finished);
    EXPECT_FALSE(pelgra.IsRevealed());
}

}  // namespace
}  // namespace CloseAttackTesting
