#include "engine/physics/physics_bridge.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Below this an attached collider's offset from its body counts as unchanged
// (recomputing it from world poses leaves rounding noise).
constexpr float kOffsetTolerance = 1e-4f;

Pose WorldPose(const Transform& transform) { return Pose{transform.Position(), transform.Rotation()}; }

// `child`'s pose in the space of `parent` (positions and rotations only).
Pose RelativePose(const Transform& parent, const Transform& child) {
    glm::quat inverse = glm::inverse(parent.Rotation());
    return Pose{inverse * (child.Position() - parent.Position()), glm::normalize(inverse * child.Rotation())};
}

bool OffsetChanged(const Pose& a, const Pose& b) {
    if (glm::length(a.position - b.position) > kOffsetTolerance) return true;
    return std::abs(glm::dot(a.rotation, b.rotation)) < 1.0f - kOffsetTolerance * kOffsetTolerance;
}

Rigidbody* NearestRegisteredBody(Collider& collider) {
    for (Transform* t = &collider.GetTransform(); t; t = t->Parent()) {
        GameObject& object = t->GetGameObject();
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
            if (auto* body = dynamic_cast<Rigidbody*>(object.GetComponentAt(i)); body && body->Id() != kNoBody)
                return body;
    }
    return nullptr;
}

template <typename T>
void SwapRemove(std::vector<T*>& list, T& item, std::size_t T::*index) {
    std::size_t at = item.*index;
    if (at >= list.size() || list[at] != &item) return;
    list[at] = list.back();
    list[at]->*index = at;
    list.pop_back();
}

}  // namespace

