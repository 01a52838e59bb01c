#pragma once
// PhysicsBridge: ties the collider and rigidbody components to the physics
// world. It keeps the registered components, syncs transforms into the world
// before steps and queries (only when some transform moved or a frame
// passed: layers are polled once a frame) and writes simulated poses back
// after the step, and turns the world's contact events into component
// callbacks. Internal to the physics service; game code uses Physics and the
// components.

#include "engine/event/subscription.h"
#include "engine/object/ref.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Component;
class GameObject;

class PhysicsBridge {
public:
    static PhysicsBridge& Get();

    PhysicsWorld& World() { return world; }

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Refresh(Collider& collider);  // its shape fields changed
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    void Install();
    void Step(float fixedDeltaTime);
    void ClearScene();
    void SyncBeforeStepOrQuery(bool force);

private:
    PhysicsBridge();
    class Hold;

    struct QueuedContact {
        ContactEvent event;
        Ref<Collider> a;
        Ref<Collider> b;
        std::uint32_t registrationA = 0;
        std::uint32_t registrationB = 0;
        bool fromRemoval = false;  // ended by a change outside the step
        bool skipA = false;        // that side is leaving the world
        bool skipB = false;
    };

    void AddToWorld(Collider& collider);
    void AddToWorld(Rigidbody& body);
    void AttachToNearestBody(Collider& collider);
    void Attach(Collider& collider, Rigidbody& body);
    void Detach(Collider& collider);
    void SyncCollider(Collider& collider);
    void WriteBackBodies();

    void OnContact(const ContactEvent& event);
    void Dispatch();
    void DeliverBoth(const QueuedContact& queued);
    void Deliver(const QueuedContact& queued, bool toA);
    void DeliverToObject(GameObject& target, const QueuedContact& queued, bool toA);
    bool StillCurrent(const QueuedContact& queued) const;

    PhysicsWorld world;
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<QueuedContact> queue;
    std::vector<Ref<Component>> receivers;
    std::vector<ColliderId> overlapScratch;
    std::uint64_t seenStamp = ~0ull;
    std::uint64_t seenFrame = ~0ull;
    Collider* leaving = nullptr;  // the collider being unregistered
    int holdDepth = 0;
    Subscription sceneUnloaded;  // rebuilds the world from the kept bodies when a scene goes
    bool installed = false;
    bool stepping = false;
    bool dispatching = false;

    friend class Physics;
};

}  // namespace Engine
