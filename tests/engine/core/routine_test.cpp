/*
 * Starts coroutines on components and checks in which frame and phase each wait ends, and what
 * ends a routine early. StartRoutine runs the body up to its first wait and returns a handle;
 * after that the frame loop resumes it, so tests alternate between Frames and checks on a trace, a
 * flag or a counter. Much of the rest concerns stopping: by handle, by owner, by deactivating or
 * destroying the object, or by an error. The end of the code watches coroutine frames being freed,
 * through destructors that write to the trace.
 */
#include "engine/object/component.h"
#include "engine/object/world.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/runtime/async_operation.h"
#include "engine/runtime/time.h"
#include "engine/log/capture_sink.h"
#include "engine/engine_fixture.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Has no behaviour of its own; it only serves as the owner that routines are started on and
// stopped with.
class Host : public Component {};

// An operation that finishes when the test sets done, so the frame in which a wait on it ends is
// under the test's control.
class FakeOperation : public AsyncOperation {
public:
    float Progress() const override { return done ? 1.0f : 0.5f; }
    bool IsDone() const override { return done; }
    bool done = false;
};

class Routines : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host = &GameObject::Create("Host").AddComponent<Host>();
    }
    Host* host = nullptr;
    std::vector<std::string> trace;
};

TEST_F(Routines, RunsAtOnceUpToTheFirstWaitThenOncePerFrame) {
    // A coroutine lambda's captures live in the lambda object, not in the coroutine frame. The
    // lambda is therefore kept in a named variable that outlives the routine; calling a temporary
    // one would leave the captures dangling after the first wait. The other capturing bodies here
    // follow the same rule.
    auto routine = [&]() -> Routine {
        trace.push_back("start");
        co_await NextFrame{};
        trace.push_back("frame " + std::to_string(Time::FrameCount()));
        co_await NextFrame{};
        trace.push_back("frame " + std::to_string(Time::FrameCount()));
    };
    RoutineHandle handle = host->StartRoutine(routine());
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
    EXPECT_TRUE(handle.IsRunning());
    // One frame more than the two waits need, to show that nothing is added after the body has
    // ended.
    Frames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "frame 1", "frame 2"}));
    EXPECT_FALSE(handle.IsRunning());
}

// Starts one routine from the chosen hook in frame kStartFrame and notes the
// frame it starts in and the frame its first NextFrame wait ends in.
class FrameProbe : public Component {
public:
    enum class Hook { FixedUpdate, Update, LateUpdate };
    static constexpr std::uint64_t kStartFrame = 2;

    Hook hook = Hook::Update;
    // Zero stands for "not yet", which cannot be mistaken for the frames noted here, 2 and 3.
    std::uint64_t startedIn = 0, resumedIn = 0;

    void FixedUpdate() override { StartIn(Hook::FixedUpdate); }
    void Update() override { StartIn(Hook::Update); }
    void LateUpdate() override { StartIn(Hook::LateUpdate); }

private:
    void StartIn(Hook caller) {
        // Every hook passes through here, but only the chosen one in the one chosen frame starts a
        // routine. For FixedUpdate this relies on a single fixed step per frame; two steps in
        // frame 2 would start two.
        if (caller == hook && Time::FrameCount() == kStartFrame) StartRoutine(Probe());
    }
    Routine Probe() {
        startedIn = Time::FrameCount();
        co_await NextFrame{};
        resumedIn = Time::FrameCount();
    }
};

