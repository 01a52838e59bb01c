// The lunge attack and the lunging mover on authored enemies (steps of
// 1/64 s): the lunge's push falls along its curve and is cut on a blocked
// axis; the hops last their distance over the move speed, clamped to
// [0.5, 3] s, and the mover reports done the update after the last hop.
// Contacts hurt only while the state is current.

#include "close_attack_fixture.h"

#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/lunge_attack_controller.h"
#include "enemies/controllers/lunge_move_controller.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace CloseAttackTesting {
namespace {

using Quor::AI::Controllers::LungeAttackController;
using Quor::AI::Controllers::LungeMoveController;
using LungeState = LungeAttackController::LungeState;
using HopState = LungeMoveController::LungeState;

// The anonymous namespace keeps this constant private to its source file, so the one of the same
// name in the leap tests does not clash with it.
const std::string kHitbox = R"(, {"name": "Hitbox", "position": [0, 0.5, 0], "components": [
    {"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": true}]})";

class Lunges : public CloseAttackFixture {
protected:
    // The tuning is a whole JSON object, so the default "{}" leaves every value at the
    // controller's own default.
    LungeAttackController& MakeLunger(const std::string& tuning = "{}") {
        enemy = &Spawn("lunger" + std::to_string(count++),
                       R"({"type": "LungeAttackController", "attackTag": "claw", "tuning": )" + tuning + "}",
                       {0, 0, 0}, 1.0f, kHitbox);
        return *enemy->GetGameObject().GetComponent<LungeAttackController>();
    }
    // Unlike the lunger's, this argument is a list of fields placed after a comma. It must hold at
    // least one field, such as an empty tuning, or the JSON would not parse.
    LungeMoveController& MakeHopper(const std::string& fields) {
        enemy = &Spawn("hopper" + std::to_string(count++),
                       R"({"type": "LungeMoveController", "bodyMover": {"object": "."}, )" + fields +
                           R"(}, {"type": "Tweener"})",
                       {0, 0, 0}, 1.0f, kHitbox);
        return *enemy->GetGameObject().GetComponent<LungeMoveController>();
    }
    Quor::AI::RigidbodyMover& Body() const { return *enemy->GetGameObject().GetComponent<Quor::AI::RigidbodyMover>(); }
    void Wall(glm::vec3 centre, glm::vec3 size) {
        auto& wall = Engine::GameObject::Create("Wall");
        wall.SetTag("Wall");
        wall.SetLayer(static_cast<int>(Quor::Layer::Wall));
        wall.GetTransform().SetPosition(centre);
        wall.AddComponent<Engine::BoxCollider>().SetSize(size);
    }
    // The callback runs between the update and the world's step, so it reads the push that this
    // update has just put on the body. Reading it after the step would check another moment.
    template <class State>
    void Run(State& state, int steps, const std::function<void(int)>& each = {}) {
        for (int step = 1; step <= steps; ++step) {
            state.StateUpdate();
            if (each) each(step);
            Steps(1);
        }
    }
    Quor::AI::EnemyController* enemy = nullptr;
    int count = 0;
};

TEST_F(Lunges, ThePushFallsLinearlyFromHalfAUnitOverOneSecond) {
    MakeHero({0, 0, 30});
    LungeAttackController& lunge = MakeLunger();
    lunge.StateEnter();
    std::vector<float> pushes;
    int finished = 0;
    // The push of the finishing step is collected too, but only once: the first Finish is recorded
    // after the push is stored, and from then on the condition fails. Index k therefore belongs to
    // step k + 1.
    Run(lunge, 70, [&](int step) {
        if (lunge.State() == LungeState::Lunging || (!finished && lunge.State() == LungeState::Finish))
            pushes.push_back(Body().ForceSum().z);
        if (!finished && lunge.State() == LungeState::Finish) finished = step;
    });
    // The first update sets the lunge up (delay 0); pushes from the second.
    ASSERT_GE(pushes.size(), 64u);
    EXPECT_FLOAT_EQ(pushes[0], 0.0f);
    // The push is 0.5 times the part of the second that is left: about 0.492 at k = 1, 0.25 at k =
    // 32 and 0 at k = 64, which is step 65, where the lunge finishes.
    for (int k = 1; k <= 64; ++k) EXPECT_NEAR(pushes[static_cast<std::size_t>(k)], 0.5f * (1.0f - k / 64.0f), 1e-4f);
    EXPECT_EQ(finished, 65);
    EXPECT_FALSE(AnimatorOf(*enemy).GetBool("LungeAttack"));
}

