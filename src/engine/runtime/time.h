#pragma once
// Frame and game time, as the frame loop last set it. During a physics step
// DeltaTime() answers the fixed step length.

#include <cstdint>

namespace Engine {

class Time {
public:
    static double DeltaTime();
    static double UnscaledDeltaTime();
    static double FixedDeltaTime();
    static void SetFixedDeltaTime(double seconds);
    static double MaximumDeltaTime();
    static void SetMaximumDeltaTime(double seconds);
    static double TimeScale();
    static void SetTimeScale(double scale);
    // Scaled seconds since start-up at the start of this frame.
    static double GetTime();
    static double UnscaledTime();
    static double FixedTime();
    // Real seconds since start-up, read from the clock now.
    static double RealtimeSinceStartup();
    static std::uint64_t FrameCount();
    static bool InFixedTimeStep();

private:
    friend class Runtime;
    struct State;
    static State& Mutable();
};

}  // namespace Engine
