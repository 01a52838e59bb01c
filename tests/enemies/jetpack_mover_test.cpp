// The jetpack mover on authored enemies without a room (no tiles: it takes
// off and lands where it stood): the stretches' lengths, the height, the
// parts shown and hidden, the agent and flying flag, the missing parts'
// log lines, a take-off taken over by a push, and no move speed.

#include "close_attack_fixture.h"

#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/jetpack_move_controller.h"
#include "engine/nav/nav_agent.h"

#include <map>
#include <string>

namespace CloseAttackTesting {
namespace {

using Quor::AI::Controllers::JetpackMoveController;
using Values = JetpackMoveController::SubStateValues;

// Spawns an enemy from JSON fragments and drives its jetpack mover by hand. MakeJetpacker stores
// the enemy and the mover in the fixture, and Fly then pairs each StateUpdate with one engine step
// until the mover reaches Finish, counting the steps by sub-state. MakeJetpacker therefore has to
// run first, and StateEnter has to start the flight before Fly is called.
constexpr const char* kParts = R"(, {"name": "Pack"}, {"name": "Flame"})";
// These references name the objects that kParts creates, so the two strings are passed together or
// left out together. Both begin with a comma because they are appended to JSON that already has
// entries before them.
constexpr const char* kPartRefs = R"(, "visualComponentReference": [{"key": "Jetpack", "value": {"object": "Pack"}},
    {"key": "JetpackBoost", "value": {"object": "Flame"}}])";

class Jetpack : public CloseAttackFixture {
protected:
    // The extra fields go into the mover's own JSON object after moveSpeed. The separating comma
    // is added here, so callers write them without a leading one, and an empty string adds
    // nothing.
    JetpackMoveController& MakeJetpacker(const std::string& fields, const std::string& name = "jetpacker",
                                         bool withParts = true, float moveSpeed = 5.0f) {
        MakeHero({0, 0, 10});
        enemy = &Spawn(name,
                       R"({"type": "JetpackMoveController", "moveSpeed": )" + std::to_string(moveSpeed) + (fields.empty() ? "" : ", " + fields) +
                           R"(}, {"type": "Tweener"}, {"type": "NavAgent"})",
                       {0, 0, 0}, 1.0f, withParts ? kParts : "", withParts ? kPartRefs : "");
        jetpacker = enemy->GetGameObject().GetComponent<JetpackMoveController>();
        return *jetpacker;
    }
    // Runs the flight to its end; the steps spent in each sub-state.
    std::map<Values, int> Fly(int budget = 1000) {
        std::map<Values, int> steps;
        // The budget keeps a stuck flight from looping forever: 1000 steps are over 15 s, while
        // the default flight takes about 5 × 64 = 320. Fly returns quietly when it runs out, so
        // callers check for Finish themselves.
        for (int step = 0; step < budget && jetpacker->SubState() != Values::Finish; ++step) {
            // Counted before the update, so the step that leaves a sub-state still belongs to it.
            ++steps[jetpacker->SubState()];
            jetpacker->StateUpdate();
            Steps(1);
            // Overwritten on each step of PostTakeoff, so the last height of that stretch is the
            // one that remains.
            if (jetpacker->SubState() == Values::PostTakeoff) heightAfterTakeoff = enemy->GetTransform().Position().y;
        }
        return steps;
    }

    Quor::AI::EnemyController* enemy = nullptr;
    JetpackMoveController* jetpacker = nullptr;
    float heightAfterTakeoff = 0.0f;
};

TEST_F(Jetpack, WithoutAFarTileItRisesToTwoAndLandsInPlaceInTheDefaultTimes) {
    auto& mover = MakeJetpacker("");
    mover.StateEnter();
    EXPECT_EQ(mover.JetpackLocation(), glm::vec3(0.0f));
    const std::map<Values, int> steps = Fly();
    ASSERT_EQ(mover.SubState(), Values::Finish);
    // A second is 64 steps; a tween completes within a step of its end.
    for (const Values stretch : {Values::Takeoff, Values::PostTakeoff, Values::PostFly, Values::Landing, Values::Cooldown})
        EXPECT_NEAR(steps.at(stretch), 64, 1) << static_cast<int>(stretch);
    // The map's at() throws for a sub-state that was never counted, so this also requires the
    // mover to pass through Fly, even with no distance to cover.
    EXPECT_LE(steps.at(Values::Fly), 2);
    EXPECT_FLOAT_EQ(mover.FlightDuration(), 0.0f);
    EXPECT_NEAR(heightAfterTakeoff, 2.0f, 1e-3f);
    EXPECT_NEAR(glm::length(enemy->GetTransform().Position()), 0.0f, 1e-3f);
    EXPECT_TRUE(mover.ShouldTransitionOut());
}

