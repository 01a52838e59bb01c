/*
 * Formats a time in the device's zone, using localtime_r so that no static buffer is shared
 * between threads.
 */
#include "server/api/local_timestamp.h"

#include <fmt/core.h>

#include <cstdlib>

namespace Quor::GameApi {

std::string FormatLocalTimestamp(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    long offsetMinutes = local.tm_gmtoff / 60;
    // The sign is taken before labs drops it: -12600 seconds gives -210 minutes, written as
    // "-03:30".
    char sign = offsetMinutes < 0 ? '-' : '+';
    offsetMinutes = std::labs(offsetMinutes);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, sign, offsetMinutes / 60,
                       offsetMinutes % 60);
}

}  // namespace Quor::GameApi
