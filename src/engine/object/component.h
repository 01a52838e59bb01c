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

    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return activeAndEnabled; }
    bool IsDestroyQueued() const { return destroyQueued; }

    template <typename T>
    T* GetComponent() const;

    // Starts a routine owned by this component. It runs at once up to its
    // first wait, and stops when this component's object is deactivated or
    // the component is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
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
