#pragma once
// The telemetry record of a room of a chapter run, sent as "room_info" when
// the room is built (RoomStart) and when it is destroyed (RoomEnd).

#include "services/analytics/telemetry.h"

#include <cstdint>

namespace Quor::Analytics {

struct RoomInfoEventData {
    static constexpr const char* EventName = "room_info";

    enum class InfoType : std::int32_t { Error = 0, RoomStart = 1, RoomEnd = 2 };

    std::int32_t chapterId = 0;  // 0 on the first play
    std::int32_t stageId = 0;
    std::int32_t levelId = -1;
    std::int32_t modeType = -1;
    InfoType infoType = InfoType::Error;
    float chapterScale = 0.0f;
    float stageScale = 0.0f;
    std::int64_t attemptId = 0;

    LogParams ToLogParams() const;
    // Sends "room_info"; false (nothing sent) without the account kit.
    bool SendLog() const;
};

}  // namespace Quor::Analytics
