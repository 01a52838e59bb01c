/*
 * Owns the started routines and drives them from first run to cleanup. Launch gives each a task, a
 * slot and a place in its owner's list, then runs it to its first wait; later passes go through
 * ResumeWhere, which resumes the tasks that are ready. Finish ends a routine at once for handles
 * and owners, but its task stays listed until RemoveFinished, so that a pass can walk the list by
 * index. Routine code and frame destructors may call back in at many points, so bookkeeping is
 * settled before they run.
 */
#include "engine/routine/routine_scheduler.h"

#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/runtime/async_operation.h"
#include "engine/runtime/time.h"

#include <algorithm>

namespace Engine {

RoutineScheduler& RoutineScheduler::Get() {
    static RoutineScheduler scheduler;
    return scheduler;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!owner.GetGameObject().ActiveInHierarchy()) {
        Log::Error("Routine cannot be started because the object {0} is inactive", owner.Name());
        return {};
    }
    return Launch(&owner, std::move(routine));
}

RoutineHandle RoutineScheduler::StartUnowned(Routine routine) { return Launch(nullptr, std::move(routine)); }

RoutineHandle RoutineScheduler::Launch(Component* owner, Routine routine) {
    // An empty or already ended routine takes no task and no slot.
    if (!routine.Valid() || routine.Done()) return {};
    std::unique_ptr<RoutineTask> task;
    if (!spareTasks.empty()) {
        task = std::move(spareTasks.back());
        spareTasks.pop_back();
    } else {
        task = std::make_unique<RoutineTask>();
    }
    task->owner = owner;
    // The plain pointer still finds the owner's list once the Ref is empty, and tells an owned
    // task from an unowned one.
    task->ownerKey = owner;
    task->root = std::move(routine);
    // Must be set before Resume, as the first wait reaches the task through the promise.
    task->root.GetHandle().promise().task = task.get();
    task->current = task->root.GetHandle();
    RoutineTask& started = *task;
    tasks.push_back(std::move(task));
    RoutineHandle handle = TakeSlot(started);
    // Linked before the first run, so a StopAllFor called from inside the routine finds it.
    LinkOwned(started);
    Resume(started);  // runs at once up to the first wait
    // A start made during a pass leaves the list alone, since compacting would shift the indices
    // that pass is using.
    if (passDepth == 0) RemoveFinished();
    return handle;
}

// Runs the innermost routine until the chain waits again or ends. An error that no outer routine
// caught ends up in the root's promise and is logged here, not thrown on to the frame loop.
void RoutineScheduler::Resume(RoutineTask& task) {
    task.wait = RoutineWait::Running;
    // Tells Finish not to destroy frames that are still executing.
    task.running = true;
    std::coroutine_handle<> current = task.current;
    current.resume();
    task.running = false;
    if (task.root.Done()) {
        if (auto error = task.root.GetHandle().promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error("A routine ended with an error: {0}", e.what());
            } catch (...) {
                Log::Error("A routine ended with an unknown error");
            }
        }
        Finish(task);
    } else if (task.finished) {
        Finish(task);  // it was stopped while running; free its frames now
    }
}

// The first start gets index 1, generation 1. Once that ends the slot's generation is 2, so the
// next start gets {1, 2} and Resolve rejects the old {1, 1}.
RoutineHandle RoutineScheduler::TakeSlot(RoutineTask& task) {
    std::uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].task = &task;
    task.slot = index;
    return {{index, slots[index].generation}};
}

void RoutineScheduler::ReleaseSlot(RoutineTask& task) {
    Slot& slot = slots[task.slot];
    slot.task = nullptr;
    ++slot.generation;  // every outstanding handle to this slot turns stale
    freeSlots.push_back(task.slot);
    task.slot = 0;
}

RoutineTask* RoutineScheduler::Resolve(RoutineHandle handle) const {
    if (handle.index == 0 || handle.index >= slots.size()) return nullptr;
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.task : nullptr;
}

void RoutineScheduler::LinkOwned(RoutineTask& task) {
    if (!task.ownerKey) return;
    task.ownerNext = nullptr;
    if (auto found = owned.find(task.ownerKey); found != owned.end()) {
        // The owner already has routines, so this one joins the end and start order is kept.
        task.ownerPrev = found->second.last;
        found->second.last->ownerNext = &task;
        found->second.last = &task;
        return;
    }
    task.ownerPrev = nullptr;
    if (spareOwnedNodes.empty()) {
        owned.emplace(task.ownerKey, OwnedList{&task, &task});
        return;
    }
    OwnedMap::node_type node = std::move(spareOwnedNodes.back());
    spareOwnedNodes.pop_back();
    // An extracted map node allows its key to be changed, so it can serve a new owner without an
    // allocation.
    node.key() = task.ownerKey;
    node.mapped() = OwnedList{&task, &task};
    owned.insert(std::move(node));
}

void RoutineScheduler::UnlinkOwned(RoutineTask& task) {
    if (!task.ownerKey) return;
    auto found = owned.find(task.ownerKey);
    if (found == owned.end()) return;
    OwnedList& list = found->second;
    (task.ownerPrev ? task.ownerPrev->ownerNext : list.first) = task.ownerNext;
    (task.ownerNext ? task.ownerNext->ownerPrev : list.last) = task.ownerPrev;
    task.ownerPrev = task.ownerNext = nullptr;
    // Empty lists leave the map, so a list found there has a first task, which StopAllFor relies
    // on.
    if (!list.first) spareOwnedNodes.push_back(owned.extract(found));
}

