#pragma once
// The device's local time as sent in "X-Quor-LocalTimestamp":
// "yyyy-MM-ddTHH:mm:ss" followed by the local offset as "+hh:mm" / "-hh:mm".

#include <ctime>
#include <string>

namespace Quor::GameApi {

std::string FormatLocalTimestamp(std::time_t time);

}  // namespace Quor::GameApi
