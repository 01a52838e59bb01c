#pragma once
// The parts of a component (plain objects it owns and that live exactly as
// long as it does) reach themselves from callbacks that may outlive a frame
// through a PartRef: it resolves only while the owning component lives.

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace Quor {

template <class Part>
class PartRef {
public:
    PartRef(Engine::Component& owner, Part& part) : owner(owner), part(&part) {}
    // The part, or nullptr once its owner has been destroyed.
    Part* Get() const { return owner ? part : nullptr; }

private:
    Engine::Ref<Engine::Component> owner;
    Part* part;
};

// Stops the routine when one was started on owner, and forgets it.
inline void StopRoutineIfRunning(Engine::Component& owner, Engine::RoutineHandle& handle) {
    if (handle) owner.StopRoutine(handle);
    handle = {};
}

}  // namespace Quor
