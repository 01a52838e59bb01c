#pragma once
// IActivityObserver: told when one object's activity in the hierarchy changes
// and when the object is doomed (its destruction queued or begun), so a keeper
// of many objects (the object pool) knows which are idle without walking
// them. An object has at most one observer, set with
// GameObject::SetActivityObserver; it hears of a change before the object's
// components do, and of nothing more once the object is doomed.

#include <cstdint>

namespace Engine {

class GameObject;

class IActivityObserver {
public:
    virtual ~IActivityObserver() = default;
    // ActiveInHierarchy() already gives the new state. `key` is the one given with the observer.
    virtual void OnActivityChanged(GameObject& object, std::uint64_t key) = 0;
    // The object is going; its observer is already forgotten.
    virtual void OnDoomed(GameObject& object, std::uint64_t key) = 0;
};

}  // namespace Engine
