/*
 * Writes Unix seconds as ISO texts with an offset and finds where a daily period began.
 */
#include "devserver/time_format.h"

#include <fmt/core.h>

#include <ctime>

namespace Quor::DevServer {

namespace {

std::string Format(const std::tm& tm, long offsetSeconds) {
    const char sign = offsetSeconds < 0 ? '-' : '+';
    // The sign is split off first so that both parts stay positive: -19800 gives -05:30.
    const long offset = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", tm.tm_year + 1900, tm.tm_mon + 1,
                       tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, sign, offset / 3600, (offset % 3600) / 60);
}

}  // namespace

std::string FormatUtc(std::int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&time, &tm);
    return Format(tm, 0);
}

std::string FormatLocal(std::int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&time, &tm);
    return Format(tm, tm.tm_gmtoff);
}

// Shifts the reset hour to midnight, cuts to whole days and shifts back. With resetHour 4, 90000
// (01:00 on 2 January 1970) becomes 75600, day 0, and gives 14400, which is 04:00 the day before.
// An hour of 24 counts as 0.
std::int64_t PeriodStart(std::int64_t unixSeconds, int resetHour) {
    const std::int64_t offset = static_cast<std::int64_t>(resetHour % 24) * 3600;
    std::int64_t shifted = unixSeconds - offset;
    std::int64_t day = shifted / kSecondsPerDay;
    if (shifted % kSecondsPerDay < 0) --day;  // floor for instants before 1970
    return day * kSecondsPerDay + offset;
}

}  // namespace Quor::DevServer
