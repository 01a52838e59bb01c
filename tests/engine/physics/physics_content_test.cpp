// Physics components authored in content: each collider kind and the
// rigidbody take their fields from a template, and the physics world sees the
// authored shapes and body settings once the copy is live.

#include "../content/test_content.h"

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_content.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <string>

namespace PhysicsTesting {
namespace {

using namespace Engine;
using Level = Log::Level;

constexpr float kStep = 0.02f;

// A box, a trigger sphere and an x-axis capsule 10 units out along +z, +y and
// +x, a trigger mesh collider, a floating crate without gravity and a kinematic post.
constexpr const char* kArena = R"({ "name": "Arena", "children": [
  { "name": "Box", "position": [0, 0, 10], "components": [
      { "type": "BoxCollider", "center": [0, 0, 1], "size": [2, 2, 2],
        "material": { "friction": 0.1, "restitution": 0.75 } } ] },
  { "name": "Aura", "position": [0, 10, 0], "components": [
      { "type": "SphereCollider", "radius": 1.5, "isTrigger": true } ] },
  { "name": "Pipe", "position": [10, 0, 0], "components": [
      { "type": "CapsuleCollider", "radius": 0.5, "height": 4, "direction": 0, "center": [0, 0, 0] } ] },
  { "name": "Ground", "position": [0, -50, 0], "components": [
      { "type": "MeshCollider", "isTrigger": true, "material": { "friction": 0.9 } } ] },
  { "name": "Crate", "position": [0, 0, -10], "components": [
      { "type": "Rigidbody", "mass": 3, "useGravity": false, "drag": 0.5, "angularDrag": 0.2,
        "constraints": "FreezeRotation" },
      { "type": "BoxCollider" } ] },
  { "name": "Post", "position": [0, 0, -20], "components": [
      { "type": "Rigidbody", "isKinematic": true, "constraints": 14 },
      { "type": "SphereCollider" } ] }
] })";

class PhysicsContent : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        ScratchContentFixture::SetUp();
        // The component types have to be registered before Load reads a template that names them.
        RegisterPhysicsContent(Content::Registry::Get());
    }

    // Writes the text as a content file, loads it back under the same name and returns a live
    // copy. The copy's name ends in "(Clone)", which matters to tests that compare the root's
    // name.
    GameObject& Load(const std::string& name, const std::string& text) {
        Write(name + ".json", text);
        TemplateRef loaded = Content::LoadTemplate(name);
        EXPECT_TRUE(loaded);
        return Instantiate(*loaded);
    }

    // The path is looked up from the root's transform, so the authored child names are used as
    // they stand.
    static GameObject& Child(GameObject& root, const std::string& path) {
        Transform* found = root.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetGameObject();
    }

    // Name of what a ray from the origin hits first, and at what distance.
    static std::string Hit(glm::vec3 direction, QueryTriggerInteraction triggers, float& distance) {
        RaycastHit hit;
        // A miss returns an empty name and leaves distance as the caller set it.
        if (!Physics::Raycast(glm::vec3(0.0f), direction, hit, 100.0f, {kDefaultRaycastLayers, triggers})) return "";
        distance = hit.distance;
        return hit.collider ? hit.collider->GetGameObject().Name() : "?";
    }
};

TEST_F(PhysicsContent, AuthoredCollidersTakeTheirFields) {
    // The sink has to exist before Load, since it can only catch what is logged during its
    // lifetime.
    Log::CaptureSink sink;
    GameObject& arena = Load("arena", kArena);
    EXPECT_FALSE(sink.Contains(Level::Error, ""));

    const auto& box = *Child(arena, "Box").GetComponent<BoxCollider>();
    EXPECT_EQ(box.Center(), glm::vec3(0, 0, 1));
    EXPECT_EQ(box.Size(), glm::vec3(2, 2, 2));
    // The template gives this box no isTrigger, so this checks the default next to the authored
    // fields.
    EXPECT_FALSE(box.IsTrigger());
    EXPECT_FLOAT_EQ(box.Material().friction, 0.1f);
    EXPECT_FLOAT_EQ(box.Material().restitution, 0.75f);

    const auto& sphere = *Child(arena, "Aura").GetComponent<SphereCollider>();
    EXPECT_FLOAT_EQ(sphere.Radius(), 1.5f);
    EXPECT_TRUE(sphere.IsTrigger());

    const auto& capsule = *Child(arena, "Pipe").GetComponent<CapsuleCollider>();
    EXPECT_EQ(capsule.Direction(), 0);
    EXPECT_FLOAT_EQ(capsule.Height(), 4.0f);
    EXPECT_FLOAT_EQ(capsule.Radius(), 0.5f);

    const auto& mesh = *Child(arena, "Ground").GetComponent<MeshCollider>();
    EXPECT_TRUE(mesh.IsTrigger());
    EXPECT_FLOAT_EQ(mesh.Material().friction, 0.9f);
    // Only friction is authored for this material. Comparing with a default-constructed
    // PhysicsMaterial shows that a partly written material keeps its other defaults, whatever
    // those are.
    EXPECT_FLOAT_EQ(mesh.Material().restitution, PhysicsMaterial{}.restitution);
}