void RoutineScheduler::Finish(RoutineTask& task) {
    // A routine stopped while running comes here twice: first from the stop, then from Resume to
    // free its frames. The bookkeeping must happen only once.
    if (!task.finished) {
        task.finished = true;
        ++finishedInTasks;
        ReleaseSlot(task);
        UnlinkOwned(task);
    }
    task.condition = nullptr;
    if (task.running) return;  // freed when the routine next yields
    // Moving the root out first leaves the task empty, so a nested Finish on it has no frame to
    // destroy again.
    Routine frames = std::move(task.root);
    // Destroying the frames may run destructors that start or stop routines.
}

void RoutineScheduler::Stop(RoutineHandle& handle) {
    RoutineTask* task = Resolve(handle);
    // Emptied before Finish, because the handle may itself live in a frame that Finish destroys.
    handle = {};
    if (task) Finish(*task);
}

void RoutineScheduler::StopAllFor(const Component& owner) {
    // Finishing unlinks the first; one started meanwhile by a frame's
    // destructor joins the end and is stopped as well.
    for (auto found = owned.find(&owner); found != owned.end(); found = owned.find(&owner))
        Finish(*found->second.first);
}

// A slot is released when its routine finishes, so a live slot is a running routine.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return Resolve(handle) != nullptr; }

std::size_t RoutineScheduler::RunningCount() const {
    // Counts flags because finished tasks can still be listed.
    return static_cast<std::size_t>(std::count_if(tasks.begin(), tasks.end(), [](const auto& t) { return !t->finished; }));
}

// One pass over the tasks listed at its start. Raising passDepth holds off compaction, so the
// indices stay good even when a resumed routine starts or stops others.
template <typename Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    ++passDepth;
    const std::size_t count = tasks.size();  // routines started now wait for the next pass
    for (std::size_t i = 0; i < count; ++i) {
        // The reference survives growth of the list, which moves the pointers but not the tasks.
        RoutineTask& task = *tasks[i];
        if (task.finished || task.running) continue;
        if (task.ownerKey && !task.owner) {  // owner gone without telling us
            Finish(task);
            continue;
        }
        if (ready(task)) Resume(task);
    }
    --passDepth;
    if (passDepth == 0) RemoveFinished();
}

// A wait begun in frame 10 can end in frame 11 at the earliest, even Seconds{0}. FixedStep and
// EndOfFrame waits fall to the default, as their own passes handle them.
bool RoutineScheduler::ReadyAfterUpdate(const RoutineTask& task, std::uint64_t frame) const {
    if (task.waitFrame >= frame) return false;  // never resume in the frame that started the wait
    switch (task.wait) {
        case RoutineWait::NextFrame: return true;
        case RoutineWait::ScaledTime: return Time::GetTime() >= task.until;
        case RoutineWait::RealTime: return Time::RealtimeSinceStartup() >= task.until;
        case RoutineWait::Condition: return task.condition && task.condition();
        case RoutineWait::Operation: return task.operation->IsDone();
        case RoutineWait::OtherRoutine: return !IsRunning(task.other);
        default: return false;
    }
}

void RoutineScheduler::ResumeAfterUpdate() {
    const std::uint64_t frame = Time::FrameCount();
    ResumeWhere([&](const RoutineTask& task) { return ReadyAfterUpdate(task, frame); });
}

void RoutineScheduler::ResumeFixedStep() {
    ResumeWhere([](const RoutineTask& task) { return task.wait == RoutineWait::FixedStep; });
}

void RoutineScheduler::ResumeEndOfFrame() {
    // No frame check here, so a wait begun during Update can end in the same frame.
    ResumeWhere([](const RoutineTask& task) { return task.wait == RoutineWait::EndOfFrame; });
}

// Compacts in place, keeping start order: with A, B, C listed and B finished, C moves to index 1
// and the list shrinks to two.
void RoutineScheduler::RemoveFinished() {
    if (finishedInTasks == 0) return;
    // Finish has freed their frames and conditions already, so keeping the
    // tasks for reuse runs no code of theirs.
    std::size_t kept = 0;
    std::size_t stillRunning = 0;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        std::unique_ptr<RoutineTask>& task = tasks[i];
        if (task->finished && !task->running) {
            *task = RoutineTask{};
            spareTasks.push_back(std::move(task));
            continue;
        }
        // Its frames are still executing, so it stays listed and counted for a later sweep.
        if (task->finished) ++stillRunning;
        if (kept != i) tasks[kept] = std::move(task);
        ++kept;
    }
    tasks.resize(kept);
    finishedInTasks = stillRunning;
}

std::uint64_t RoutineScheduler::ParkCondition(std::function<bool()> condition) {
    std::uint64_t ticket = nextTicket++;
    parkedConditions.emplace(ticket, std::move(condition));
    return ticket;
}

std::function<bool()> RoutineScheduler::TakeParkedCondition(std::uint64_t ticket) {
    auto it = parkedConditions.find(ticket);
    if (it == parkedConditions.end()) return {};
    // Moved out and erased, so a ticket yields its condition once.
    std::function<bool()> condition = std::move(it->second);
    parkedConditions.erase(it);
    return condition;
}

void RoutineScheduler::Reset() {
    // By index and as a pass: freeing a frame may start a routine (which
    // grows the list) and must not compact it under this loop.
    ++passDepth;
    // The size is read again on each turn, so tasks added meanwhile are stopped too.
    for (std::size_t i = 0; i < tasks.size(); ++i) Finish(*tasks[i]);
    --passDepth;
    RemoveFinished();
    // Slots and nextTicket are not rewound, so earlier handles and tickets do not match new ones.
    parkedConditions.clear();
}

}  // namespace Engine
