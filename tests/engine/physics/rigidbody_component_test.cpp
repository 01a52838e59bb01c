// Rigidbody components: the physics step runs in the frame loop, dynamic
// bodies write their pose back, transforms teleport bodies, kinematic bodies
// reach MovePosition targets and push dynamic ones, bodies rest on the
// floor, and colliders follow the nearest enabled rigidbody.

#include "component_test_scene.h"

#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace PhysicsTesting {
namespace {

using namespace Engine;

TEST_F(ComponentScene, TheFrameLoopStepsPhysicsOncePerFixedStep) {
    GameObject& ball = Make("Ball", {0, 10, 0});
    AddSphere(ball, 0.5f);
    AddBody(ball);
    Frames(1, 0.01);  // half a fixed step: no step yet
    EXPECT_EQ(ball.GetTransform().Position().y, 10.0f);
    Frames(1, 0.01);
    float afterOne = ball.GetTransform().Position().y;
    EXPECT_LT(afterOne, 10.0f);
    Frames(1, 0.04);  // two steps
    float fallenTwice = afterOne - ball.GetTransform().Position().y;
    EXPECT_NEAR(fallenTwice, 9.81f * 0.02f * 0.02f * 5.0f, 1e-3f);  // steps 2 and 3 of free fall
}

TEST_F(ComponentScene, ABodyRestingOnTheFloorStaysPut) {
    Floor();
    GameObject& crate = Make("Crate", {2, 0.5f, 3});
    AddBox(crate, glm::vec3(1.0f));
    Rigidbody& body = AddBody(crate);
    Steps(150);
    EXPECT_NEAR(glm::length(crate.GetTransform().Position() - glm::vec3(2, 0.5f, 3)), 0.0f, 0.01f);
    EXPECT_GT(glm::dot(crate.GetTransform().Up(), glm::vec3(0, 1, 0)), 0.9999f);
    EXPECT_LT(glm::length(body.Velocity()), 0.01f);
    EXPECT_EQ(body.Position(), crate.GetTransform().Position());
}

TEST_F(ComponentScene, MovingTheTransformTeleportsTheBody) {
    GameObject& ball = Make("Ball", {0, 0, 0});
    AddSphere(ball, 0.5f);
    Rigidbody& body = AddBody(ball, false, false);
    body.SetVelocity(glm::vec3(1, 0, 0));
    Steps(1);
    ball.GetTransform().SetPosition(glm::vec3(0, 0, 10));
    Steps(1);
    EXPECT_NEAR(ball.GetTransform().Position().z, 10.0f, 1e-4f);
    EXPECT_NEAR(ball.GetTransform().Position().x, 0.02f, 1e-4f);  // the velocity carried on
}

TEST_F(ComponentScene, KinematicMovePositionReachesTheTargetAndPushes) {
    Floor();
    GameObject& pusher = Make("Pusher", {-3, 0.5f, 0});
    AddBox(pusher, glm::vec3(1.0f));
    Rigidbody& kinematic = AddBody(pusher, true);
    GameObject& crate = Make("Crate", {0, 0.5f, 0});
    AddBox(crate, glm::vec3(1.0f));
    AddBody(crate);
    Steps(5);

    kinematic.MovePosition(glm::vec3(-2, 0.5f, 0));
    EXPECT_EQ(pusher.GetTransform().Position().x, -3.0f);  // not before the step
    Steps(1);
    EXPECT_NEAR(pusher.GetTransform().Position().x, -2.0f, 1e-5f);
    // Sweep on through the crate's place at 5 m/s.
    for (int i = 1; i <= 40; ++i) {
        kinematic.MovePosition(glm::vec3(-2.0f + 0.1f * static_cast<float>(i), 0.5f, 0));
        Steps(1);
    }
    EXPECT_NEAR(pusher.GetTransform().Position().x, 2.0f, 1e-4f);
    EXPECT_GT(crate.GetTransform().Position().x, 2.4f);  // pushed ahead, not passed through
    EXPECT_NEAR(kinematic.Position().x, 2.0f, 1e-4f);
}

TEST_F(ComponentScene, KinematicMoveRotationTurnsTheTransform) {
    GameObject& door = Make("Door", {0, 0, 0});
    AddBox(door, glm::vec3(1, 2, 0.1f));
    Rigidbody& body = AddBody(door, true);
    glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    body.MoveRotation(quarter);
    Steps(1);
    EXPECT_GT(std::abs(glm::dot(door.GetTransform().Rotation(), quarter)), 0.9999f);
}

TEST_F(ComponentScene, ForcesAndConstraintsActOnTheBody) {
    GameObject& puck = Make("Puck", {0, 0, 0});
    AddSphere(puck, 0.5f);
    Rigidbody& body = AddBody(puck, false, false);
    body.SetMass(2.0f);
    body.SetConstraints(FreezePositionY);
    body.AddForce(glm::vec3(4, 4, 0), ForceMode::Impulse);  // 2 m/s along x; y frozen
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, 2.0f, 1e-4f);
    EXPECT_NEAR(body.Velocity().y, 0.0f, 1e-6f);
    EXPECT_NEAR(puck.GetTransform().Position().x, 0.04f, 1e-4f);