TEST_F(PhysicsContent, TheWorldSeesTheAuthoredShapes) {
    Load("arena", kArena);
    // Expected distances add the authored offsets to the object's position. The box sits at z 10
    // with its centre 1 further out and a half size of 1, so its near face is at 10 + 1 - 1 = 10.
    // The pipe is 4 long and lies along x, so it starts at 10 - 2 = 8; standing upright it would
    // start at 9.5.
    struct Case {
        glm::vec3 direction;
        QueryTriggerInteraction triggers;
        const char* expected;
        float distance;
    } cases[] = {
        {{0, 0, 1}, QueryTriggerInteraction::Ignore, "Box", 10.0f},     // centre 11, half size 1
        {{0, 1, 0}, QueryTriggerInteraction::Collide, "Aura", 8.5f},    // radius 1.5
        {{0, 1, 0}, QueryTriggerInteraction::Ignore, "", 0.0f},         // a trigger
        {{1, 0, 0}, QueryTriggerInteraction::Ignore, "Pipe", 8.0f},     // 4 long along x
    };
    for (const Case& c : cases) {
        float distance = 0.0f;
        EXPECT_EQ(Hit(c.direction, c.triggers, distance), c.expected) << c.expected;
        // Nothing writes distance on a miss, so only the empty name is checked then.
        if (*c.expected) {
            EXPECT_NEAR(distance, c.distance, 1e-3f) << c.expected;
        }
    }
}

TEST_F(PhysicsContent, AuthoredRigidbodiesTakeTheirFields) {
    GameObject& arena = Load("arena", kArena);
    GameObject& crate = Child(arena, "Crate");
    const Rigidbody& floating = *crate.GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(floating.Mass(), 3.0f);
    EXPECT_FALSE(floating.UseGravity());
    EXPECT_FALSE(floating.IsKinematic());
    EXPECT_FLOAT_EQ(floating.Drag(), 0.5f);
    EXPECT_FLOAT_EQ(floating.AngularDrag(), 0.2f);
    // The template gives the constraint by name. The cast is there because Constraints returns a
    // plain bit mask, not the enum.
    EXPECT_EQ(floating.Constraints(), static_cast<std::uint32_t>(FreezeRotation));
    // A real id shows that the body was also created in the physics world, beyond its fields being
    // set.
    EXPECT_NE(floating.Id(), kNoBody);

    GameObject& post = Child(arena, "Post");
    const Rigidbody& kinematic = *post.GetComponent<Rigidbody>();
    EXPECT_TRUE(kinematic.IsKinematic());
    // Gravity stays on by default here, so it is the kinematic flag alone that keeps the post from
    // falling.
    EXPECT_TRUE(kinematic.UseGravity());
    // The post's constraints are authored as the number 14, so the field accepts a raw mask as
    // well as a name.
    EXPECT_EQ(kinematic.Constraints(), static_cast<std::uint32_t>(FreezePosition));

    // Neither falls: one has no gravity, the other is kinematic. An unauthored body does.
    GameObject& ball = GameObject::Create("Ball");
    // The ball is the control: if it did not fall, the two unmoved bodies would prove nothing. At
    // z 20 it has a clear drop past the arena's shapes.
    ball.AddComponent<SphereCollider>();
    ball.AddComponent<Rigidbody>();
    ball.GetTransform().SetPosition({0, 0, 20});
    // 25 frames of 0.02 make half a second. With gravity near 9.81 the ball drops over 1 unit,
    // well past the 0.5 checked below.
    Frames(25, kStep);
    // The comparison is exact, so even a slight drift in position would fail.
    EXPECT_EQ(crate.GetTransform().Position(), glm::vec3(0, 0, -10));
    EXPECT_EQ(post.GetTransform().Position(), glm::vec3(0, 0, -20));
    EXPECT_LT(ball.GetTransform().Position().y, -0.5f);
}

