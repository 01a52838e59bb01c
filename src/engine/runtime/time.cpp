/*
 * Answers time queries from one process-wide state, which RunFrame fills in at the start of a
 * frame and RunFixedSteps advances; the setters write to the same state.
 */
#include "engine/runtime/time.h"

#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time_state.h"

#include <algorithm>

namespace Engine {

Time::State& Time::Mutable() {
    static State state;
    return state;
}

// Code shared by Update and FixedUpdate can call this in both places and get the length that fits.
double Time::DeltaTime() {
    const State& s = Mutable();
    return s.inFixedTimeStep ? s.fixedDeltaTime : s.deltaTime;
}
double Time::UnscaledDeltaTime() { return Mutable().unscaledDeltaTime; }
double Time::FixedDeltaTime() { return Mutable().fixedDeltaTime; }
// The floor matters: the fixed step loop subtracts this length until the time is used up, and a
// length of zero would never end it.
void Time::SetFixedDeltaTime(double seconds) { Mutable().fixedDeltaTime = std::max(seconds, 0.0001); }
double Time::MaximumDeltaTime() { return Mutable().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(double seconds) { Mutable().maximumDeltaTime = std::max(seconds, 0.0001); }
double Time::TimeScale() { return Mutable().timeScale; }
void Time::SetTimeScale(double scale) { Mutable().timeScale = std::max(scale, 0.0); }
double Time::GetTime() {
    const State& s = Mutable();
    return s.inFixedTimeStep ? s.fixedTime : s.time;
}
double Time::UnscaledTime() { return Mutable().unscaledTime; }
double Time::FixedTime() { return Mutable().fixedTime; }
// Read live, so it moves within a frame and ignores the time scale and the frame limit.
double Time::RealtimeSinceStartup() { return Runtime::Get().Clock().Now(); }
std::uint64_t Time::FrameCount() { return Mutable().frameCount; }
bool Time::InFixedTimeStep() { return Mutable().inFixedTimeStep; }

}  // namespace Engine
