/*
 * Measures seconds from a steady clock reading taken at construction, so changes to the wall clock
 * do not affect it; sleeping until a past time returns at once.
 */
#include "engine/runtime/clock.h"

#include <chrono>
#include <thread>

namespace Engine {
namespace {
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SystemClock::SystemClock() : origin(SteadySeconds()) {}

double SystemClock::Now() const { return SteadySeconds() - origin; }

void SystemClock::SleepUntil(double seconds) {
    double remaining = seconds - Now();
    if (remaining > 0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
}

}  // namespace Engine
