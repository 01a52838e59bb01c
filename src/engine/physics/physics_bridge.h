#pragma once
// PhysicsBridge: ties the collider and rigidbody components to the physics
// world. It keeps the registered components, syncs transforms into the world
// before steps and queries (only the transforms that moved; layers are
// polled once a frame and at each step) and writes simulated poses back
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
class Transform;

class PhysicsBridge {
public:
    // The one bridge, installed on first use.
    static PhysicsBridge& Get();

    // The world the registered components live in.
    PhysicsWorld& World() { return world; }

    // Puts the collider into the world, moving with its nearest registered
    // body; a collider already registered is left as it is.
    void Register(Collider& collider);
    // Takes the collider out, delivering its contacts' exits to the others; an unregistered one does nothing.
    void Unregister(Collider& collider);
    // Rebuilds the collider's shape after its fields changed; an unregistered one does nothing.
    void Refresh(Collider& collider);
    // Puts the body into the world and takes over the colliders below it that
    // have no nearer body; a body already registered is left as it is.
    void Register(Rigidbody& body);
    // Takes the body out; its colliders move with the next body up or stand still. Does nothing if unregistered.
    void Unregister(Rigidbody& body);

    // Hooks the bridge into the frame loop, the scene loads and Runtime::Reset; harmless twice.
    void Install();
    // Syncs transforms, steps the world and delivers the contact callbacks.
    void Step(float fixedDeltaTime);
    // Empties the world and puts the registered components back (those of objects kept across a load).
    void ClearScene();
    // ClearScene, and the world's settings back as they start (Runtime::Reset's hook "engine.physics").
    void Reset();
    // Pushes moved transforms and changed layers to the world; without
    // `force` only when a transform moved or a frame passed since the last sync.
    void SyncBeforeStepOrQuery(bool force);

private:
    PhysicsBridge();
    class Hold;

    struct QueuedContact {
        ContactEvent event;
        Ref<Collider> a;
        Ref<Collider> b;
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
    void SyncLayer(Collider& collider);
    void SyncMoved();
    void WriteBackBodies();

    // What the bridge mirrors of one watched transform: its body and colliders.
    struct Mirror {
        Transform* transform = nullptr;
        Rigidbody* body = nullptr;
        std::vector<Collider*> colliders;
    };
    Mirror& MirrorOf(Transform& transform);
    void ReleaseIfUnused(Transform& transform);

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
    // Slots stay allocated once used, so a pooled object re-registering
    // allocates nothing.
    std::vector<Mirror> mirrors;
    std::vector<std::uint32_t> freeMirrors;
    std::vector<Transform*> movedScratch;
    // The colliders under a body being registered; kept, so that a pooled
    // body switching on again allocates nothing.
    std::vector<Collider*> foundScratch;
    std::vector<Ref<Collider>> candidateScratch;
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