TEST_F(Jetpack, ThePartsShowForTheFlightAndTheBoostAndFlyingStayOn) {
    // At 64 steps a second, 0.0625 s makes the take-off 4 steps long.
    auto& mover = MakeJetpacker(R"("tuning": {"takeoffTime": 0.0625})");
    ASSERT_NE(mover.Jetpack(), nullptr);
    ASSERT_NE(mover.JetpackBoost(), nullptr);
    EXPECT_FALSE(mover.Jetpack()->ActiveSelf());
    EXPECT_FALSE(mover.JetpackBoost()->ActiveSelf());
    mover.StateEnter();
    auto* agent = enemy->GetGameObject().GetComponent<Engine::Nav::NavAgent>();
    EXPECT_FALSE(agent->Enabled());
    mover.StateUpdate();  // Start (delay 0) moves on to the take-off
    ASSERT_EQ(mover.SubState(), Values::Takeoff);
    EXPECT_TRUE(mover.Jetpack()->ActiveSelf());
    EXPECT_TRUE(mover.JetpackBoost()->ActiveSelf());
    EXPECT_TRUE(AnimatorOf(*enemy).GetBool("Fly"));
    Fly();
    mover.StateExit();
    // Leaving the state hides the pack and clears the animator's flag, but the boost, the disabled
    // agent and the flying flag stay as the flight left them. Whatever runs next finds them that
    // way.
    EXPECT_FALSE(mover.Jetpack()->ActiveSelf());
    EXPECT_TRUE(mover.JetpackBoost()->ActiveSelf());
    EXPECT_FALSE(agent->Enabled());
    EXPECT_TRUE(enemy->GetGameObject().GetComponent<Quor::AI::RigidbodyMover>()->CanFly());
    EXPECT_FALSE(AnimatorOf(*enemy).GetBool("Fly"));
}

// (The model's own lookup logs its error as well.)
TEST_F(Jetpack, MissingPartsAreLoggedAsPlainLines) {
    MakeJetpacker("", "bare", false);
    // Checked before StateEnter, so the lines have to be logged while the enemy is being set up.
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Info, "No reference with tag Jetpack found on Model"));
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Info, "No reference with tag JetpackBoost found on Model"));
    // It still flies.
    jetpacker->StateEnter();
    Fly();
    EXPECT_EQ(jetpacker->SubState(), Values::Finish);
}

TEST_F(Jetpack, ATakeoffTakenOverByAPushGoesOnOnceTheBodyIsReleased) {
    auto& mover = MakeJetpacker("");
    mover.StateEnter();
    // Ten steps are well short of the 64 a take-off lasts, so the push arrives while the body is
    // still rising.
    for (int step = 0; step < 10; ++step) {
        mover.StateUpdate();
        Steps(1);
    }
    ASSERT_EQ(mover.SubState(), Values::Takeoff);
    enemy->GetGameObject().GetComponent<Quor::AI::RigidbodyMover>()->AddShockwaveForce({1, 0, 0}, [] {});
    // The larger budget leaves room for the time the push holds the body on top of the normal
    // flight.
    Fly(2000);
    EXPECT_EQ(mover.SubState(), Values::Finish);
}

TEST_F(Jetpack, WithoutMoveSpeedTheFlightStaysPutInNoTimeLoggedOnce) {
    auto& mover = MakeJetpacker("", "stalled", true, -5.0f);
    std::size_t warnings = 0;
    for (int stay = 0; stay < 2; ++stay) {
        mover.StateEnter();
        Fly();
        EXPECT_EQ(mover.SubState(), Values::Finish);
        EXPECT_FLOAT_EQ(mover.FlightDuration(), 0.0f);
        mover.StateExit();
        // The count is taken after the first stay and compared after the second, so other warnings
        // from the setup do not matter. Only a repeat during the second stay would raise it.
        if (stay == 0) warnings = sink->Count(Engine::Log::Level::Warning);
    }
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Warning, "is not above 0"));
    EXPECT_EQ(sink->Count(Engine::Log::Level::Warning), warnings);  // once
}

}  // namespace
}  // namespace CloseAttackTesting
