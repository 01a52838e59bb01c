// The wandering and aimless movers on authored enemies without a room: the
// wanderer's goal count (the range raised to its minimum, an exact count
// ending the stay) and the aimless mover's bounces off blocking colliders,
// with the path length kept per step and flyers turning at outer walls only.

#include "close_attack_fixture.h"

#include "core/layer.h"
#include "enemies/controllers/aimless_move_controller.h"
#include "enemies/controllers/wandering_move_controller.h"
#include "engine/physics/physics.h"
#include "engine/random/random.h"

#include <cmath>

namespace CloseAttackTesting {
namespace {

using Quor::AI::Controllers::AimlessMoveController;
using Quor::AI::Controllers::WanderingMoveController;

// The tests call the wanderer's state methods directly and run no world steps between them, so
// with radius 0 one StateUpdate is one goal reached.
class Wandering : public CloseAttackFixture {
protected:
    // Each template needs its own name: loaded templates are cached.
    WanderingMoveController& MakeWanderer(const std::string& fields, const std::string& name = "wanderer") {
        MakeHero({0, 0, 30});
        // The fields follow a comma in the JSON, so they must not be empty. The enemy stands off
        // the origin, so a goal wrongly placed there would differ from its own spot.
        auto& enemy = Spawn(name, R"({"type": "WanderingMoveController", )" + fields + "}", {1, 0, 1});
        return *enemy.GetGameObject().GetComponent<WanderingMoveController>();
    }
    // Enters and updates until done (or the step budget runs out); the steps taken.
    static int StepsToDone(WanderingMoveController& wanderer, int budget = 20) {
        wanderer.StateEnter();
        int steps = 0;
        // The budget ends the loop for a wanderer that is never done; the result is then the
        // budget itself, 20 by default, which matches no expected count. One already done on entry
        // gives 0.
        while (!wanderer.IsDoneWandering() && steps < budget) {
            wanderer.StateUpdate();
            ++steps;
        }
        return steps;
    }
};

// Radius 0: every goal is the spot the enemy stands on, reached at once.
TEST_F(Wandering, AMaximumBelowTheMinimumIsRaisedAndEveryStayHasThatManyGoals) {
    auto& wanderer = MakeWanderer(R"("tuning": {"movementType": 0, "minWanderings": 2, "maxWanderings": 1,
                                      "wanderRadius": 0})");
    // With the maximum raised, the range is 2 to 2, so no draw can change the count. Each stay has
    // to count from zero again: 1 after the first update, 2 after the second, then the loop stops.
    for (int stay = 0; stay < 3; ++stay) {
        EXPECT_EQ(StepsToDone(wanderer), 2) << stay;
        EXPECT_EQ(wanderer.Tuning().maxWanderings, 2);
        EXPECT_EQ(wanderer.TotalWanderCount(), 2);
        EXPECT_TRUE(wanderer.ShouldTransitionOut());
        wanderer.StateExit();
    }
}

TEST_F(Wandering, TheDrawnCountIncludesBothEnds) {
    auto& wanderer = MakeWanderer(R"("tuning": {"movementType": 0, "wanderRadius": 0})");
    for (const int drawn : {1, 3}) {
        // Scripted before StepsToDone, which runs the stay that uses the draw. The tuning names
        // neither limit, so 1 and 3 rest on the default range.
        Engine::Random::Script({static_cast<double>(drawn)});
        EXPECT_EQ(StepsToDone(wanderer), drawn);
        EXPECT_EQ(wanderer.TotalWanderCount(), drawn);
        wanderer.StateExit();
    }
}

TEST_F(Wandering, KeptPastItsCountItWandersOnAndStaysDone) {
    auto& wanderer = MakeWanderer(R"("tuning": {"movementType": 0, "minWanderings": 1, "maxWanderings": 1,
                                      "wanderRadius": 0})");
    EXPECT_EQ(StepsToDone(wanderer), 1);
    wanderer.StateUpdate();
    wanderer.StateUpdate();
    // The count runs on to 3 against a total of 1, so being done has to mean at or past the total;
    // a test for equality would turn false again on the second goal.
    EXPECT_EQ(wanderer.CurrentWanderCount(), 3);
    EXPECT_TRUE(wanderer.ShouldTransitionOut());
    // A new stay starts over.
    wanderer.StateExit();
    wanderer.StateEnter();
    EXPECT_FALSE(wanderer.ShouldTransitionOut());
}

TEST_F(Wandering, BothMovementTypesMakeAMoverAndAnUnknownOneIsNeverEntered) {
    for (const int type : {0, 1})
        EXPECT_NE(MakeWanderer(R"("tuning": {"movementType": )" + std::to_string(type) + "}",
                               "wanderer" + std::to_string(type))
                      .Mover(),
                  nullptr);
    auto& broken = MakeWanderer(R"("tuning": {"movementType": 7})", "broken");
    EXPECT_EQ(broken.Mover(), nullptr);
    // Refusing entry and asking to leave go together: an enemy with no mover is not held in a
    // state that cannot move it.
    EXPECT_FALSE(broken.CanTransitionIn());
    EXPECT_TRUE(broken.ShouldTransitionOut());
}

