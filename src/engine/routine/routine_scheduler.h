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
    std::uint64_t id = 0;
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
};

class RoutineScheduler {
public:
    static RoutineScheduler& Get();

    RoutineHandle Start(Component& owner, Routine routine);
    // A routine with no owning component; it runs until it ends or is stopped.
    RoutineHandle StartUnowned(Routine routine);
    void Stop(RoutineHandle& handle);
    void StopAllFor(const Component& owner);
    bool IsRunning(std::uint64_t id) const;
    std::size_t RunningCount() const;

    void ResumeFixedStep();
    void ResumeAfterUpdate();
    void ResumeEndOfFrame();
    void Reset();

    // Conditions of Until/While between the awaiter's creation and its wait.
    std::uint64_t ParkCondition(std::function<bool()> condition);
    std::function<bool()> TakeParkedCondition(std::uint64_t ticket);

private:
    RoutineScheduler() = default;
    RoutineHandle Launch(Component* owner, Routine routine);
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    bool ReadyAfterUpdate(const RoutineTask& task, std::uint64_t frame) const;
    template <typename Ready>
    void ResumeWhere(Ready ready);
    void RemoveFinished();

    std::vector<std::unique_ptr<RoutineTask>> tasks;
    std::uint64_t nextId = 1;
    std::unordered_map<std::uint64_t, std::function<bool()>> parkedConditions;
    std::uint64_t nextTicket = 1;
    int passDepth = 0;
};

}  // namespace Engine
