#pragma once
// Time stamps the API writes: ISO texts for the envelope and .NET ticks for
// energy regeneration stamps.

#include <cstdint>
#include <string>

namespace Quor::DevServer {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
inline constexpr std::int64_t kSecondsPerDay = 86'400;

// Ticks of 100 ns since 0001-01-01 00:00 UTC.
constexpr std::int64_t UnixSecondsToTicks(std::int64_t unixSeconds) {
    return unixSeconds * kTicksPerSecond + kUnixEpochTicks;
}

// "2025-01-01T12:00:00+00:00".
std::string FormatUtc(std::int64_t unixSeconds);
// The same instant in the machine's local time with its offset.
std::string FormatLocal(std::int64_t unixSeconds);

// Start of the day-long period that contains now, periods starting at resetHour UTC.
std::int64_t PeriodStart(std::int64_t unixSeconds, int resetHour);

}  // namespace Quor::DevServer
