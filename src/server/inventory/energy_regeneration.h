#pragma once
// Energy regeneration from a stamp in UTC ticks: one point per period, up to a
// cap. Every value is computed on demand from the clock.

#include <cstdint>

namespace Quor::Inventories::EnergyRegeneration {

struct Rules {
    int cap = 0;
    int periodMinutes = 0;  // 0: no regeneration
};

// trunc(elapsed minutes) / period, truncating toward zero; 0 for period 0.
// Negative when the clock is behind the stamp.
int UncappedGain(std::int64_t regenEpochTicks, std::int64_t nowTicks, const Rules& rules);
// cap - amount when amount + gain passes the cap, else gain; never below 0.
int CapGain(int amount, int gain, const Rules& rules);
// The amount shown: amount + capped gain below the cap, else amount unchanged.
int CurrentAmount(int amount, std::int64_t regenEpochTicks, std::int64_t nowTicks, const Rules& rules);
// Seconds until the next point (ignores the cap); 0 for period 0.
std::int64_t SecondsToNextPoint(std::int64_t regenEpochTicks, std::int64_t nowTicks, const Rules& rules);

}  // namespace Quor::Inventories::EnergyRegeneration