// The routine pass after Update must not count a wait that began earlier in
// the same frame as a frame gone by.
TEST_F(Routines, NextFrameStartedFromAComponentHookEndsInTheFollowingFrame) {
    struct Case {
        const char* hook;
        FrameProbe::Hook which;
    };
    const Case cases[] = {
        {"FixedUpdate", FrameProbe::Hook::FixedUpdate},
        {"Update", FrameProbe::Hook::Update},
        {"LateUpdate", FrameProbe::Hook::LateUpdate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        // The frame count has to begin again for each case. If it ran on, the second case would
        // cover frames 4 to 6 and its probe, waiting for frame 2, would never start.
        Runtime::Get().Reset();
        FrameProbe& probe = GameObject::Create("Probe").AddComponent<FrameProbe>();
        probe.hook = c.which;
        Frames(static_cast<int>(FrameProbe::kStartFrame), 0.02);  // one fixed step per frame
        EXPECT_EQ(probe.startedIn, FrameProbe::kStartFrame);
        // Frame 2 is over and the routine is still waiting, whichever hook began it. Frame 3, run
        // next, must end the wait.
        EXPECT_EQ(probe.resumedIn, 0u);
        Frames(1, 0.02);
        EXPECT_EQ(probe.resumedIn, FrameProbe::kStartFrame + 1);
    }
}

TEST_F(Routines, ScaledWaitsStopWithTimeScaleZeroButRealTimeWaitsGoOn) {
    bool scaledDone = false, realDone = false;
    auto body1 = [&]() -> Routine {
        co_await Seconds{1.0f};
        scaledDone = true;
    };
    host->StartRoutine(body1());
    auto body2 = [&]() -> Routine {
        co_await RealSeconds{1.0f};
        realDone = true;
    };
    host->StartRoutine(body2());
    Time::SetTimeScale(0.0);
    Frames(90);  // 1.5 s of real time
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    Time::SetTimeScale(1.0);
    // At 60 frames a second, 59 frames make about 0.98 s of scaled time, just short of the wait,
    // and the two after them about 1.02 s. Stepping over frame 60 keeps rounding at exactly one
    // second from deciding the test.
    Frames(59);
    EXPECT_FALSE(scaledDone);
    Frames(2);
    EXPECT_TRUE(scaledDone);
}

TEST_F(Routines, UntilAndWhileAreCheckedEachFrame) {
    bool flag = false;
    int untilSteps = 0, whileSteps = 0;
    auto body3 = [&]() -> Routine {
        co_await Until{[&] { return flag; }};
        ++untilSteps;
    };
    host->StartRoutine(body3());
    auto body4 = [&]() -> Routine {
        co_await While{[&] { return !flag; }};
        ++whileSteps;
    };
    host->StartRoutine(body4());
    Frames(5);
    // Both counters only go up, so a sum of zero means that neither wait has ended.
    EXPECT_EQ(untilSteps + whileSteps, 0);
    flag = true;
    Frames(1);
    EXPECT_EQ(untilSteps, 1);
    EXPECT_EQ(whileSteps, 1);
}

// A condition too large for std::function's inline storage lives on the heap;
// the awaiter must still be freed exactly once (g++ 12 destroys co_await
// temporaries twice).
TEST_F(Routines, LargeConditionsAreFreedOnce) {
    int a = 0, b = 0, c = 0, d = 0;
    bool done = false;
    auto body = [&]() -> Routine {
        co_await Until{[&a, &b, &c, &d] { return a + b + c + d > 0; }};
        co_await While{[&a, &b, &c, &d] { return a + b + c + d < 2; }};
        done = true;
    };
    host->StartRoutine(body());
    Frames(2);
    // The sum becomes 1, which ends the Until (1 > 0) but not the While (1 < 2), so the body moves
    // on to its second wait and stays there. Setting c makes it 2 and ends that one too.
    d = 1;
    Frames(2);
    EXPECT_FALSE(done);
    c = 1;
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(Routines, EndOfFrameAndFixedStepResumeInTheirPhases) {
    std::vector<std::string> order;
    class Marker : public Component {
    public:
        std::vector<std::string>* order = nullptr;
        void FixedUpdate() override { order->push_back("FixedUpdate"); }
        void LateUpdate() override { order->push_back("LateUpdate"); }
    };
    // The pointer must be set before the first frame, since the marker's hooks use it without a
    // check.
    host->GetGameObject().AddComponent<Marker>().order = &order;
    auto body5 = [&]() -> Routine {
        co_await EndOfFrame{};
        order.push_back("end of frame");
        co_await FixedStep{};
        order.push_back("after fixed step");
    };
    host->StartRoutine(body5());
    Frames(1, 0.01);  // no fixed step in this frame
    Frames(1, 0.01);  // one fixed step
    // The end-of-frame wait resumes after LateUpdate. The fixed-step wait then sits out the rest
    // of that frame and resumes after the components' FixedUpdate, still ahead of the next
    // LateUpdate.
    EXPECT_EQ(order, (std::vector<std::string>{"LateUpdate", "end of frame", "FixedUpdate", "after fixed step",
                                               "LateUpdate"}));
}

TEST_F(Routines, NestedRoutineResumesOuterWhenItEnds) {
    auto inner = [&]() -> Routine {
        trace.push_back("inner start");
        co_await NextFrame{};
        trace.push_back("inner end");
    };
    auto body6 = [&]() -> Routine {
        trace.push_back("outer start");
        // The inner body starts at once, within the outer one's start. When it ends, the outer
        // continues in the same frame, so a single frame is enough for both last entries.
        co_await inner();
        trace.push_back("outer end");
    };
    host->StartRoutine(body6());
    EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "inner start"}));
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(Routines, WaitsForAnotherStartedRoutineAndAnOperation) {
    FakeOperation operation;
    // Half a second is 30 frames: after 20 the wait is still open, and after 20 + 12 = 32 it has
    // passed with a little room.
    auto body7 = [&]() -> Routine { co_await Seconds{0.5f}; };
    RoutineHandle first = host->StartRoutine(body7());
    bool afterFirst = false, afterOperation = false;
    auto body8 = [&]() -> Routine {
        co_await WaitFor{first};
        afterFirst = true;
        // The operation is awaited by reference to a local of the test, so it has to outlive the
        // routine's wait.
        co_await operation;
        afterOperation = true;
    };
    host->StartRoutine(body8());
    Frames(20);
    EXPECT_FALSE(afterFirst);
    Frames(12);
    EXPECT_TRUE(afterFirst);
    Frames(3);
    EXPECT_FALSE(afterOperation);
    operation.done = true;
    Frames(1);
    EXPECT_TRUE(afterOperation);
}

