#pragma once
// The two smaller telemetry events of a chapter run: "weapon_statistics" at
// the end of a run, right after "attempt_end", and "ftue_initial_rooms" for
// each room destroyed on the first play, before its "room_info".

#include "services/analytics/gameplay_analytics.h"
#include "services/analytics/telemetry.h"

#include <cstdint>

namespace Quor::Analytics::RunTelemetry {

inline constexpr const char* WeaponStatisticsEvent = "weapon_statistics";
inline constexpr const char* FtueInitialRoomsEvent = "ftue_initial_rooms";

// primaryWeaponId / secondaryWeaponId: resource ids of the equipped weapons (0: none).
LogParams WeaponStatisticsParams(std::int32_t primaryWeaponId, std::int32_t secondaryWeaponId,
                                 const GameplayAnalytics::WeaponStats& stats);
// roomId: the room's 0-based position in the run.
LogParams FtueInitialRoomsParams(std::int32_t roomId);

// Each sends its event; false (nothing sent) without the account kit.
bool SendWeaponStatistics(std::int32_t primaryWeaponId, std::int32_t secondaryWeaponId,
                          const GameplayAnalytics::WeaponStats& stats);
bool SendFtueInitialRooms(std::int32_t roomId);

}  // namespace Quor::Analytics::RunTelemetry
