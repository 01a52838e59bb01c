/*
 * Gives the current UTC time in ticks, from the system clock or from a replacement held in one
 * process-wide slot.
 */
#include "server/data/utc_clock.h"

#include <chrono>

namespace Quor::GameApi::DataObjects {

namespace {
// A function-local static is built on first use, so the slot is ready even during static
// initialisation.
std::function<std::int64_t()>& Override() {
    static std::function<std::int64_t()> clock;
    return clock;
}
}  // namespace

std::int64_t UtcClock::NowTicks() {
    if (Override()) return Override()();
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Counts whole 100 ns steps: 1.5 s after the Unix epoch gives 15,000,000, which is then added
    // to UnixEpochTicks.
    auto hundredsOfNanos = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    return UnixEpochTicks + hundredsOfNanos.count();
}

void UtcClock::SetOverride(std::function<std::int64_t()> clock) { Override() = std::move(clock); }

}  // namespace Quor::GameApi::DataObjects
