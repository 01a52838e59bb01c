/*
 * Works out energy from the time since a stamp, on whole minutes for gains and whole seconds for
 * the wait. CurrentAmount joins UncappedGain and CapGain, and nothing is stored, so the stamp
 * stays with the caller.
 */
#include "server/inventory/energy_regeneration.h"

#include "server/data/utc_clock.h"

#include <algorithm>

namespace Quor::Inventories::EnergyRegeneration {

using GameApi::DataObjects::UtcClock;

int UncappedGain(std::int64_t regenEpochTicks, std::int64_t nowTicks, const Rules& rules) {
    if (rules.periodMinutes == 0) return 0;
    // Truncation toward zero of the elapsed minutes, then of the division.
    std::int64_t elapsedMinutes = (nowTicks - regenEpochTicks) / UtcClock::TicksPerMinute;
    // With a period of 10, 25 minutes give 2 points.
    return static_cast<int>(elapsedMinutes / rules.periodMinutes);
}

int CapGain(int amount, int gain, const Rules& rules) {
    // The sum is widened to 64 bits so that a huge gain cannot overflow before it is compared.
    int capped = static_cast<std::int64_t>(amount) + gain > rules.cap ? rules.cap - amount : gain;
    // An amount already over the cap, or a negative gain, ends as 0.
    return std::max(capped, 0);
}

int CurrentAmount(int amount, std::int64_t regenEpochTicks, std::int64_t nowTicks, const Rules& rules) {
    if (amount >= rules.cap) return amount;
    return amount + CapGain(amount, UncappedGain(regenEpochTicks, nowTicks, rules), rules);
}

std::int64_t SecondsToNextPoint(std::int64_t regenEpochTicks, std::int64_t nowTicks, const Rules& rules) {
    if (rules.periodMinutes <= 0) return 0;
    std::int64_t period = static_cast<std::int64_t>(rules.periodMinutes) * 60;
    std::int64_t elapsed = (nowTicks - regenEpochTicks) / UtcClock::TicksPerSecond;
    // With a period of 60 s and 130 s elapsed: 120 + 60 - 130 = 50. An exact multiple gives a
    // whole period, not 0.
    return (elapsed / period) * period + period - elapsed;
}

}  // namespace Quor::Inventories::EnergyRegeneration