class Aimless : public CloseAttackFixture {
protected:
    AimlessMoveController& MakeAimless(const std::string& fields, float moveSpeed = 1.0f) {
        MakeHero({0, 0, 30});
        // One fixed name is enough while a test makes a single aimless enemy; a second one with
        // other fields would need its own, as templates are cached. Empty fields also drop the
        // comma, which would otherwise break the JSON.
        auto& enemy = Spawn("aimless",
                            R"({"type": "AimlessMoveController", "moveSpeed": )" + std::to_string(moveSpeed) +
                                (fields.empty() ? "" : ", " + fields) + "}",
                            {0, 0, 0});
        return *enemy.GetGameObject().GetComponent<AimlessMoveController>();
    }
    // A static box on the layer.
    void Block(glm::vec3 centre, glm::vec3 size, Quor::Layer layer) {
        auto& wall = Engine::GameObject::Create("Block");
        wall.SetLayer(static_cast<int>(layer));
        wall.GetTransform().SetPosition(centre);
        wall.AddComponent<Engine::BoxCollider>().SetSize(size);
        // No world step runs between placing the box and the mover's first look for obstacles, so
        // the new pose is handed to physics here.
        Engine::Physics::SyncTransforms();
    }
};

TEST_F(Aimless, ACornerReflectsTwiceAndKeepsThePathLength) {
    auto& aimless = MakeAimless("");
    // Faces at x = 1.5 and z = 2.
    Block({2, 0.5f, 0}, {1, 2, 10}, Quor::Layer::Wall);
    Block({0, 0.5f, 2.5f}, {10, 2, 1}, Quor::Layer::Wall);
    Engine::Random::Script({1, 1});
    aimless.StateEnter();
    const float d = 3.0f;
    const glm::vec3 heading = glm::normalize(glm::vec3(1, 0, 1));
    const auto next = aimless.GetNextPosition({0, 0.5f, 0}, heading, d);
    // Unfolded, the path runs d along the diagonal; each wall folds it back.
    const float unfolded = d / std::sqrt(2.0f);
    // The unfolded end is 3 / sqrt(2) = 2.121 on both axes. Mirrored at x = 1.5 it becomes 3 -
    // 2.121 = 0.879, and at z = 2 it becomes 4 - 2.121 = 1.879. Both bounces fall within one call,
    // and the path turns at the faces themselves, with no allowance for a body radius.
    EXPECT_NEAR(next.position.x, 3.0f - unfolded, 1e-3f);
    EXPECT_NEAR(next.position.z, 4.0f - unfolded, 1e-3f);
    EXPECT_NEAR(next.forward.x, -heading.x, 1e-4f);
    EXPECT_NEAR(next.forward.z, -heading.z, 1e-4f);
}

struct BlockingCase {
    // Becomes part of the gtest name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* fields;
    Quor::Layer layer;
    bool bounces;
};

class AimlessBlocking : public Aimless, public ::testing::WithParamInterface<BlockingCase> {};

TEST_P(AimlessBlocking, StepsMoveStraightAtHeightZeroAndBounceOnlyOffBlockingLayers) {
    const BlockingCase& row = GetParam();
    auto& aimless = MakeAimless(row.fields, 64.0f);  // one unit per step
    auto& transform = aimless.GetTransform();
    transform.SetPosition({0, 0.3f, 0});
    Block({3, 0.5f, 0}, {1, 2, 10}, row.layer);  // face at x = 2.5
    // The two draws are the heading's x and z, so this one points straight at the box.
    Engine::Random::Script({1, 0});
    aimless.StateEnter();
    aimless.StateUpdate();
    EXPECT_NEAR(transform.Position().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(transform.Position().y, 0.0f);
    aimless.StateUpdate();
    aimless.StateUpdate();  // 3 units: through x 2.5 unless it bounces
    // Two steps reach x = 2. The third has 0.5 to go to the face and 0.5 left to come back, which
    // ends at 2 again, against 3 when it passes through. Standing still would also give 2, so the
    // forward below is what proves the turn.
    EXPECT_NEAR(transform.Position().x, row.bounces ? 2.0f : 3.0f, 1e-3f);
    EXPECT_NEAR(transform.Forward().x, row.bounces ? -1.0f : 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, AimlessBlocking,
    ::testing::Values(BlockingCase{"GroundedWall", "", Quor::Layer::Wall, true},
                      BlockingCase{"GroundedPit", "", Quor::Layer::Pit, true},
                      BlockingCase{"GroundedOuterWall", "", Quor::Layer::OuterWall, true},
                      BlockingCase{"FlyerWall", R"("movementType": 1)", Quor::Layer::Wall, false},
                      BlockingCase{"FlyerPit", R"("movementType": 1)", Quor::Layer::Pit, false},
                      BlockingCase{"FlyerOuterWall", R"("movementType": 1)", Quor::Layer::OuterWall, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Aimless, AZeroHeadingKeepsTheForwardAndItNeverAsksToBeLeftFarFromTheHero) {
    auto& aimless = MakeAimless("");
    const glm::vec3 before = aimless.GetTransform().Forward();
    Engine::Random::Script({0, 0});
    aimless.StateEnter();
    // A zero vector has no direction, and normalising it would give NaN, so the old forward has to
    // stay.
    EXPECT_NEAR(glm::distance(aimless.GetTransform().Forward(), before), 0.0f, 1e-5f);
    EXPECT_FALSE(std::isnan(aimless.GetTransform().Forward().x));
    aimless.StateUpdate();
    EXPECT_FALSE(aimless.ShouldTransitionOut());
}

}  // namespace
}  // namespace CloseAttackTesting
