/*
 * Turns a room record into an ordered parameter map and hands it to the telemetry sink when one is
 * installed.
 */
#include "services/analytics/room_info_event_data.h"

namespace Quor::Analytics {

LogParams RoomInfoEventData::ToLogParams() const {
    LogParams params = LogParams::object();
    params["chapter_id"] = chapterId;
    params["stage_id"] = stageId;
    params["level_id"] = levelId;
    params["mode_type"] = modeType;
    // The enum goes out as its number, so RoomStart is written as 1.
    params["info_type"] = static_cast<std::int32_t>(infoType);
    params["chapter_scale"] = chapterScale;
    params["stage_scale"] = stageScale;
    params["attempt_id"] = attemptId;
    return params;
}

bool RoomInfoEventData::SendLog() const {
    if (!Telemetry::Sink()) return false;
    return Telemetry::Send(EventName, ToLogParams());
}

}  // namespace Quor::Analytics
