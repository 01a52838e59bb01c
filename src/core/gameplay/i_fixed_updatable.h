#pragma once
// A plain (non-component) object that runs on the physics step. It is ticked
// by GameplayController once per step while it is registered there.

namespace Quor {

class IFixedUpdatable {
public:
    virtual ~IFixedUpdatable() = default;
    virtual void FixedUpdate() = 0;
};

}  // namespace Quor
