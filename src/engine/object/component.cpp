/*
 * Forwards component calls to the owning object, the world and the routine scheduler, which do the
 * work.
 */
#include "engine/object/component.h"

#include "engine/object/world.h"
#include "engine/routine/routine_scheduler.h"

namespace Engine {

// Stops the routines here so the scheduler keeps none running for a destroyed owner.
Component::~Component() { RoutineScheduler::Get().StopAllFor(*this); }

Transform& Component::GetTransform() const { return owner->GetTransform(); }

const std::string& Component::Name() const { return owner->Name(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    // Stored before the refresh, which receives only the component.
    enabled = value;
    World::Get().RefreshComponentState(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineScheduler::Get().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) { RoutineScheduler::Get().Stop(handle); }

void Component::StopAllRoutines() { RoutineScheduler::Get().StopAllFor(*this); }

}  // namespace Engine
