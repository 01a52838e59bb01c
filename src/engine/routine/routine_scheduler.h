#pragma once
// Keeps the started routines and resumes each one when its wait is over.
// The frame loop calls the Resume passes; components start and stop routines.

#include "engine/object/ref.h"
#include "engine/routine/routine.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class Component;

enum class RoutineWait { Running, NextFrame, ScaledTime, RealTime, Condition, EndOfFrame, FixedStep, Operation, OtherRoutine };

struct RoutineTask {
    std::uint32_t slot = 0;  // this task's slot while it runs
    Ref<Component> owner;
    const Component* ownerKey = nullptr;  // nullptr: not owned by a component
    Routine root;
    std::coroutine_handle<> current;  // the innermost routine to resume
    RoutineWait wait = RoutineWait::Running;
    std::uint64_t waitFrame = 0;
    double until = 0.0;
    std::function<bool()> condition;
    const AsyncOperation* operation = nullptr;
    RoutineHandle other;
    bool running = false;
    bool finished = false;
    // Neighbours among the unfinished routines of the same owner, in start order.
    RoutineTask* ownerPrev = nullptr;
    RoutineTask* ownerNext = nullptr;
};

class RoutineScheduler {
public:
    // The one scheduler of the process.
    static RoutineScheduler& Get();

    // Runs the routine at once up to its first wait, owned by the component
    // (see Component::StartRoutine); on an inactive object it logs an error
    // and gives an empty handle, as it does for a routine that ends at once.
    RoutineHandle Start(Component& owner, Routine routine);
    // A routine with no owning component; it runs until it ends or is stopped.
    RoutineHandle StartUnowned(Routine routine);
    // Stops the routine and empties the handle; an empty or stale handle
    // (its routine ended, its slot maybe reused) stops nothing.
    void Stop(RoutineHandle& handle);
    // Stops every routine the component owns; none is fine.
    void StopAllFor(const Component& owner);
    // True while the handle's routine has not finished or been stopped;
    // false for an empty or stale handle. Constant time.
    bool IsRunning(RoutineHandle handle) const;
    // Routines started and not yet finished or stopped.
    std::size_t RunningCount() const;

    // Frame-loop passes: resume the routines whose wait is over at that point
    // of the frame (after a physics step, after Update, at the frame's end).
    // Routines started during a pass wait for the next one.
    void ResumeFixedStep();
    void ResumeAfterUpdate();
    void ResumeEndOfFrame();
    // Stops every routine and forgets parked conditions (Runtime::Reset).
    void Reset();

    // Conditions of Until/While between the awaiter's creation and its wait:
    // parking gives a ticket; taking a ticket gives the condition once, and
    // an empty function for an unknown or taken ticket.
    std::uint64_t ParkCondition(std::function<bool()> condition);
    std::function<bool()> TakeParkedCondition(std::uint64_t ticket);

private:
    RoutineScheduler() = default;
    struct Slot {
        RoutineTask* task = nullptr;  // nullptr: free
        std::uint32_t generation = 1;
    };
    // The unfinished routines of one owner, first and last started.
    struct OwnedList {
        RoutineTask* first = nullptr;
        RoutineTask* last = nullptr;
    };
    using OwnedMap = std::unordered_map<const Component*, OwnedList>;

    RoutineHandle Launch(Component* owner, Routine routine);
    RoutineHandle TakeSlot(RoutineTask& task);
    void ReleaseSlot(RoutineTask& task);
    RoutineTask* Resolve(RoutineHandle handle) const;
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    bool ReadyAfterUpdate(const RoutineTask& task, std::uint64_t frame) const;
    template <typename Ready>
    void ResumeWhere(Ready ready);
    void RemoveFinished();
    void LinkOwned(RoutineTask& task);
    void UnlinkOwned(RoutineTask& task);

    std::vector<std::unique_ptr<RoutineTask>> tasks;  // in start order
    std::size_t finishedInTasks = 0;                  // finished ones still listed
    // Finished tasks, kept for the next starts so a warm scheduler allocates nothing.
    std::vector<std::unique_ptr<RoutineTask>> spareTasks;
    // StopAllFor runs for every component whose object goes inactive, so the
    // routines of one owner are found without walking them all.
    OwnedMap owned;
    std::vector<OwnedMap::node_type> spareOwnedNodes;
    std::vector<Slot> slots{Slot{}};                  // slot 0 stays empty
    std::vector<std::uint32_t> freeSlots;
    std::unordered_map<std::uint64_t, std::function<bool()>> parkedConditions;
    std::uint64_t nextTicket = 1;
    int passDepth = 0;
};

}  // namespace Engine