TEST_F(PhysicsContent, BadFieldsAreLoggedAndKeepTheirDefaults) {
    struct Case {
        const char* component;
        const char* expected;
    } cases[] = {
        {R"({ "type": "SphereCollider", "radiuss": 2 })", "field T:SphereCollider.radiuss: unknown field"},
        {R"({ "type": "BoxCollider", "size": [1, 2] })", "field T:BoxCollider.size: expected 3 numbers"},
        {R"({ "type": "BoxCollider", "material": { "bounce": 1 } })",
         "field T:BoxCollider.material.bounce: unknown field"},
        {R"({ "type": "Rigidbody", "constraints": "FreezeEverything" })",
         "field T:Rigidbody.constraints: unknown value name 'FreezeEverything'"},
        {R"({ "type": "Rigidbody", "isKinematic": "yes" })", "field T:Rigidbody.isKinematic: expected true or false"},
    };
    int index = 0;
    for (const Case& c : cases) {
        // Each case gets its own file name, which also appears in the logged message, so an error
        // can be matched to the case that caused it.
        const std::string path = "bad" + std::to_string(index++);
        // A fresh sink for each case keeps a message from an earlier one from satisfying the
        // check.
        Log::CaptureSink sink;
        // The component is wrapped in an object named T, which is where the T in the expected
        // field paths comes from. The first case logs "Content error in bad0: field
        // T:SphereCollider.radiuss: unknown field".
        GameObject& copy = Load(path, std::string(R"({ "name": "T", "components": [ )") + c.component + " ] }");
        EXPECT_TRUE(sink.Contains(Level::Error, "Content error in " + path + ": " + c.expected)) << c.component;
        // A case authors a single component, so the lookups for the other types return null and
        // their checks are skipped. A bad field does not prevent the copy from being made.
        if (const auto* sphere = copy.GetComponent<SphereCollider>()) {
            EXPECT_FLOAT_EQ(sphere->Radius(), 0.5f);
        }
        if (const auto* box = copy.GetComponent<BoxCollider>()) {
            // A size with too few numbers is rejected as a whole. If the two given were applied,
            // the result would be 1, 2, 1 instead of the default.
            EXPECT_EQ(box->Size(), glm::vec3(1.0f));
            EXPECT_FLOAT_EQ(box->Material().friction, PhysicsMaterial{}.friction);
        }
        if (const auto* body = copy.GetComponent<Rigidbody>()) {
            // The text "yes" is not converted to true, so the body stays dynamic.
            EXPECT_FALSE(body->IsKinematic());
            EXPECT_EQ(body->Constraints(), 0u);
        }
    }
}

TEST_F(PhysicsContent, CapsuleDirectionOutOfRangeFallsBackToY) {
    Log::CaptureSink sink;
    GameObject& copy = Load("capsule", R"({ "name": "Bad", "position": [10, 0, 0], "components": [
        { "type": "CapsuleCollider", "height": 4, "direction": 7 } ] })");
    // The number 7 is a readable value for the field, so this message comes from the collider and
    // names the live object. It lacks the "Content error in" prefix that a bad field gets.
    EXPECT_TRUE(sink.Contains(Level::Error, "Capsule collider on Bad(Clone): direction 7"));
    EXPECT_EQ(copy.GetComponent<CapsuleCollider>()->Direction(), 1);
    float distance = 0.0f;
    // The shape in the world must use the fallback too, not just the stored field. A capsule of
    // height 4 lying along x would be hit at 8; standing along y it shows only its default radius
    // of 0.5, so the hit is at 9.5.
    EXPECT_EQ(Hit({1, 0, 0}, QueryTriggerInteraction::Ignore, distance), "Bad(Clone)");
    EXPECT_NEAR(distance, 9.5f, 1e-3f);  // standing up: only the radius faces the ray
}

}  // namespace
}  // namespace PhysicsTesting