    body.SetIsKinematic(true);
    body.AddForce(glm::vec3(100, 0, 0), ForceMode::VelocityChange);  // kinematic bodies ignore forces
    Steps(1);
    EXPECT_NEAR(puck.GetTransform().Position().x, 0.04f, 1e-4f);
}

TEST_F(ComponentScene, CollidersFollowTheNearestEnabledRigidbody) {
    GameObject& root = Make("Root", {0, 5, 0});
    Rigidbody& outer = AddBody(root, false, false);
    GameObject& arm = Make("Arm", {1, 5, 0}, 0, &root.GetTransform());
    SphereCollider& hand = AddSphere(arm, 0.25f);
    EXPECT_EQ(hand.AttachedRigidbody(), &outer);

    Rigidbody& inner = AddBody(arm, false, false);  // a nearer body takes the collider over
    EXPECT_EQ(hand.AttachedRigidbody(), &inner);
    inner.SetEnabled(false);
    EXPECT_EQ(hand.AttachedRigidbody(), &outer);
    outer.SetEnabled(false);
    EXPECT_EQ(hand.AttachedRigidbody(), nullptr);  // static where it is

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), hit));
    EXPECT_EQ(hit.collider, &hand);
    EXPECT_NEAR(hit.distance, 4.75f, 1e-4f);
    outer.SetEnabled(true);
    EXPECT_EQ(hand.AttachedRigidbody(), &outer);
    EXPECT_EQ(Physics::GetWorld().AttachedBody(hand.Id()), outer.Id());
}

TEST_F(ComponentScene, MovingAChildColliderWithinItsBodyKeepsItsContacts) {
    Floor();
    Log(*GameObject::Find("Floor"));
    GameObject& cart = Make("Cart", {0, 0.5f, 0});
    AddBody(cart);
    AddBox(cart, glm::vec3(1.0f));
    GameObject& flag = Make("Flag", {0, 2, 0}, 0, &cart.GetTransform());
    SphereCollider& pole = AddSphere(flag, 0.25f);
    Steps(10);
    TakeLines();
    flag.GetTransform().SetLocalPosition(glm::vec3(3, 1.5f, 0));
    Steps(1);
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{"Floor CollisionStay Cart"}));  // no exit and enter again
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(glm::vec3(3, 10, 0), glm::vec3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider, &pole);
    EXPECT_NEAR(hit.point.y, 2.25f, 0.02f);
}

