// Trigger and collision callbacks through the components: enter, stay and
// exit in order on both objects (and on a rigidbody's object for its child
// colliders), the Collision each side sees, and callbacks that destroy or
// deactivate objects.

#include "component_test_scene.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>
#include <string>

namespace PhysicsTesting {
namespace {

using namespace Engine;
using Lines = std::vector<std::string>;

// A static trigger box at the origin and a kinematic sphere that enters it.
class TriggerScene : public ComponentScene {
protected:
    void SetUp() override {
        ComponentScene::SetUp();
        zone = &Make("Zone", {0, 0, 0});
        AddBox(*zone, glm::vec3(2.0f), true);
        Log(*zone);
        visitor = &Make("Visitor", {-5, 0, 0});
        AddSphere(*visitor, 0.5f);
        body = &AddBody(*visitor, true);
        Log(*visitor);
    }
    void MoveVisitorTo(float x) {
        body->MovePosition(glm::vec3(x, 0, 0));
        Steps(1);
    }

    GameObject* zone = nullptr;
    GameObject* visitor = nullptr;
    Rigidbody* body = nullptr;
};

TEST_F(TriggerScene, EnterStayExitReachBothObjectsInOrder) {
    Steps(2);
    EXPECT_TRUE(TakeLines().empty());
    MoveVisitorTo(0.0f);
    EXPECT_EQ(TakeLines(), (Lines{"Zone TriggerEnter Visitor", "Visitor TriggerEnter Zone"}));
    Steps(1);
    EXPECT_EQ(TakeLines(), (Lines{"Zone TriggerStay Visitor", "Visitor TriggerStay Zone"}));
    MoveVisitorTo(5.0f);
    EXPECT_EQ(TakeLines(), (Lines{"Zone TriggerExit Visitor", "Visitor TriggerExit Zone"}));
    Steps(2);
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(TriggerScene, DeactivationSendsExitsAndReactivationEntersAgain) {
    MoveVisitorTo(0.0f);
    TakeLines();
    visitor->SetActive(false);  // outside any step: the zone hears at once
    EXPECT_EQ(TakeLines(), (Lines{"Zone TriggerExit Visitor"}));
    Steps(2);
    EXPECT_TRUE(TakeLines().empty());
    visitor->SetActive(true);
    Steps(1);
    EXPECT_EQ(TakeLines(), (Lines{"Zone TriggerEnter Visitor", "Visitor TriggerEnter Zone"}));
}

TEST_F(TriggerScene, DisablingTheColliderAloneEndsItsContacts) {
    MoveVisitorTo(0.0f);
    TakeLines();
    visitor->GetComponent<SphereCollider>()->SetEnabled(false);
    Lines lines = TakeLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Zone TriggerExit Visitor"), lines.end());
    Steps(1);
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(TriggerScene, DestroyingTheOtherObjectInsideACallbackIsSafe) {
    zone->GetComponent<ContactLog>()->after = [](Collider& other) { DestroyImmediate(other.GetGameObject()); };
    MoveVisitorTo(0.0f);
    // The visitor is gone before it hears its own enter; the zone hears the exit.
    EXPECT_EQ(TakeLines(), (Lines{"Zone TriggerEnter Visitor", "Zone TriggerExit Visitor"}));
    Steps(2);
    EXPECT_TRUE(TakeLines().empty());
    EXPECT_EQ(Physics::GetWorld().ColliderCount(), 1u);
}

// A collider re-enabled from a callback comes back under a new id (in the
// same slot), so the events queued for its old self in that step are dropped.
TEST_F(TriggerScene, EventsQueuedForAColliderReenabledInACallbackAreDropped) {
    GameObject& inner = Make("Inner", {0, 0, 0});
    AddBox(inner, glm::vec3(1.0f), true);
    Log(inner);
    // Shared, not a local: the teardown's exits still reach these callbacks.
    auto toggled = std::make_shared<bool>(false);
    auto toggleVisitor = [toggled](Collider& other) {
        if (*toggled) return;
        *toggled = true;
        other.SetEnabled(false);
        other.SetEnabled(true);
    };
    zone->GetComponent<ContactLog>()->after = toggleVisitor;
    inner.GetComponent<ContactLog>()->after = toggleVisitor;
    MoveVisitorTo(0.0f);
    // Whichever zone hears its enter first takes the visitor out and back in;
    // no other enter of that step reaches anyone.
    Lines first = TakeLines();
    auto enters = [](const Lines& lines) {
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.find("Enter") != line.npos; });
    };
    EXPECT_EQ(enters(first), 1) << ::testing::PrintToString(first);
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first[0].find("TriggerEnter Visitor"), std::string::npos);
    // The visitor, back under its new id, enters both zones afresh.
    Steps(1);
    Lines second = TakeLines();
    std::sort(second.begin(), second.end());
    EXPECT_EQ(second, (Lines{"Inner TriggerEnter Visitor", "Visitor TriggerEnter Inner", "Visitor TriggerEnter Zone",
                             "Zone TriggerEnter Visitor"}));
}

TEST_F(TriggerScene, DeactivatingInsideACallbackSendsTheExitAfterIt) {
    zone->GetComponent<ContactLog>()->after = [](Collider& other) { other.GetGameObject().SetActive(false); };
    MoveVisitorTo(0.0f);
    EXPECT_EQ(TakeLines(), (Lines{"Zone TriggerEnter Visitor", "Zone TriggerExit Visitor"}));
}

TEST_F(TriggerScene, DeferredDestroyFromACallbackEndsContactsAtTheFrameEnd) {
    visitor->GetComponent<ContactLog>()->after = [](Collider& other) { Destroy(other.GetGameObject()); };
    MoveVisitorTo(0.0f);
    EXPECT_EQ(TakeLines(), (Lines{"Zone TriggerEnter Visitor", "Visitor TriggerEnter Zone", "Visitor TriggerExit Zone"}));
    EXPECT_EQ(GameObject::Find("Zone"), nullptr);
}

// A dynamic ball dropped onto the floor.
class CollisionScene : public ComponentScene {};

TEST_F(CollisionScene, LandingBallGetsEnterStayThenExitWhenLifted) {
    GameObject& floor = Floor();
    Log(floor);
    GameObject& ball = Make("Ball", {0, 0.6f, 0});
    AddSphere(ball, 0.5f);
    Rigidbody& body = AddBody(ball);
    ContactLog& log = Log(ball);
    Steps(30);
    Lines lines = TakeLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Floor CollisionEnter Ball");
    EXPECT_EQ(lines[1], "Ball CollisionEnter Floor");
    EXPECT_EQ(lines[2], "Floor CollisionStay Ball");
    EXPECT_EQ(lines[3], "Ball CollisionStay Floor");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find("Enter") != l.npos; }), 2);

    const Collision& seen = log.collisions.front();
    EXPECT_EQ(seen.collider, floor.GetComponent<BoxCollider>());
    EXPECT_EQ(seen.gameObject, &floor);
    EXPECT_EQ(seen.rigidbody, nullptr);
    ASSERT_GE(seen.contactCount, 1);
    EXPECT_GT(seen.GetContact(0).normal.y, 0.99f);  // from the floor towards the ball
    EXPECT_LT(seen.relativeVelocity.y, 0.0f);      // the ball moving down onto it

    ball.GetTransform().SetPosition(glm::vec3(0, 5, 0));
    body.SetVelocity(glm::vec3(0.0f));
    Steps(1);
    EXPECT_EQ(TakeLines(), (Lines{"Floor CollisionExit Ball", "Ball CollisionExit Floor"}));
}

