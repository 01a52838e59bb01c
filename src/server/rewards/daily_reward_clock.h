#pragma once
// Moves the daily-reward day bounds from the server's clock onto the
// device's, so countdowns shown from the device clock end when the server's
// reward day does.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quor::GameApi::DataObjects::DailyRewards {
struct DailyRewardState;
}

namespace Quor::DailyRewards {

// Unix seconds of "yyyy-MM-ddTHH:mm:ss[.fraction](Z|+hh:mm|-hh:mm)"; nothing
// when the text is not a date and time with an offset.
std::optional<std::int64_t> ParseTimestampWithOffset(std::string_view text);

// Shifts dayStartEpoch and dayEndEpoch by (deviceNow - server time); leaves
// them as sent when the server time stamp is missing or unreadable.
void ApplyDeviceClockCorrection(GameApi::DataObjects::DailyRewards::DailyRewardState& state,
                                const std::optional<std::string>& serverTimestamp, std::int64_t deviceNow);

}  // namespace Quor::DailyRewards
