// The physics world is cleared with the level scene: after a scene load only
// the colliders of objects kept across loads remain, still answering queries.

#include "engine/content/test_content.h"

#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

class PhysicsSceneUnload : public ContentTesting::ContentFixture {};

TEST_F(PhysicsSceneUnload, OnlyCollidersOfKeptObjectsSurviveASceneLoad) {
    GameObject& keeper = GameObject::Create("Keeper");
    keeper.GetTransform().SetPosition(glm::vec3(0, 0, 5));
    SphereCollider& kept = keeper.AddComponent<SphereCollider>();
    // Keeping an object also has to keep its collider registered in the physics world, which is
    // what the count of 1 after the load checks.
    DontDestroyOnLoad(keeper);
    GameObject& crate = GameObject::Create("Crate");
    crate.GetTransform().SetPosition(glm::vec3(0, 0, 2));
    crate.AddComponent<BoxCollider>();
    // This collider is added straight to the world with no game object behind it, so no component
    // can remove it; the scene load itself has to drop it.
    Physics::GetWorld().AddCollider(ColliderDesc{}, Pose{glm::vec3(0, 0, 3), glm::quat(1, 0, 0, 0)});
    ASSERT_EQ(Physics::GetWorld().ColliderCount(), 3u);

    ASSERT_EQ(SceneManager::LoadScene(1), LoadStatus::Ok);
    Frames(1);
    EXPECT_EQ(Physics::GetWorld().ColliderCount(), 1u);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0.0f), glm::vec3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider, &kept);
    // The kept sphere sits at z 5 and is hit at 5 - 0.5 = 4.5. The crate at z 2 and the bare
    // collider at z 3 lie nearer on the same ray, so either one left behind would win the hit.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
}

}  // namespace
