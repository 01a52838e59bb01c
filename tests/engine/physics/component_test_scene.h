/*
 * Builds small physics scenes from components and records the contact callbacks they cause.
 * ComponentScene makes objects, attaches colliders, bodies and logs to them, and advances the
 * engine by fixed frames. Every ContactLog added through Log appends to the scene's one list of
 * lines, so the order of callbacks across different objects can be checked. A test usually builds
 * its objects, calls Steps, then compares TakeLines with the lines it expects.
 */
#pragma once
// Helpers for tests that drive the physics world through its components:
// objects with colliders and rigidbodies, and a component that writes down
// every contact callback it receives.

#include "engine/engine_fixture.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

#include <functional>
#include <string>
#include <vector>

namespace PhysicsTesting {

inline constexpr float kStep = 0.02f;  // one fixed step per test frame

// Writes "<own object> <event> <other object>" for each callback.
class ContactLog : public Engine::Component {
public:
    // Only a pointer to the list is kept, so the list must outlive the component, including any
    // exits sent during teardown.
    explicit ContactLog(std::vector<std::string>& lines) : lines(&lines) {}

    void OnTriggerEnter(Engine::Collider& other) override { Write("TriggerEnter", other); }
    void OnTriggerStay(Engine::Collider& other) override { Write("TriggerStay", other); }
    void OnTriggerExit(Engine::Collider& other) override { Write("TriggerExit", other); }
    void OnCollisionEnter(const Engine::Collision& collision) override { Record("CollisionEnter", collision); }
    void OnCollisionStay(const Engine::Collision& collision) override { Record("CollisionStay", collision); }
    void OnCollisionExit(const Engine::Collision& collision) override { Record("CollisionExit", collision); }

    // Holds collision callbacks only, oldest first. TakeLines does not clear it, so front() stays
    // the first collision received.
    std::vector<Engine::Collision> collisions;
    // Runs after each logged callback (tests that destroy things from one).
    std::function<void(Engine::Collider& other)> after;

private:
    void Write(const char* what, Engine::Collider& other) {
        lines->push_back(GetGameObject().Name() + " " + what + " " + other.GetGameObject().Name());
        // This runs last because the callback may destroy either object. The line is already
        // written, and nothing here touches them afterwards.
        if (after) after(other);
    }
    void Record(const char* what, const Engine::Collision& collision) {
        // Stored before Write, so the copy exists before a callback can destroy anything.
        collisions.push_back(collision);
        Write(what, *collision.collider);
    }
    std::vector<std::string>* lines;
};

class ComponentScene : public EngineTesting::EngineFixture {
protected:
    Engine::GameObject& Make(const std::string& name, glm::vec3 position, int layer = 0,
                             Engine::Transform* parent = nullptr) {
        Engine::GameObject& object = Engine::GameObject::Create(name, parent);
        object.SetLayer(layer);
        // The position is in world space even under a parent: a child made at y 0.6 under a parent
        // at y 1 sits 0.4 below it.
        object.GetTransform().SetPosition(position);
        return object;
    }
    Engine::BoxCollider& AddBox(Engine::GameObject& object, glm::vec3 size, bool trigger = false) {
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return box;
    }
    Engine::SphereCollider& AddSphere(Engine::GameObject& object, float radius, bool trigger = false) {
        auto& sphere = object.AddComponent<Engine::SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetIsTrigger(trigger);
        return sphere;
    }
    Engine::Rigidbody& AddBody(Engine::GameObject& object, bool kinematic = false, bool gravity = true) {
        auto& body = object.AddComponent<Engine::Rigidbody>();
        body.SetIsKinematic(kinematic);
        body.SetUseGravity(gravity);
        return body;
    }
    // A 20 × 1 × 20 static floor with its top at y = 0.
    Engine::GameObject& Floor(int layer = 0) {
        Engine::GameObject& floor = Make("Floor", glm::vec3(0.0f, -0.5f, 0.0f), layer);
        AddBox(floor, glm::vec3(20.0f, 1.0f, 20.0f));
        return floor;
    }
    ContactLog& Log(Engine::GameObject& object) { return object.AddComponent<ContactLog>(lines); }
    // Lines logged since the last call.
    std::vector<std::string> TakeLines() {
        std::vector<std::string> taken;
        // Swapping empties the list but keeps the same vector object, so the pointers held by the
        // logs stay valid.
        taken.swap(lines);
        return taken;
    }
    // Each frame is one fixed step, so 30 steps simulate 0.6 seconds.
    void Steps(int count) { Frames(count, kStep); }

    std::vector<std::string> lines;
};

}  // namespace PhysicsTesting
