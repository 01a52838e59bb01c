/*
 * Connects coroutines to the scheduler. When a routine waits, its awaiter calls a RoutineWaits
 * function, which records the wait in the RoutineTask shared by the whole chain of nested
 * routines. Awaiting another Routine instead passes control straight into it, and its end passes
 * control back. The scheduler must have set the root promise's task before the first resume,
 * because each wait writes through that pointer.
 */
#include "engine/routine/routine.h"

#include "engine/object/component_memory.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/runtime/async_operation.h"
#include "engine/runtime/time.h"

namespace Engine {

namespace {
// Routines run on the main thread only, like every engine object. Sanitizer
// builds use the plain heap so every check stays exact.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooledFrames = false;
#else
constexpr bool kPooledFrames = true;
#endif

// Never destroyed: routines held by other statics may end after it would be.
SlabPool& FramePool() {
    static SlabPool* pool = new SlabPool;
    return *pool;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t bytes) {
    if constexpr (kPooledFrames)
        if (void* frame = FramePool().Allocate(bytes)) return frame;
    return ::operator new(bytes);
}

// The size alone decides which allocator takes the frame back.
void Routine::promise_type::operator delete(void* frame, std::size_t bytes) noexcept {
    if (!frame) return;
    if (kPooledFrames && bytes != 0 && bytes <= SlabPool::kLargest)
        FramePool().Free(frame, bytes);
    else
        ::operator delete(frame);
}

bool RoutineHandle::IsRunning() const { return index != 0 && RoutineScheduler::Get().IsRunning(*this); }

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this check a self-move would destroy the frame and keep a dangling handle to it.
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

// Destroying a suspended frame destroys its locals too, so an inner Routine held there goes with
// it.
Routine::~Routine() {
    if (handle) handle.destroy();
}

// Returning the outer handle resumes it directly. With no outer routine, the no-op handle lets
// control return to the scheduler's Resume call.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept {
    if (auto continuation = finished.promise().continuation) return continuation;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle outer) noexcept {
    // The inner routine needs the task before it runs, since its own waits are recorded there.
    inner.promise().task = outer.promise().task;
    inner.promise().continuation = outer;
    return inner;
}

void Routine::NestedAwaiter::await_resume() {
    if (inner && inner.promise().error) std::rethrow_exception(inner.promise().error);
}

bool WaitOperation::await_ready() const noexcept { return operation.IsDone(); }

namespace RoutineWaits {
namespace {
// Makes the waiting routine the one to resume, be it root or nested, and stamps the frame that
// ReadyAfterUpdate compares. Callers then fill in the field their kind of wait uses.
RoutineTask& Suspend(Routine::Handle waiting, RoutineWait wait) {
    RoutineTask& task = *waiting.promise().task;
    task.current = waiting;
    task.wait = wait;
    task.waitFrame = Time::FrameCount();
    return task;
}
}  // namespace

void NextFrame(Routine::Handle waiting) { Suspend(waiting, RoutineWait::NextFrame); }
void ScaledUntil(Routine::Handle waiting, double scaledTime) { Suspend(waiting, RoutineWait::ScaledTime).until = scaledTime; }
void RealUntil(Routine::Handle waiting, double realTime) { Suspend(waiting, RoutineWait::RealTime).until = realTime; }
std::uint64_t ParkCondition(std::function<bool()> condition) {
    return RoutineScheduler::Get().ParkCondition(std::move(condition));
}
void UntilParked(Routine::Handle waiting, std::uint64_t ticket, bool negate) {
    std::function<bool()> condition = RoutineScheduler::Get().TakeParkedCondition(ticket);
    // An empty condition is not wrapped, because calling the wrapper would throw
    // std::bad_function_call.
    if (negate && condition) condition = [inner = std::move(condition)] { return !inner(); };
    Suspend(waiting, RoutineWait::Condition).condition = std::move(condition);
}
void EndOfFrame(Routine::Handle waiting) { Suspend(waiting, RoutineWait::EndOfFrame); }
void FixedStep(Routine::Handle waiting) { Suspend(waiting, RoutineWait::FixedStep); }
void Operation(Routine::Handle waiting, const AsyncOperation& operation) {
    // Only the address is kept, so the operation must outlive the wait.
    Suspend(waiting, RoutineWait::Operation).operation = &operation;
}
void OtherRoutine(Routine::Handle waiting, RoutineHandle other) { Suspend(waiting, RoutineWait::OtherRoutine).other = other; }
double ScaledNow() { return Time::GetTime(); }
double RealNow() { return Time::RealtimeSinceStartup(); }
}  // namespace RoutineWaits

}  // namespace Engine
