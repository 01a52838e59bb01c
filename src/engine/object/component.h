#pragma once
// Component: the unit of behaviour attached to a game object. The world calls
// its lifecycle hooks in the usual engine order:
//   Awake once when its object is first active; OnEnable each time it becomes
//   enabled and active; Start once before its first Update; Update then
//   LateUpdate each frame; FixedUpdate per physics step; OnDisable before it is
//   disabled or destroyed; OnDestroy when destroyed.
// The frame loop calls Update, FixedUpdate and LateUpdate only on components
// whose type overrides them (see frame_hooks.h); declare them protected.

#include "engine/object/component_memory.h"
#include "engine/object/frame_hooks.h"
#include "engine/object/object.h"
#include "engine/object/ref.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

namespace Engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Routine;
struct RoutineHandle;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    // Components are carved from size-class slabs (see component_memory.h).
    static void* operator new(std::size_t bytes) { return ComponentMemory::Allocate(bytes); }
    static void operator delete(void* memory, std::size_t bytes) noexcept { ComponentMemory::Free(memory, bytes); }
    static void* operator new(std::size_t bytes, std::align_val_t alignment) { return ::operator new(bytes, alignment); }
    static void operator delete(void* memory, std::size_t, std::align_val_t alignment) noexcept {
        ::operator delete(memory, alignment);
    }

    // The object this component is attached to (always set once added).
    GameObject& GetGameObject() const { return *owner; }
    // The transform of the component's object.
    Transform& GetTransform() const;
    // The name of the component's object.
    const std::string& Name() const;

    // Whether the component itself is enabled (its object may still be inactive).
    bool Enabled() const { return enabled; }
    // Enables or disables the component, calling OnEnable or OnDisable when
    // that changes whether it is active; setting the current value does nothing.
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return activeAndEnabled; }
    // True once Destroy was called on it and the frame has not yet ended.
    bool IsDestroyQueued() const { return destroyQueued; }

    // The first component of type T on this component's object, or nullptr.
    template <typename T>
    T* GetComponent() const;

    // Starts a routine owned by this component. It runs at once up to its
    // first wait, and stops when this component's object is deactivated or
    // the component is destroyed. On an inactive object it logs an error and
    // gives an empty handle; a routine that ends at once also gives one.
    RoutineHandle StartRoutine(Routine routine);
    // Stops the handle's routine and empties the handle; an empty or stale
    // handle stops nothing.
    void StopRoutine(RoutineHandle& handle);
    // Stops every routine this component owns; none running is fine.
    void StopAllRoutines();

    // Physics notices, sent by the physics bridge to the components of the
    // objects involved; the defaults do nothing.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    // Lifecycle hooks in the order of the comment at the top; the defaults do
    // nothing, and the frame passes skip types that do not override theirs.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* owner = nullptr;
    std::size_t worldIndex = 0;
    // Place in each frame-hook pass of the world; used only for the hooks in frameHooks.
    std::uint32_t hookIndex[kFrameHookCount] = {};
    std::uint8_t frameHooks = kAllFrameHooks;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool startQueued = false;
    bool activeAndEnabled = false;
    bool destroyQueued = false;
    bool destroying = false;
};

}  // namespace Engine

#include "engine/object/game_object.h"

template <typename T>
T* Engine::Component::GetComponent() const {
    return owner->GetComponent<T>();
}
