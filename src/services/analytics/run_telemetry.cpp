/*
 * Builds and sends the two smaller run events. Each send function first asks for a sink, then
 * builds its map with the matching params function and returns the result of Telemetry::Send. The
 * params functions use nothing but their arguments, so they can be checked without a sink.
 */
#include "services/analytics/run_telemetry.h"

namespace Quor::Analytics::RunTelemetry {

LogParams WeaponStatisticsParams(std::int32_t primaryWeaponId, std::int32_t secondaryWeaponId,
                                 const GameplayAnalytics::WeaponStats& stats) {
    LogParams params = LogParams::object();
    params["mode_id"] = 0;
    params["primary_weapon_id"] = primaryWeaponId;
    params["secondary_weapon_id"] = secondaryWeaponId;
    // The counters are grouped by weapon here, while WeaponStats pairs them by kind; match them by
    // name, not by position.
    params["primary_number_swaps"] = stats.primaryWeaponSwapCount;
    params["primary_shots_fired"] = stats.primaryWeaponFiredCount;
    params["primary_enemies_killed"] = stats.primaryWeaponKills;
    params["secondary_number_swaps"] = stats.secondaryWeaponSwapCount;
    params["secondary_shots_fired"] = stats.secondaryWeaponFiredCount;
    params["secondary_enemies_killed"] = stats.secondaryWeaponKills;
    return params;
}

LogParams FtueInitialRoomsParams(std::int32_t roomId) {
    LogParams params = LogParams::object();
    params["chapter_id"] = 0;
    params["room_id"] = roomId;
    return params;
}

bool SendWeaponStatistics(std::int32_t primaryWeaponId, std::int32_t secondaryWeaponId,
                          const GameplayAnalytics::WeaponStats& stats) {
    // Send makes the same test; asking here first saves building the map.
    if (!Telemetry::Sink()) return false;
    return Telemetry::Send(WeaponStatisticsEvent, WeaponStatisticsParams(primaryWeaponId, secondaryWeaponId, stats));
}

bool SendFtueInitialRooms(std::int32_t roomId) {
    if (!Telemetry::Sink()) return false;
    return Telemetry::Send(FtueInitialRoomsEvent, FtueInitialRoomsParams(roomId));
}

}  // namespace Quor::Analytics::RunTelemetry