TEST_F(Routines, StopOnDeactivateDestroyAndRequest) {
    int ticks = 0;
    auto ticker = [&]() -> Routine {
        while (true) {
            co_await NextFrame{};
            ++ticks;
        }
    };
    RoutineHandle handle = host->StartRoutine(ticker());
    Frames(2);
    EXPECT_EQ(ticks, 2);
    host->StopRoutine(handle);
    Frames(2);
    EXPECT_EQ(ticks, 2);

    handle = host->StartRoutine(ticker());
    // Switching off and on again with no frame between still ends the routine; reactivation does
    // not bring it back, so ticks stays at 2.
    host->GetGameObject().SetActive(false);
    host->GetGameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(handle.IsRunning());

    host->SetEnabled(false);  // disabling the component alone keeps routines running
    handle = host->StartRoutine(ticker());
    Frames(1);
    EXPECT_EQ(ticks, 3);
    Destroy(host->GetGameObject());  // takes effect at the end of the next frame
    // The object lives through the first of these frames, which gives the fourth tick, and is gone
    // before the second, which adds none.
    Frames(2);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(RoutineScheduler::Get().RunningCount(), 0u);
}

// A handle kept after its routine ended must not name the routine that
// reuses its slot: not for IsRunning, not for Stop, not for WaitFor.
TEST_F(Routines, StaleHandleReadsAsEndedAfterItsSlotIsReused) {
    int ticks = 0;
    auto ticker = [&]() -> Routine {
        while (true) {
            co_await NextFrame{};
            ++ticks;
        }
    };
    auto once = []() -> Routine { co_await NextFrame{}; };
    struct Case {
        const char* how;
        bool stopByRequest;
    };
    // A slot can become free in two ways, by a request to stop or by the body running to its end;
    // the old handle must read as ended after either.
    for (const Case& c : {Case{"stopped", true}, Case{"finished", false}}) {
        SCOPED_TRACE(c.how);
        RoutineHandle ended = c.stopByRequest ? host->StartRoutine(ticker()) : host->StartRoutine(once());
        // Copied before the stop, because StopRoutine empties the handle it is given and an empty
        // one would prove nothing about reuse.
        const RoutineHandle staleCopy = ended;
        if (c.stopByRequest) host->StopRoutine(ended);
        Frames(1);
        ASSERT_FALSE(staleCopy.IsRunning());

        RoutineHandle reuser = host->StartRoutine(ticker());
        // An assertion rather than an expectation: unless both handles share a slot, the checks
        // below do not test what they are meant to.
        ASSERT_EQ(reuser.index, staleCopy.index);  // the slot was taken again
        EXPECT_TRUE(reuser.IsRunning());
        EXPECT_FALSE(staleCopy.IsRunning());

        RoutineHandle stopMe = staleCopy;
        host->StopRoutine(stopMe);
        EXPECT_FALSE(stopMe);  // emptied all the same
        EXPECT_TRUE(reuser.IsRunning());

        bool waited = false;
        auto waiter = [&]() -> Routine {
            co_await WaitFor{staleCopy};
            waited = true;
        };
        host->StartRoutine(waiter());
        // The waiter ran to its end inside StartRoutine, with no frame in between.
        EXPECT_TRUE(waited);  // the stale routine has ended; nothing to wait for

        const int before = ticks;
        Frames(1);
        // Exactly one tick: the new ticker survived the stop through the stale handle, and no
        // older ticker is still counting beside it.
        EXPECT_EQ(ticks, before + 1);
        host->StopRoutine(reuser);
        EXPECT_FALSE(reuser.IsRunning());
        Frames(1);
    }
}

