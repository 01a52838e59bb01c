/*
 * Runs the game one frame at a time: it reads the clock, turns the elapsed time into the values
 * Time hands out, and calls the world, the routine scheduler and the registered systems in a set
 * order. Run and StepFrames both go through RunFrame; Run paces it and stops on quit or a limit,
 * while StepFrames moves a manual clock by hand. The clock, lastFrameRealTime and fixedAccumulator
 * carry over between frames, so changing the clock or resetting has to set lastFrameRealTime anew.
 */
#include "engine/runtime/runtime.h"

#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/runtime/application.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/platform.h"
#include "engine/runtime/time.h"
#include "engine/runtime/time_state.h"

#include <algorithm>

namespace Engine {

Runtime& Runtime::Get() {
    static Runtime runtime;
    return runtime;
}

Runtime::Runtime() : systemClock(std::make_unique<SystemClock>()), clock(systemClock.get()) {}

Runtime::SystemId Runtime::AddSystem(FramePhase phase, std::function<void()> callback) {
    // Ids count up and are not handed out again, so a stale id cannot remove a later system.
    SystemId id = nextSystemId++;
    systems.push_back(std::make_unique<System>(System{id, phase, std::move(callback)}));
    return id;
}

void Runtime::RemoveSystem(SystemId id) {
    // During a pass the entry only stops running: erasing it would shift the
    // next one under the pass's index and destroy a callback that may be the
    // one running. The pass drops it at its end.
    if (systemPassDepth > 0) {
        for (const auto& system : systems)
            if (system->id == id) system->removed = true;
        return;
    }
    std::erase_if(systems, [id](const auto& system) { return system->id == id; });
}

void Runtime::UseClock(IClock& replacement) {
    clock = &replacement;
    // Null for any other kind of clock, which is how StepFrames knows whether it can advance time.
    manualClock = dynamic_cast<ManualClock*>(&replacement);
    // Two clocks need not share a zero point, so a difference taken across them could be a huge or
    // a negative frame.
    lastFrameRealTime = clock->Now();
}

void Runtime::UseSystemClock() { UseClock(*systemClock); }

void Runtime::RunSystems(FramePhase phase) {
    // Index loop: a system may add another system while it runs (each lives
    // in its own allocation, so a growing list moves no running callback).
    ++systemPassDepth;
    // Counting down in a destructor keeps the depth right even when a callback throws. Only the
    // outermost pass erases, since a nested one would shift entries under the outer loop's index.
    struct EndPass {
        Runtime& runtime;
        ~EndPass() {
            if (--runtime.systemPassDepth == 0)
                std::erase_if(runtime.systems, [](const auto& system) { return system->removed; });
        }
    } endPass{*this};
    // The size is read again on each turn, so a system added for the running phase already runs in
    // this pass.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        System& system = *systems[i];
        if (system.phase == phase && !system.removed) system.callback();
    }
}

// Spends scaled time in whole steps and keeps the rest for later. With a 0.02 s step, a 0.05 s
// frame runs two steps and leaves 0.01; a second such frame runs three and leaves nothing.
void Runtime::RunFixedSteps(double scaledDelta) {
    Time::State& time = Time::Mutable();
    World& world = World::Get();
    fixedAccumulator += scaledDelta;
    const double step = time.fixedDeltaTime;
    // A small tolerance keeps 0.02 s frames at exactly one step each.
    while (fixedAccumulator >= step - 1e-9) {
        fixedAccumulator -= step;
        // While this is set, Time::DeltaTime and Time::GetTime answer with step values, for
        // components, systems and routines alike.
        time.inFixedTimeStep = true;
        time.fixedTime += step;
        world.FixedUpdateAll();
        RunSystems(FramePhase::FixedUpdateAfterComponents);
        RoutineScheduler::Get().ResumeFixedStep();
        time.inFixedTimeStep = false;
    }
    // The tolerance can let a step take slightly more than was there; the tiny debt is dropped.
    if (fixedAccumulator < 0) fixedAccumulator = 0;
}

void Runtime::UsePlatform(IPlatform* replacement) { platform = replacement; }

