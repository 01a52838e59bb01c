#pragma once
// UTC time in ticks of 100 ns counted from 0001-01-01 00:00:00 UTC, the unit of
// the server's energy regeneration stamps. Tests may pin the clock.

#include <cstdint>
#include <functional>

namespace Quor::GameApi::DataObjects {

class UtcClock {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    // Ticks at the Unix epoch (1970-01-01 00:00:00 UTC).
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static std::int64_t NowTicks();
    // Replaces the clock (nullptr restores the system clock).
    static void SetOverride(std::function<std::int64_t()> clock);
};

}  // namespace Quor::GameApi::DataObjects
