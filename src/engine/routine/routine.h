#pragma once
// Resumable routines as C++20 coroutines. A function returning Routine can
// co_await the waits below; Component::StartRoutine runs it at once up to its
// first wait, and the frame loop resumes it when the wait is over.
//
//   Engine::Routine Blink(Light& light) {
//       while (true) {
//           light.Toggle();
//           co_await Engine::Seconds{0.5f};
//       }
//   }

#include "engine/object/handle.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class AsyncOperation;
struct RoutineTask;

// Identifies a started routine: a slot of the scheduler plus the generation
// the slot had when the routine started, so a handle kept after its routine
// ended never names the routine that reuses the slot. Index 0 is never used,
// so a zero handle is "nothing was started".
struct RoutineHandle : Handle<struct RoutineTag> {
    // True when a routine was started, whether or not it still runs.
    explicit operator bool() const { return index != 0; }
    // True while the routine has not finished or been stopped; false for an
    // empty or stale handle. Constant time.
    bool IsRunning() const;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        // Frames come from size-class slabs and are reused: routines start
        // and end by the hundred a frame (a shot's hand-back at the frame's end).
        static void* operator new(std::size_t bytes);
        static void operator delete(void* frame, std::size_t bytes) noexcept;

        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;  // the routine awaiting this one
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    // An empty routine (starting it starts nothing), or one that owns the
    // coroutine frame and frees it when destroyed.
    Routine() = default;
    explicit Routine(Handle handle) : handle(handle) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Whether it owns a coroutine; whether it has run to its end (an empty one
    // counts as done); the coroutine itself.
    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }
    Handle GetHandle() const { return handle; }

    // Awaiting a routine runs it as part of the awaiting one; the outer
    // routine resumes when the inner one ends.
    struct NestedAwaiter {
        Handle inner;
        bool await_ready() const noexcept { return !inner || inner.done(); }
        std::coroutine_handle<> await_suspend(Handle outer) noexcept;
        // Rethrows what the inner routine threw, so the outer one can catch it.
        void await_resume();
    };
    NestedAwaiter operator co_await() & { return NestedAwaiter{handle}; }
    NestedAwaiter operator co_await() && { return NestedAwaiter{handle}; }

private:
    Handle handle;
};

// The waits' side of the scheduler, called from the awaiters below; game code
// uses the awaiters. None of them fails.
namespace RoutineWaits {
// Records what the routine waits for; the scheduler resumes it later.
void NextFrame(Routine::Handle waiting);
void ScaledUntil(Routine::Handle waiting, double scaledTime);
void RealUntil(Routine::Handle waiting, double realTime);
// Keeps a condition until a wait claims it; returns its ticket.
std::uint64_t ParkCondition(std::function<bool()> condition);
// Waits until the parked condition holds (or, negated, stops holding).
void UntilParked(Routine::Handle waiting, std::uint64_t ticket, bool negate);
void EndOfFrame(Routine::Handle waiting);
void FixedStep(Routine::Handle waiting);
void Operation(Routine::Handle waiting, const AsyncOperation& operation);
void OtherRoutine(Routine::Handle waiting, RoutineHandle other);
// Scaled game time and real time now, in seconds since start-up.
double ScaledNow();
double RealNow();
}  // namespace RoutineWaits

// Resumes on the next frame, after Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { RoutineWaits::NextFrame(h); }
    void await_resume() const noexcept {}
};

// Waits for scaled game time (stands still while the time scale is 0).
struct Seconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { RoutineWaits::ScaledUntil(h, RoutineWaits::ScaledNow() + seconds); }
    void await_resume() const noexcept {}
};

// Waits for real time, regardless of the time scale.
struct RealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { RoutineWaits::RealUntil(h, RoutineWaits::RealNow() + seconds); }
    void await_resume() const noexcept {}
};

// Waits until the condition holds; it is checked once per frame after Update.
// The condition is parked with the scheduler at once, so the awaiter itself
// stays trivially destructible: g++ 12 destroys a temporary awaiter of a
// co_await expression twice, which would free a heap-held condition twice.
struct Until {
    explicit Until(std::function<bool()> condition) : ticket(RoutineWaits::ParkCondition(std::move(condition))) {}
    std::uint64_t ticket;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { RoutineWaits::UntilParked(h, ticket, false); }
    void await_resume() const noexcept {}
};

// Waits while the condition holds; it is checked once per frame after Update.
struct While {
    explicit While(std::function<bool()> condition) : ticket(RoutineWaits::ParkCondition(std::move(condition))) {}
    std::uint64_t ticket;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { RoutineWaits::UntilParked(h, ticket, true); }
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after rendering.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { RoutineWaits::EndOfFrame(h); }
    void await_resume() const noexcept {}
};

// Resumes after the next physics step.
struct FixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { RoutineWaits::FixedStep(h); }
    void await_resume() const noexcept {}
};

// Waits for a routine started elsewhere (StartRoutine's handle) to end; an
// empty or stale handle does not wait at all.
struct WaitFor {
    RoutineHandle routine;
    bool await_ready() const noexcept { return !routine.IsRunning(); }
    void await_suspend(Routine::Handle h) const { RoutineWaits::OtherRoutine(h, routine); }
    void await_resume() const noexcept {}
};

// Every awaiter here is trivially destructible (see Until).
// Waits until an asynchronous operation (such as a scene load) is done.
struct WaitOperation {
    const AsyncOperation& operation;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const { RoutineWaits::Operation(h, operation); }
    void await_resume() const noexcept {}
};

}  // namespace Engine

namespace Engine {
inline WaitOperation operator co_await(const AsyncOperation& operation) { return WaitOperation{operation}; }
}  // namespace Engine
