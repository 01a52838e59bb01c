#pragma once
// Frame and game time, as the frame loop last set it. During a physics step
// DeltaTime() answers the fixed step length.

#include <cstdint>

namespace Engine {

class Time {
public:
    // Scaled seconds of this frame (the step length inside a physics step),
    // and the same unscaled.
    static double DeltaTime();
    static double UnscaledDeltaTime();
    // Length of a physics step; a length below 0.0001 s is taken as 0.0001 s.
    static double FixedDeltaTime();
    static void SetFixedDeltaTime(double seconds);
    // The longest frame counted; longer frames count as this long (same floor).
    static double MaximumDeltaTime();
    static void SetMaximumDeltaTime(double seconds);
    // Game time runs at this multiple of real time; a negative scale is taken as 0.
    static double TimeScale();
    static void SetTimeScale(double scale);
    // Scaled seconds since start-up at the start of this frame (the step's
    // time inside a physics step).
    static double GetTime();
    // Unscaled seconds since start-up at the start of this frame.
    static double UnscaledTime();
    // Scaled time of the latest physics step.
    static double FixedTime();
    // Real seconds since start-up, read from the clock now.
    static double RealtimeSinceStartup();
    // Frames run since start-up (or the last Runtime::Reset).
    static std::uint64_t FrameCount();
    // True while the physics steps of a frame run.
    static bool InFixedTimeStep();

private:
    friend class Runtime;
    struct State;
    static State& Mutable();
};

}  // namespace Engine