// A kinematic volume on a child of a moving body (an enemy's ram in front of
// it) goes where its parent takes it, whichever body registered first: the
// write-back of the parent's step moves the child's transform, and the
// child's own body, which the step did not move, must not pull it back.
TEST_F(ComponentScene, AKinematicBodyOnAChildOfAMovingBodyFollowsItsParent) {
    struct Case {
        const char* name;
        bool parentKinematic;  // carried by MovePosition, else by its velocity
        bool childRegistersFirst;
    };
    const Case cases[] = {
        {"kinematic parent, registered first", true, false},
        {"kinematic parent, registered second", true, true},
        {"dynamic parent, registered first", false, false},
        {"dynamic parent, registered second", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& target = Make("Target", {4, 0.5f, 1.5f});
        AddBox(target, glm::vec3(1.0f));
        AddBody(target, true);
        GameObject& mover = Make("Mover", {0, 0.5f, 0});
        AddBox(mover, glm::vec3(1.0f));
        GameObject& ram = Make("Ram", {0, 0.5f, 1}, 0, &mover.GetTransform());
        AddBox(ram, glm::vec3(0.5f), true);
        Log(ram);
        Rigidbody* parent = nullptr;
        if (!c.childRegistersFirst) parent = &AddBody(mover, c.parentKinematic, false);
        Rigidbody& child = AddBody(ram, true, false);
        if (c.childRegistersFirst) parent = &AddBody(mover, c.parentKinematic, false);
        Steps(1);
        TakeLines();

        if (!c.parentKinematic) parent->SetVelocity(glm::vec3(10, 0, 0));  // 0.2 m a step
        for (int i = 1; i <= 20; ++i) {
            if (c.parentKinematic) parent->MovePosition(glm::vec3(0.2f * static_cast<float>(i), 0.5f, 0));
            Steps(1);
        }
        if (!c.parentKinematic) parent->SetVelocity(glm::vec3(0.0f));
        EXPECT_NEAR(mover.GetTransform().Position().x, 4.0f, 1e-3f);
        EXPECT_NEAR(glm::length(ram.GetTransform().LocalPosition() - glm::vec3(0, 0, 1)), 0.0f, 1e-3f);
        EXPECT_NEAR(ram.GetTransform().Position().x, 4.0f, 1e-3f);
        Steps(1);
        EXPECT_NEAR(child.Position().x, 4.0f, 1e-3f);
        const std::vector<std::string> touched = TakeLines();
        ASSERT_FALSE(touched.empty());
        EXPECT_EQ(touched.front(), "Ram TriggerEnter Target");

        DestroyImmediate(mover);
        DestroyImmediate(target);
        Steps(1);
        TakeLines();
    }
}

TEST_F(ComponentScene, ClearSceneDropsLooseCollidersAndKeepsComponents) {
    GameObject& ball = Make("Ball", {0, 0, 0});
    SphereCollider& sphere = AddSphere(ball, 0.5f);
    Rigidbody& body = AddBody(ball, false, false);
    ColliderDesc loose;
    Physics::GetWorld().AddCollider(loose, Pose{glm::vec3(0, -5, 0), glm::quat(1, 0, 0, 0)});
    EXPECT_EQ(Physics::GetWorld().ColliderCount(), 2u);

    Physics::ClearScene();
    EXPECT_EQ(Physics::GetWorld().ColliderCount(), 1u);
    EXPECT_EQ(Physics::GetWorld().BodyCount(), 1u);
    EXPECT_EQ(Physics::GetWorld().Owner(sphere.Id()), &sphere);
    EXPECT_EQ(sphere.AttachedRigidbody(), &body);
    body.SetVelocity(glm::vec3(0, 0, 1));
    Steps(1);
    EXPECT_NEAR(ball.GetTransform().Position().z, 0.02f, 1e-4f);
}

// Runtime::Reset runs the physics hook: what a test left in the world or
// changed in its settings is gone before the next test starts.
TEST_F(ComponentScene, RuntimeResetDropsLooseCollidersAndRestoresTheSettings) {
    GameObject& ball = Make("Ball", {0, 0, 0});
    AddSphere(ball, 0.5f);
    AddBody(ball);
    Physics::GetWorld().AddCollider(ColliderDesc{}, Pose{glm::vec3(0, -5, 0), glm::quat(1, 0, 0, 0)});
    Physics::GetWorld().AddBody(BodyDesc{}, Pose{});
    Physics::SetGravity(glm::vec3(0, 3, 0));
    Physics::IgnoreLayerCollision(12, 13);
    Physics::SetQueriesHitTriggers(false);
    Physics::GetWorld().SetAnalyticCasts(false);

    Runtime::Get().Reset();
    EXPECT_EQ(Physics::GetWorld().ColliderCount(), 0u);
    EXPECT_EQ(Physics::GetWorld().BodyCount(), 0u);
    EXPECT_EQ(Physics::Gravity(), glm::vec3(0, -9.81f, 0));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(12, 13));
    EXPECT_TRUE(Physics::QueriesHitTriggers());
    EXPECT_TRUE(Physics::GetWorld().AnalyticCasts());
}

}  // namespace
}  // namespace PhysicsTesting