// Holds callbacks back while the bridge changes its books, then delivers
// what the change caused (exits of ended contacts) before returning, while
// both colliders still exist. Inside another callback those exits are
// delivered from within it; the events queued before stay in order.
class PhysicsBridge::Hold {
public:
    explicit Hold(PhysicsBridge& bridge) : bridge(bridge) {
        if (bridge.holdDepth++ == 0) mark = bridge.queue.size();
    }
    ~Hold() {
        if (--bridge.holdDepth != 0 || bridge.stepping) return;
        if (!bridge.dispatching) {
            if (!bridge.queue.empty()) bridge.Dispatch();
            return;
        }
        std::vector<QueuedContact> caused(bridge.queue.begin() + static_cast<std::ptrdiff_t>(mark), bridge.queue.end());
        bridge.queue.resize(mark);
        for (const QueuedContact& queued : caused) bridge.DeliverBoth(queued);
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    PhysicsBridge& bridge;
    std::size_t mark = 0;
};

PhysicsBridge& PhysicsBridge::Get() {
    static PhysicsBridge bridge;
    bridge.Install();
    return bridge;
}

PhysicsBridge::PhysicsBridge() {
    world.SetContactListener([this](const ContactEvent& event) { OnContact(event); });
    world.SetSyncHooks([this] { SyncBeforeStepOrQuery(false); }, [this] { WriteBackBodies(); });
}

void PhysicsBridge::Install() {
    if (installed) return;
    installed = true;
    Runtime::Get().AddSystem(FramePhase::FixedUpdateAfterComponents,
                             [this] { Step(static_cast<float>(Time::FixedDeltaTime())); });
    sceneUnloaded = SceneManager::AddSceneUnloadedListener([this](int) { ClearScene(); });
    Runtime::Get().AddResetHook("engine.physics", [this] { Reset(); });
}

void PhysicsBridge::Reset() {
    ClearScene();
    world.ResetSettings();
}

// ---- Colliders -------------------------------------------------------------

void PhysicsBridge::Register(Collider& collider) {
    if (collider.id != kNoCollider) return;
    Hold hold(*this);
    collider.registryIndex = colliders.size();
    colliders.push_back(&collider);
    MirrorOf(collider.GetTransform()).colliders.push_back(&collider);
    AddToWorld(collider);
}

void PhysicsBridge::AddToWorld(Collider& collider) {
    Transform& transform = collider.GetTransform();
    collider.attachedBody = nullptr;
    collider.syncedScale = transform.LossyScale();
    collider.syncedLayer = collider.GetGameObject().Layer();
    collider.id = world.AddCollider(collider.BuildDesc(collider.syncedScale), WorldPose(transform), &collider);
    collider.syncedStamp = transform.ChangeStamp();
    AttachToNearestBody(collider);
}

void PhysicsBridge::Unregister(Collider& collider) {
    if (collider.id == kNoCollider) return;
    Hold hold(*this);
    if (Rigidbody* body = collider.attachedBody) std::erase(body->colliders, &collider);
    collider.attachedBody = nullptr;
    ColliderId id = collider.id;
    collider.id = kNoCollider;
    SwapRemove(colliders, collider, &Collider::registryIndex);
    std::erase(MirrorOf(collider.GetTransform()).colliders, &collider);
    ReleaseIfUnused(collider.GetTransform());
    // Only the colliders it touched hear the exits; it is leaving itself.
    leaving = &collider;
    world.RemoveCollider(id);
    leaving = nullptr;
}

void PhysicsBridge::Refresh(Collider& collider) {
    if (collider.id == kNoCollider) return;
    Hold hold(*this);
    collider.syncedScale = collider.GetTransform().LossyScale();
    world.UpdateCollider(collider.id, collider.BuildDesc(collider.syncedScale));
    // A solid mesh cannot ride on a body; the world left it static.
    if (collider.attachedBody && world.AttachedBody(collider.id) == kNoBody) {
        std::erase(collider.attachedBody->colliders, &collider);
        collider.attachedBody = nullptr;
        world.SetColliderPose(collider.id, WorldPose(collider.GetTransform()));
    }
}

void PhysicsBridge::AttachToNearestBody(Collider& collider) {
    if (Rigidbody* body = NearestRegisteredBody(collider)) Attach(collider, *body);
}

void PhysicsBridge::Attach(Collider& collider, Rigidbody& body) {
    Pose local = RelativePose(body.GetTransform(), collider.GetTransform());
    world.AttachCollider(collider.id, body.id, local);
    if (world.AttachedBody(collider.id) != body.id) return;  // refused (a solid mesh)
    collider.attachedBody = &body;
    collider.localPose = local;
    body.colliders.push_back(&collider);
}

void PhysicsBridge::Detach(Collider& collider) {
    Rigidbody* body = collider.attachedBody;
    if (!body) return;
    std::erase(body->colliders, &collider);
    collider.attachedBody = nullptr;
    world.DetachCollider(collider.id);
    world.SetColliderPose(collider.id, WorldPose(collider.GetTransform()));
}

// ---- Rigidbodies -----------------------------------------------------------

void PhysicsBridge::Register(Rigidbody& body) {
    if (body.id != kNoBody) return;
    Hold hold(*this);
    body.registryIndex = bodies.size();
    bodies.push_back(&body);
    MirrorOf(body.GetTransform()).body = &body;
    AddToWorld(body);
    // Colliders below it that had no nearer body now move with it.
    // Nothing below runs outside code (the hold queues the contacts), so
    // no second registration can reuse the lists while they are walked.
    foundScratch.clear();
    body.GetGameObject().GetComponentsInChildren<Collider>(foundScratch);
    candidateScratch.assign(foundScratch.begin(), foundScratch.end());
    for (const Ref<Collider>& ref : candidateScratch) {
        Collider* collider = ref.Get();
        if (!collider || collider->id == kNoCollider || collider->attachedBody == &body) continue;
        if (NearestRegisteredBody(*collider) != &body) continue;
        Detach(*collider);
        Attach(*collider, body);
    }
    candidateScratch.clear();
}

void PhysicsBridge::AddToWorld(Rigidbody& body) {
    Transform& transform = body.GetTransform();
    body.colliders.clear();
    body.id = world.AddBody(body.Desc(), WorldPose(transform), &body);
    body.syncedStamp = transform.ChangeStamp();
}

void PhysicsBridge::Unregister(Rigidbody& body) {
    if (body.id == kNoBody) return;
    Hold hold(*this);
    std::vector<Ref<Collider>> attached(body.colliders.begin(), body.colliders.end());
    for (const Ref<Collider>& ref : attached)
        if (Collider* collider = ref.Get()) Detach(*collider);
    BodyId id = body.id;
    body.id = kNoBody;
    body.colliders.clear();
    SwapRemove(bodies, body, &Rigidbody::registryIndex);
    if (Mirror& mirror = MirrorOf(body.GetTransform()); mirror.body == &body) mirror.body = nullptr;
    ReleaseIfUnused(body.GetTransform());
    world.RemoveBody(id);
    // Its colliders move with the next body up, or stand still where they are.
    for (const Ref<Collider>& ref : attached)
        if (Collider* collider = ref.Get(); collider && collider->id != kNoCollider) AttachToNearestBody(*collider);
}

// ---- Stepping and syncing ----------------------------------------------------

void PhysicsBridge::Step(float fixedDeltaTime) {
    SyncBeforeStepOrQuery(true);
    stepping = true;
    world.Step(fixedDeltaTime);
    stepping = false;
    if (!dispatching && holdDepth == 0) Dispatch();
}

void PhysicsBridge::SyncBeforeStepOrQuery(bool force) {
    const std::uint64_t latest = Transform::LatestChangeStamp();
    const std::uint64_t frame = Time::FrameCount();
    const bool newFrame = frame != seenFrame;
    if (!force && latest == seenStamp && !newFrame) return;
    Hold hold(*this);
    // By index: syncing a layer never removes a collider, but stay safe if a list changes.
    if (force || newFrame)
        for (std::size_t i = 0; i < colliders.size(); ++i) SyncLayer(*colliders[i]);
    SyncMoved();
    seenStamp = Transform::LatestChangeStamp();
    seenFrame = frame;
}

// Only the watched transforms that moved since the last sync: a query after
// one shot moved costs that shot, not every body in the room.
void PhysicsBridge::SyncMoved() {
    Transform::TakeMovedWatched(movedScratch);
    for (Transform* transform : movedScratch) {
        const std::uint32_t slot = transform->WatchSlot();
        if (slot == Transform::kNotWatched) continue;
        Mirror& mirror = mirrors[slot];
        if (Rigidbody* body = mirror.body; body && transform->ChangeStamp() != body->syncedStamp) {
            world.SetBodyPose(body->id, WorldPose(*transform));
            body->syncedStamp = transform->ChangeStamp();
        }
        for (Collider* collider : mirror.colliders) SyncCollider(*collider);
    }
    movedScratch.clear();
}

void PhysicsBridge::SyncLayer(Collider& collider) {
    GameObject& object = collider.GetGameObject();
    if (object.Layer() == collider.syncedLayer) return;
    collider.syncedLayer = object.Layer();
    world.SetColliderLayer(collider.id, collider.syncedLayer);
}

void PhysicsBridge::SyncCollider(Collider& collider) {
    Transform& transform = collider.GetTransform();
    const std::uint64_t stamp = transform.ChangeStamp();
    if (stamp == collider.syncedStamp) return;
    collider.syncedStamp = stamp;
    glm::vec3 scale = transform.LossyScale();
    if (scale != collider.syncedScale) {
        collider.syncedScale = scale;
        world.UpdateCollider(collider.id, collider.BuildDesc(scale));
    }
    Rigidbody* body = collider.attachedBody;
    if (!body) {
        world.SetColliderPose(collider.id, WorldPose(transform));
        return;
    }
    if (&body->GetGameObject() == &collider.GetGameObject()) return;  // rides at the body's origin
    Pose local = RelativePose(body->GetTransform(), transform);
    if (!OffsetChanged(local, collider.localPose)) return;
    collider.localPose = local;
    world.SetAttachedPose(collider.id, local);
}

PhysicsBridge::Mirror& PhysicsBridge::MirrorOf(Transform& transform) {
    if (std::uint32_t slot = transform.WatchSlot(); slot != Transform::kNotWatched) return mirrors[slot];
    std::uint32_t slot;
    if (!freeMirrors.empty()) {
        slot = freeMirrors.back();
        freeMirrors.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(mirrors.size());
        mirrors.emplace_back();
    }
    mirrors[slot].transform = &transform;
    transform.Watch(slot);
    return mirrors[slot];
}

void PhysicsBridge::ReleaseIfUnused(Transform& transform) {
    const std::uint32_t slot = transform.WatchSlot();
    if (slot == Transform::kNotWatched) return;
    Mirror& mirror = mirrors[slot];
    if (mirror.body || !mirror.colliders.empty()) return;
    mirror.transform = nullptr;
    transform.Unwatch();
    freeMirrors.push_back(slot);
}

// Only the bodies the step moved: the others' transforms already hold their
// poses. Writing back a body the step left alone would also pull a body on a
// child object back from where its parent's write-back just carried it.
void PhysicsBridge::WriteBackBodies() {
    for (BodyId id : world.BodiesMovedByStep()) {
        Rigidbody* body = world.BodyOwner(id);
        if (!body || body->id != id) continue;  // added without a component
        Pose pose = world.BodyPose(id);
        Transform& transform = body->GetTransform();
        if (pose.position != transform.Position() || pose.rotation != transform.Rotation())
            transform.SetPositionAndRotation(pose.position, pose.rotation);
        body->syncedStamp = transform.ChangeStamp();
    }
}

void PhysicsBridge::ClearScene() {
    Hold hold(*this);
    world.Clear();
    // What remains registered belongs to objects kept across the load.
    for (Rigidbody* body : bodies) AddToWorld(*body);
    for (Collider* collider : colliders) AddToWorld(*collider);
    seenStamp = ~0ull;
}

// ---- Contact callbacks -----------------------------------------------------

void PhysicsBridge::OnContact(const ContactEvent& event) {
    // Colliders put into the world without a component have nobody to tell.
    if (!event.ownerA || !event.ownerB) return;
    QueuedContact queued;
    queued.event = event;
    queued.a = Ref<Collider>(event.ownerA);
    queued.b = Ref<Collider>(event.ownerB);
    queued.fromRemoval = !stepping;
    queued.skipA = leaving && event.ownerA == leaving;
    queued.skipB = leaving && event.ownerB == leaving;
    queue.push_back(queued);
    if (!stepping && !dispatching && holdDepth == 0) Dispatch();
}

// Checked before each object hears the event: a callback may destroy, remove
// or re-add either collider in between.
bool PhysicsBridge::StillCurrent(const QueuedContact& queued) const {
    const Collider* a = queued.a.Get();
    const Collider* b = queued.b.Get();
    if (!a || !b) return false;
    if (queued.fromRemoval) return true;
    // A collider removed or re-added since the step has a new id and has had its exits already.
    return a->id == queued.event.a && b->id == queued.event.b;
}

void PhysicsBridge::Dispatch() {
    dispatching = true;
    // By index and by copy: callbacks may queue more events (exits of removed colliders).
    for (std::size_t i = 0; i < queue.size(); ++i) {
        QueuedContact queued = queue[i];
        DeliverBoth(queued);
    }
    queue.clear();
    dispatching = false;
}

void PhysicsBridge::DeliverBoth(const QueuedContact& queued) {
    if (!queued.skipA) Deliver(queued, true);
    if (!queued.skipB) Deliver(queued, false);
}

void PhysicsBridge::Deliver(const QueuedContact& queued, bool toA) {
    if (!StillCurrent(queued)) return;
    Collider* self = (toA ? queued.a : queued.b).Get();
    GameObject& own = self->GetGameObject();
    Ref<GameObject> bodyObject;
    if (Rigidbody* body = self->AttachedRigidbody(); body && &body->GetGameObject() != &own)
        bodyObject = Ref<GameObject>(&body->GetGameObject());
    DeliverToObject(own, queued, toA);
    if (GameObject* extra = bodyObject.Get()) DeliverToObject(*extra, queued, toA);
}

void PhysicsBridge::DeliverToObject(GameObject& target, const QueuedContact& queued, bool toA) {
    if (!target.ActiveInHierarchy() || target.IsDestroyQueued() || !StillCurrent(queued)) return;
    const Ref<Collider>& otherRef = toA ? queued.b : queued.a;
    const ContactEvent& event = queued.event;

    Collision collision;
    if (event.kind == ContactKind::Collision) {
        Collider* other = otherRef.Get();
        collision.collider = other;
        collision.rigidbody = other->AttachedRigidbody();
        collision.gameObject = &other->GetGameObject();
        float sign = toA ? 1.0f : -1.0f;
        collision.relativeVelocity = event.relativeVelocity * sign;
        collision.impulse = event.impulse * sign;
        collision.contactCount = event.contactCount;
        for (int i = 0; i < event.contactCount; ++i) {
            ContactPoint point = event.contacts[static_cast<std::size_t>(i)];
            point.normal *= sign;
            collision.contacts[static_cast<std::size_t>(i)] = point;
        }
    }

    // Swapped out, so a nested delivery would get its own list.
    std::vector<Ref<Component>> targets;
    targets.swap(receivers);
    targets.clear();
    for (std::size_t i = 0; i < target.ComponentCount(); ++i) targets.emplace_back(target.GetComponentAt(i));
    for (const Ref<Component>& ref : targets) {
        Component* component = ref.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        if (!StillCurrent(queued)) break;  // a callback destroyed or re-added one side
        Collider* other = otherRef.Get();
        if (event.kind == ContactKind::Trigger) {
            switch (event.phase) {
            case ContactPhase::Enter: component->OnTriggerEnter(*other); break;
            case ContactPhase::Stay: component->OnTriggerStay(*other); break;
            case ContactPhase::Exit: component->OnTriggerExit(*other); break;
            }
        } else {
            switch (event.phase) {
            case ContactPhase::Enter: component->OnCollisionEnter(collision); break;
            case ContactPhase::Stay: component->OnCollisionStay(collision); break;
            case ContactPhase::Exit: component->OnCollisionExit(collision); break;
            }
        }
    }
    receivers.swap(targets);
}

}  // namespace Engine