TEST_F(Lunges, AWallOnOneAxisDropsOnlyThatPartOfThePush) {
    MakeHero({5, 0, 5});  // diagonal: the lunge goes along (1, 0, 1)
    Wall({1.0f, 0.5f, 0.0f}, {0.2f, 2.0f, 10.0f});  // 0.9 along +x, within the 1-unit rays
    LungeAttackController& lunge = MakeLunger();
    lunge.StateEnter();
    Run(lunge, 2, [&](int step) {
        // The first update only sets the lunge up and pushes with 0, so it says nothing about the
        // wall. On the second the push is about 0.49, of which a unit diagonal has about 0.35 on
        // each axis, above the limit of 0.3.
        if (step < 2) return;
        const glm::vec3 push = Body().ForceSum();
        EXPECT_FLOAT_EQ(push.x, 0.0f);
        EXPECT_GT(push.z, 0.3f);
    });
}

TEST_F(Lunges, ALungeOfNoLengthEndsAtOnceWithoutDividingByZero) {
    MakeHero({0, 0, 30});
    LungeAttackController& lunge = MakeLunger(R"({"lungeTime": 0})");
    lunge.StateEnter();
    Run(lunge, 2, [&](int step) {
        if (step == 2) {
            EXPECT_EQ(lunge.State(), LungeState::Finish);
            // Time over a length of 0 would be 0 / 0, which is not a number and would spread into
            // the body's force. The check for a finite value catches that.
            EXPECT_TRUE(std::isfinite(Body().ForceSum().z));
        }
    });
}

TEST_F(Lunges, TouchingTheHeroHurtsOnlyWhileTheLungeIsCurrent) {
    auto& hero = MakeHero({0, 0, 30});
    // Five seconds are far longer than the test runs, so the lunge cannot end by itself and only
    // leaving the state can stop the damage.
    LungeAttackController& lunge = MakeLunger(R"({"lungeTime": 5})");
    lunge.StateEnter();
    Run(lunge, 3);
    MoveHero({0, 0, 0.5f}, *enemy);
    Steps(1);
    EXPECT_EQ(Lost(hero), kClawDamage);
    // The hero has to leave before the second touch. Otherwise no new contact would begin, and the
    // unchanged damage would prove nothing about the state.
    MoveHero({0, 0, 30}, *enemy);
    Steps(1);
    lunge.StateExit();  // stunned mid-lunge: still lunging, "LungeAttack" still set
    EXPECT_EQ(lunge.State(), LungeState::Lunging);
    EXPECT_TRUE(AnimatorOf(*enemy).GetBool("LungeAttack"));
    MoveHero({0, 0, 0.5f}, *enemy);
    Steps(2);
    EXPECT_EQ(Lost(hero), kClawDamage);
}