TEST_F(Routines, RoutineStoppingItselfByHandleEndsAtItsNextWait) {
    RoutineHandle self;
    int after = 0;
    auto body = [&]() -> Routine {
        // This wait is needed for the handle: self is assigned only when StartRoutine returns,
        // after the body has run up to here.
        co_await NextFrame{};
        // Stopping through self empties it, so a copy is needed to ask for the same routine a
        // second time.
        RoutineHandle copy = self;
        host->StopRoutine(self);
        host->StopRoutine(copy);  // a second stop of the same routine does nothing
        // The stop does not cut off the code that is running, so execution gets this far; the
        // routine then never resumes and after stays 0.
        co_await NextFrame{};
        ++after;
    };
    self = host->StartRoutine(body());
    // Taken before the frames run, as the body will empty self.
    const RoutineHandle kept = self;
    Frames(3);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(kept.IsRunning());
    EXPECT_EQ(RoutineScheduler::Get().RunningCount(), 0u);
}

TEST_F(Routines, RoutineCanStopItselfAndItsOwner) {
    int after = 0;
    auto body9 = [&]() -> Routine {
        co_await NextFrame{};
        // The running routine is among those being stopped. It carries on to its next wait and is
        // not resumed from there.
        host->StopAllRoutines();
        co_await NextFrame{};
        ++after;
    };
    host->StartRoutine(body9());
    Frames(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(RoutineScheduler::Get().RunningCount(), 0u);
}

TEST_F(Routines, ErrorInARoutineIsLoggedAndEndsIt) {
    Log::CaptureSink sink;
    auto failing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    // The error is thrown one level down, so it has to pass from the inner routine to the outer
    // one, whose handle is checked. Frames itself returns normally.
    auto body10 = [&]() -> Routine { co_await failing(); };
    RoutineHandle handle = host->StartRoutine(body10());
    Frames(1);
    EXPECT_TRUE(sink.Contains(Log::Level::Error, "boom"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, InactiveObjectCannotStartARoutine) {
    Log::CaptureSink sink;
    host->GetGameObject().SetActive(false);
    auto body11 = []() -> Routine { co_return; };
    // Refusal shows as an empty handle and a logged error, not as an exception.
    RoutineHandle handle = host->StartRoutine(body11());
    EXPECT_FALSE(handle);
    EXPECT_TRUE(sink.Contains(Log::Level::Error, "inactive"));
}

}  // namespace

namespace {

// Notes its name in the trace when its routine's frame is freed.
struct FrameGuard {
    std::vector<std::string>* trace;
    std::string name;
    // Runs when the coroutine frame is destroyed, also while the body is suspended. The vector
    // must therefore outlive the routine.
    ~FrameGuard() { trace->push_back("freed " + name); }
};

// The name is taken by value, so it is kept in the coroutine frame and stays valid after the
// caller's temporary is gone. The body never ends by itself; only a stop frees the guard.
Routine Guarded(std::vector<std::string>* trace, std::string name) {
    FrameGuard guard{trace, std::move(name)};
    while (true) co_await NextFrame{};
}

// Starts another routine of the same owner when its frame is freed.
Routine Restarting(std::vector<std::string>* trace, Host* host) {
    // Declared before the restarter and so destroyed after it: "late started" is noted ahead of
    // "freed b".
    FrameGuard guard{trace, "b"};
    struct Restarter {
        std::vector<std::string>* trace;
        Host* host;
        ~Restarter() {
            // Starts a routine on the owner whose routines are being stopped at that moment, so
            // the owner's set grows while it is being worked through.
            RoutineHandle late = host->StartRoutine(Guarded(trace, "late"));
            trace->push_back(late.IsRunning() ? "late started" : "late refused");
        }
    } restarter{trace, host};
    while (true) co_await NextFrame{};
}

}  // namespace

// Stopping a component's routines stops exactly its own, in the order they
// started, also one its routines start while they stop; deactivating an
// object stops its routines and no others; finished tasks are reused without
// reviving their handles.
TEST_F(Routines, StoppingAnOwnersRoutinesStopsThemAllInStartOrderAndNoOthers) {
    Host& other = GameObject::Create("Other").AddComponent<Host>();
    std::vector<RoutineHandle> handles;
    handles.push_back(host->StartRoutine(Guarded(&trace, "a")));
    RoutineHandle otherHandle = other.StartRoutine(Guarded(&trace, "other"));
    handles.push_back(host->StartRoutine(Restarting(&trace, host)));
    handles.push_back(host->StartRoutine(Guarded(&trace, "c")));
    Frames(1);
    host->StopAllRoutines();
    // The late routine joined behind c while b was being freed, so it is stopped last. Stopping
    // goes on until the owner has none left, not just through those present at the start.
    EXPECT_EQ(trace, (std::vector<std::string>{"freed a", "late started", "freed b", "freed c", "freed late"}));
    for (const RoutineHandle& handle : handles) EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(otherHandle.IsRunning());
    // The one left belongs to the other component, although it was started between a and b.
    EXPECT_EQ(RoutineScheduler::Get().RunningCount(), 1u);

    trace.clear();
    for (const char* name : {"d", "e"}) handles.push_back(host->StartRoutine(Guarded(&trace, name)));
    Frames(1);
    host->GetGameObject().SetActive(false);
    EXPECT_EQ(trace, (std::vector<std::string>{"freed d", "freed e"}));
    // The list still holds the handles from the first round, so this also shows that d and e,
    // which may have taken over their slots, did not make them read as running.
    for (const RoutineHandle& handle : handles) EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(otherHandle.IsRunning());
    other.GetGameObject().SetActive(false);
    EXPECT_FALSE(otherHandle.IsRunning());
    EXPECT_EQ(RoutineScheduler::Get().RunningCount(), 0u);
}