TEST_F(CollisionScene, ChildCollidersReportToTheirObjectAndTheBodyObject) {
    Floor();
    GameObject& cart = Make("Cart", {0, 1.0f, 0});
    AddBody(cart);
    Log(cart);
    GameObject& wheel = Make("Wheel", {0, 0.6f, 0}, 0, &cart.GetTransform());
    SphereCollider& sphere = AddSphere(wheel, 0.5f);
    Log(wheel);
    EXPECT_EQ(sphere.AttachedRigidbody(), cart.GetComponent<Rigidbody>());
    Steps(10);
    Lines lines = TakeLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Wheel CollisionEnter Floor");
    EXPECT_EQ(lines[1], "Cart CollisionEnter Floor");
    // The body carried its child down to the floor and wrote both poses back.
    EXPECT_NEAR(wheel.GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(cart.GetTransform().Position().y, 0.9f, 0.05f);
}

TEST_F(CollisionScene, DestroyingTheOtherObjectFromAChildCollidersCallbackIsSafe) {
    Floor();
    GameObject& cart = Make("Cart", {0, 1.0f, 0});
    AddBody(cart);
    Log(cart);
    GameObject& wheel = Make("Wheel", {0, 0.6f, 0}, 0, &cart.GetTransform());
    AddSphere(wheel, 0.5f);
    Log(wheel).after = [](Collider& other) { DestroyImmediate(other.GetGameObject()); };
    Steps(10);
    // The floor is gone before the enter reaches the cart; both hear its exit.
    EXPECT_EQ(TakeLines(),
              (Lines{"Wheel CollisionEnter Floor", "Wheel CollisionExit Floor", "Cart CollisionExit Floor"}));
    EXPECT_EQ(GameObject::Find("Floor"), nullptr);
    EXPECT_EQ(Physics::GetWorld().ColliderCount(), 1u);
}

TEST_F(CollisionScene, IgnoredLayerPairsNeverTouch) {
    constexpr int kDebris = 12;
    Floor(kDebris);
    GameObject& ball = Make("Ball", {0, 0.6f, 0}, kDebris);
    AddSphere(ball, 0.5f);
    AddBody(ball);
    Physics::IgnoreLayerCollision(kDebris, kDebris);
    Steps(30);
    EXPECT_LT(ball.GetTransform().Position().y, -0.5f);  // fell through
}

}  // namespace
}  // namespace PhysicsTesting