void Runtime::RunFrame() {
    // The platform's events become input events queued for this frame's input phase.
    if (platform) platform->PumpEvents();
    Time::State& time = Time::Mutable();
    World& world = World::Get();
    RoutineScheduler& routines = RoutineScheduler::Get();

    const double now = clock->Now();
    // A clock that went backwards counts as no time passed.
    const double unscaled = std::max(0.0, now - lastFrameRealTime);
    lastFrameRealTime = now;
    // Keeps one long frame from causing a flood of fixed steps. With the default limit of 1/3 s, a
    // 0.02 s step and time scale 1, a 2 s stall runs at most 17 steps instead of about 100.
    const double clamped = std::min(unscaled, time.maximumDeltaTime);
    time.unscaledDeltaTime = clamped;
    time.deltaTime = clamped * time.timeScale;
    time.unscaledTime += clamped;
    time.time += time.deltaTime;
    ++time.frameCount;

    RunSystems(FramePhase::Input);
    world.RunPendingStarts();
    RunFixedSteps(time.deltaTime);
    // Catches objects made during the fixed steps, so their Start comes before Update.
    world.RunPendingStarts();
    world.UpdateAll();
    routines.ResumeAfterUpdate();
    RunSystems(FramePhase::AfterUpdate);
    RunSystems(FramePhase::Animation);
    world.LateUpdateAll();
    RunSystems(FramePhase::Render);
    routines.ResumeEndOfFrame();
    RunSystems(FramePhase::EndOfFrame);
    // Comes after the EndOfFrame systems, the scene switch among them, so destroys queued there
    // are handled in the same frame.
    world.ProcessDestroyQueue();
    if (platform) platform->Present();
}

void Runtime::StepFrames(int count, double frameSeconds) {
    if (!manualClock) {
        Log::Error("StepFrames needs a manual clock; running frames on the real clock instead");
    }
    for (int i = 0; i < count; ++i) {
        if (manualClock) manualClock->Advance(frameSeconds);
        RunFrame();
    }
}

void Runtime::Run(const RunLimits& limits) {
    const double start = clock->Now();
    std::int64_t frames = 0;
    // Time spent before Run must not count as part of the first frame.
    lastFrameRealTime = start;
    while (!Application::IsQuitting()) {
        // Both limits are checked between frames: maxFrames 0 runs none, and a frame in progress
        // may overrun maxSeconds.
        if (limits.maxFrames >= 0 && frames >= limits.maxFrames) break;
        if (limits.maxSeconds >= 0 && clock->Now() - start >= limits.maxSeconds) break;
        const double frameStart = clock->Now();
        if (Application::IsPaused()) {
            // A backgrounded app renders nothing, but still hears the platform (a restore).
            if (platform) platform->PumpEvents();
            // Wakes about 20 times a second. lastFrameRealTime stays put meanwhile, so the first
            // frame after a pause measures the whole pause and is cut to maximumDeltaTime.
            clock->SleepUntil(frameStart + 0.05);
            continue;
        }
        RunFrame();
        ++frames;
        // The deadline counts from the frame's start, so work uses up part of the wait: 10 ms of
        // work in a 16 ms interval leaves 6 ms of sleep.
        if (!platform || !platform->PacesFrames()) clock->SleepUntil(frameStart + Application::FrameInterval());
    }
    NotifyQuit();
}

void Runtime::SetPaused(bool paused) {
    if (Application::IsPaused() == paused) return;
    Application::SetPaused(paused);
    SetFocused(!paused);
    World::Get().BroadcastApplicationPause(paused);
}

void Runtime::SetFocused(bool hasFocus) {
    if (focused == hasFocus) return;
    focused = hasFocus;
    World::Get().BroadcastApplicationFocus(hasFocus);
}

void Runtime::NotifyQuit() {
    if (quitNotified) return;
    // Set before the broadcast, so a component that calls NotifyQuit from its quit notice does not
    // start a second round.
    quitNotified = true;
    Application::Quit();
    World::Get().BroadcastApplicationQuit();
}

// Clears what a run built up but keeps the registered systems, the hooks, the clock and the
// platform. Hooks come last, so they find the world and time already reset.
void Runtime::Reset() {
    World::Get().Reset();
    RoutineScheduler::Get().Reset();
    Time::Mutable() = Time::State{};
    Application::ResetSettings();
    Application::ClearQuit();
    quitNotified = false;
    focused = true;
    fixedAccumulator = 0.0;
    lastFrameRealTime = clock->Now();
    // A hook may register another; index so the list can grow while it runs.
    for (std::size_t i = 0; i < resetHooks.size(); ++i) {
        // Runs a copy, because the hook may grow the list or replace its own entry while it runs.
        auto hook = resetHooks[i].hook;
        hook();
    }
}

void Runtime::AddResetHook(std::string name, std::function<void()> hook) {
    auto existing = std::find_if(resetHooks.begin(), resetHooks.end(),
                                 [&](const ResetHook& entry) { return entry.name == name; });
    if (existing != resetHooks.end()) {
        // The entry keeps its place, so registering again does not change the order in which hooks
        // run.
        existing->hook = std::move(hook);
        return;
    }
    resetHooks.push_back({std::move(name), std::move(hook)});
}

}  // namespace Engine
