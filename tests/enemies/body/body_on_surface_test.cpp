// The body of an enemy with a navigation agent in an authored room: every
// move is projected onto the navigation surface, and a push with no surface
// in reach is refused with an error.

#include "../nav_room_fixture.h"
#include "body_test_enemy.h"

#include "enemies/body/rigidbody_mover.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/rigidbody.h"
#include "levels/navigation/nav_mesh_helper.h"

#include <glm/geometric.hpp>

namespace BodyTesting {
namespace {

using Quor::AI::RigidbodyMover;
using State = Quor::GameplayState;

class BodyOnSurface : public NavTesting::NavRoomFixture {
protected:
    void SetUp() override {
        NavRoomFixture::SetUp();
        BuildRoom();
        controller->ChangeState(State::Setup);
        controller->ChangeState(State::LevelConstruction);
        controller->ChangeState(State::PreCombat);
    }
    RigidbodyMover& MakeWalker(glm::vec3 position, int agentTypeId = -1) {
        Engine::GameObject& object = Engine::GameObject::Create("Walker");
        object.SetLayer(8);
        object.GetTransform().SetPosition(position);
        object.AddComponent<TestEnemy>();
        auto& body = object.AddComponent<Engine::Rigidbody>();
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        Engine::Nav::NavAgent& agent = Quor::AI::Pathfinding::NavMeshHelper::InitAgent(object, nullptr);
        if (agentTypeId >= 0) agent.SetAgentTypeId(agentTypeId);
        RigidbodyMover& mover = object.AddComponent<RigidbodyMover>();
        Step();  // the mover finds the agent at start
        return mover;
    }
    void Step() { Frames(1, 0.02); }
};

TEST_F(BodyOnSurface, APushOverAPitEndsOnTheNearestSurfacePointWithinReach) {
    RigidbodyMover& mover = MakeWalker({2, 0.5f, 7});
    const glm::vec3 start = mover.Position();
    // Two units towards -z: the middle of the pit's cell (2, 5), off the surface.
    const glm::vec3 target = start + glm::vec3(0, 0, -2);
    ASSERT_FALSE(Surface().IsOnSurface(target, 1.0f));
    const auto nearest = Surface().SamplePosition(target, 3.0f);
    ASSERT_TRUE(nearest.has_value());
    mover.AddKnockbackForce({0, 0, -2});
    ASSERT_NEAR(glm::length(mover.ForceSum()), 2.0f, 1e-4f);  // nothing on the ray's layers in between
    Step();
    const glm::vec3 end = mover.Position();
    EXPECT_NEAR(glm::distance(end, *nearest), 0.0f, 1e-3f);
    EXPECT_LE(glm::distance(end, target), 3.0f);
    EXPECT_GT(glm::distance(end, target), 0.1f);
}

TEST_F(BodyOnSurface, OrdinaryMovementIsKeptOnTheSurfaceAndClampedToTheRoom) {
    RigidbodyMover& mover = MakeWalker({5, 0.5f, 10});
    mover.AddMovementForce({1, 0, 0});
    Step();
    const glm::vec3 moved = mover.Position();
    EXPECT_NEAR(moved.x, 6.0f, 1e-3f);
    EXPECT_NEAR(moved.z, 10.0f, 1e-3f);
    EXPECT_TRUE(Surface().IsOnSurface(moved, 1.0f));
    // A push far out of the room lands inside it.
    mover.AddMovementForce({0, 0, -100});
    Step();
    EXPECT_GE(mover.Position().z, -0.5f);
    EXPECT_TRUE(Surface().IsOnSurface(mover.Position(), 1.0f));
}

TEST_F(BodyOnSurface, WithoutASurfaceForItsAgentTheEnemyStaysAndTheErrorSaysWhere) {
    RigidbodyMover& mover = MakeWalker({5, 0.5f, 10}, 4242);
    const glm::vec3 start = mover.Position();
    mover.AddMovementForce({1, 0, 0});
    Step();
    EXPECT_EQ(mover.Position(), start);
    EXPECT_EQ(mover.ForceSum(), glm::vec3(0.0f));
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "Cannot find NavMesh in range 2 of Walker."));
}

}  // namespace
}  // namespace BodyTesting
