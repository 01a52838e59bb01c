/*
 * Builds small parent and child hierarchies and checks what moving or reparenting one transform
 * does to another's pose. World positions are compared through ExpectNear, which allows 1e-4 per
 * axis because rotation brings rounding. The last test follows change stamps from parent to child.
 */
#include "engine/object/game_object.h"
#include "engine/engine_fixture.h"

#include <glm/gtc/quaternion.hpp>

using namespace Engine;

namespace {

using TransformTest = EngineTesting::EngineFixture;

void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, ChildWorldPoseFollowsParent) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({1, 0, 0});
    parent.GetTransform().SetPosition({0, 0, 5});
    parent.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // A 90 degree turn about Y takes the child's local (1, 0, 0) to (0, 0, -1), which added to the
    // parent's (0, 0, 5) gives z = 4. With scale 2 the offset doubles, so z = 3.
    ExpectNear(child.GetTransform().Position(), {0, 0, 4});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    ExpectNear(child.GetTransform().Position(), {0, 0, 3});
    ExpectNear(child.GetTransform().InverseTransformPoint(child.GetTransform().Position()), {0, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseUnlessAsked) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    a.GetTransform().SetPosition({3, 0, 0});
    b.GetTransform().SetPosition({1, 2, 3});
    b.GetTransform().SetParent(&a.GetTransform());
    ExpectNear(b.GetTransform().Position(), {1, 2, 3});
    // Keeping the world pose rewrites the local one: 1 - 3 = -2 in x. Detaching with false keeps
    // those local values instead, so they become the world position.
    ExpectNear(b.GetTransform().LocalPosition(), {-2, 2, 3});
    b.GetTransform().SetParent(nullptr, false);
    ExpectNear(b.GetTransform().Position(), {-2, 2, 3});
    a.GetTransform().SetParent(&a.GetTransform());  // a cycle is refused
    EXPECT_EQ(a.GetTransform().Parent(), nullptr);
}

TEST_F(TransformTest, ChangeStampGrowsWhenAnAncestorMoves) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    auto before = child.GetTransform().ChangeStamp();
    parent.GetTransform().SetPosition({1, 0, 0});
    EXPECT_GT(child.GetTransform().ChangeStamp(), before);
    EXPECT_EQ(Transform::LatestChangeStamp(), child.GetTransform().ChangeStamp());
}

}  // namespace
