#pragma once
// The frame loop. One frame runs, in order: input, pending Starts, the fixed
// steps (FixedUpdate, then physics, then routines waiting for the step),
// Update, routines, after-update systems, animation, LateUpdate, render,
// end-of-frame routines and systems, and finally the destroy queue.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class IClock;
class IPlatform;
class ManualClock;

enum class FramePhase { Input, FixedUpdateAfterComponents, AfterUpdate, Animation, Render, EndOfFrame };

struct RunLimits {
    std::int64_t maxFrames = -1;  // -1: no limit
    double maxSeconds = -1.0;     // wall time; -1: no limit
};

class Runtime {
public:
    using SystemId = std::uint64_t;

    // The one frame loop of the process.
    static Runtime& Get();

    // Engine services hook a phase without the loop knowing them; systems of
    // one phase run in the order added. Removing an unknown id does nothing.
    SystemId AddSystem(FramePhase phase, std::function<void()> callback);
    void RemoveSystem(SystemId id);

    // The clock real time is read from.
    IClock& Clock() const { return *clock; }
    // Replaces the clock (a ManualClock in tests); the next frame's real time
    // is measured from the new clock's now. UseSystemClock goes back to the
    // steady system clock.
    void UseClock(IClock& replacement);
    void UseSystemClock();

    // The window platform the frames pump and present through; null (the
    // default) for headless runs. Not owned: its owner removes it before it goes.
    void UsePlatform(IPlatform* platform);
    IPlatform* Platform() const { return platform; }

    // Runs one frame; the real time elapsed is read from the clock.
    void RunFrame();
    // Advances a manual clock by frameSeconds before each of count frames;
    // without a manual clock it logs an error and runs them on the real clock.
    void StepFrames(int count, double frameSeconds);
    // Plays frames paced to the application's frame rate until Quit or a limit.
    void Run(const RunLimits& limits);

    // The application going to the background (true) or coming back: the
    // focus (unless it already is so), then the pause notice, to every
    // component; the same state again does nothing.
    void SetPaused(bool paused);
    // The application losing (false) or regaining its focus without going to
    // the background: the focus notice to every component; the same state
    // again does nothing.
    void SetFocused(bool focused);
    // Asks the application to quit and sends the quit notice to every
    // component, once until the next Reset.
    void NotifyQuit();

    // Destroys every object and routine, restarts time, then runs every reset
    // hook in the order registered (tests, shutdown).
    void Reset();
    // Registers what Reset runs for a service with process-wide state (pending
    // scene loads, caches, static events, singletons); registering a name again
    // replaces its hook, so a service may register each time it starts.
    void AddResetHook(std::string name, std::function<void()> hook);

private:
    Runtime();
    void RunSystems(FramePhase phase);
    void RunFixedSteps(double scaledDelta);

    struct System {
        SystemId id;
        FramePhase phase;
        std::function<void()> callback;
        bool removed = false;  // removed during a pass; erased at its end
    };
    struct ResetHook {
        std::string name;
        std::function<void()> hook;
    };
    std::vector<std::unique_ptr<System>> systems;
    int systemPassDepth = 0;
    std::vector<ResetHook> resetHooks;
    SystemId nextSystemId = 1;
    std::unique_ptr<IClock> systemClock;
    IClock* clock;
    ManualClock* manualClock = nullptr;
    double lastFrameRealTime = 0.0;
    double fixedAccumulator = 0.0;
    bool quitNotified = false;
    bool focused = true;
    IPlatform* platform = nullptr;
};

}  // namespace Engine