TEST_F(Lunges, AHopLastsItsDistanceOverTheMoveSpeedClamped) {
    struct Case {
        float distance, duration;
    };
    // At speed 2 the raw times are 5 s, 0.1 s and 1.5 s. The first is cut to 3, the second raised
    // to 0.5, and the third lies within the limits and stays.
    for (const Case c : {Case{10.0f, 3.0f}, Case{0.2f, 0.5f}, Case{3.0f, 1.5f}}) {
        SCOPED_TRACE(c.distance);
        MakeHero({0, 0, c.distance});
        // Move speed 2: the mover's own 1 and one more.
        LungeMoveController& hop = MakeHopper(R"("moveSpeed": 2, "tuning": {"postLungePauseSeconds": 0.1})");
        hop.StateEnter();
        // The pause of 0.1 s is 6.4 steps, so it is over within 7 and the first hop is under way
        // after 8.
        Run(hop, 8);
        ASSERT_EQ(hop.State(), HopState::Lunging);
        EXPECT_NEAR(hop.LastLungeDuration(), c.duration, 1e-4f);
        hop.StateExit();
        Engine::Destroy(enemy->GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

TEST_F(Lunges, TheMoverIsDoneTheUpdateAfterTheLastHopAndHopsOnAfterAPause) {
    MakeHero({0, 0, 0.2f});  // each hop 0.5 s
    LungeMoveController& hop = MakeHopper(R"("tuning": {"lunges": 3, "postLungePauseSeconds": 0.25})");
    hop.StateEnter();
    // Hop ends are seen after the world's step (where the completion runs);
    // the mover's update of the next step reports done.
    std::vector<int> hopsEnded;
    int done = 0, fourthHop = 0, lastCount = 0;
    // The loop is written out because it looks at two moments of each step: the done report and
    // the state between the update and the world's step, the hop count after it. The hop count is
    // followed only until done is reported, so later hops do not add to the list.
    for (int step = 1; step <= 400; ++step) {
        hop.StateUpdate();
        if (!done && hop.ShouldTransitionOut()) done = step;
        if (done && !fourthHop && hop.State() == HopState::Lunging) fourthHop = step;
        Steps(1);
        if (!done && hop.LungeCount() > lastCount) hopsEnded.push_back(step);
        lastCount = hop.LungeCount();
    }
    ASSERT_EQ(hopsEnded.size(), 3u);
    EXPECT_EQ(done, hopsEnded[2] + 1);
    EXPECT_GT(fourthHop, done + 15);  // a fresh pause of 0.25 s first
}

TEST_F(Lunges, AHopTakenOverByAShockwaveEndsWhenThePushReleasesTheBody) {
    MakeHero({0, 0, 10});  // a 3 s hop
    LungeMoveController& hop = MakeHopper(R"("moveSpeed": 2, "tuning": {"lunges": 1, "postLungePauseSeconds": 0.1})");
    hop.StateEnter();
    // The hop would last 192 steps and only 22 are run in all, so it can only have ended through
    // the push. With a single hop asked for, its end also makes the mover done.
    Run(hop, 10);
    ASSERT_EQ(hop.State(), HopState::Lunging);
    Body().AddShockwaveForce({1, 0, 0}, [] {});
    Run(hop, 12);
    EXPECT_TRUE(hop.ShouldTransitionOut());
}

TEST_F(Lunges, AHopperTouchingTheHeroDealsItsCollisionDamageOnlyWhileCurrent) {
    // The hero gets 100 health here, and the same figure goes to Lost as the starting point. The
    // damage of 7 comes from the mover's own tuning, since a hopper has no attack tag.
    auto& hero = MakeHero({0, 0, 10}, 100);
    LungeMoveController& hop = MakeHopper(R"("tuning": {"collisionDamage": 7, "postLungePauseSeconds": 0.1})");
    hop.StateEnter();
    Run(hop, 10);
    ASSERT_EQ(hop.State(), HopState::Lunging);
    MoveHero(enemy->GetTransform().Position(), *enemy);
    Steps(1);
    EXPECT_EQ(Lost(hero, 100), 7);
    MoveHero({0, 0, 10}, *enemy);
    Steps(1);
    hop.StateExit();
    MoveHero(enemy->GetTransform().Position(), *enemy);
    Steps(2);
    EXPECT_EQ(Lost(hero, 100), 7);
}

TEST_F(Lunges, AHopperWithoutTheHeroIsInert) {
    // No hero is made before the hopper, so its set-up fails while it is being created and the
    // error is already in the log.
    LungeMoveController& hop = MakeHopper(R"("tuning": {})");
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Error, "Failed to find the PlayerController"));
    EXPECT_FALSE(hop.IsSetUp());
    EXPECT_FALSE(hop.CanTransitionIn());
}

}  // namespace
}  // namespace CloseAttackTesting
