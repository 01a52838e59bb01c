#pragma once
// Component: the unit of behaviour attached to a game object. The world calls
// its lifecycle hooks in the usual engine order:
//   Awake once when its object is first active; OnEnable each time it becomes
//   enabled and active; Start once before its first Update; Update then
//   LateUpdate each frame; FixedUpdate per physics step; OnDisable before it is
//   disabled or destroyed; OnDestroy when destroyed.

#include "engine/object/object.h"
#include "engine/object/ref.h"

#include <cstddef>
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
