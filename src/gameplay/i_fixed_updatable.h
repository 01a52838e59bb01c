#pragma once
// An object that runs on the physics step without being a component of its
// own: a component, or a plain Engine::Object, that implements this. It is
// ticked by GameplayController once per step while it is registered there,
// and skipped once destroyed.

namespace Quor {

class IFixedUpdatable {
public:
    virtual ~IFixedUpdatable() = default;
    virtual void FixedUpdate() = 0;
};

}  // namespace Quor
