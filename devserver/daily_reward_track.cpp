#include "devserver/daily_reward_track.h"

#include "devserver/catalogue.h"
#include "devserver/draw_source.h"
#include "devserver/time_format.h"

#include <nlohmann/json.hpp>

namespace Quor::DevServer {

namespace {

const nlohmann::json& TrackEntries(const Catalogue& catalogue) {
    const auto& tracks = ListMember(catalogue.Section("daily_reward"), "tracks");
    static const nlohmann::json none = nlohmann::json::array();
    return tracks.empty() ? none : ListMember(tracks[0], "entries");
}

nlohmann::json DrawFromPool(const Catalogue& catalogue, std::int64_t poolId, DrawSource& draws) {
    for (const auto& pool : ListMember(catalogue.Section("daily_reward"), "pools")) {
        if (IntMember(pool, "id", -1) != poolId) continue;
        const auto& entries = ListMember(pool, "entries");
        if (entries.empty()) break;
        return entries[static_cast<std::size_t>(draws.Below(entries.size()))];
    }
    return nlohmann::json::object();
}

nlohmann::json Member(const nlohmann::json& record, const char* key) {
    return ListMember(record, key);
}

}  // namespace

void DailyRewardTrack::StartWeek() {
    nlohmann::json week = nlohmann::json::array();
    for (const auto& entry : TrackEntries(catalogue))
        week.push_back(DrawFromPool(catalogue, IntMember(entry, "pool"), draws));
    state["day"] = week.empty() ? 0 : 1;
    state["last_claim"] = 0;
    state["week"] = std::move(week);
    state["claimed"] = nlohmann::json::array();
}

void DailyRewardTrack::Refresh(std::int64_t now) {
    const int resetHour = static_cast<int>(IntMember(catalogue.Section("daily_reward"), "reset_hour"));
    const std::int64_t dayStart = PeriodStart(now, resetHour);
    const std::int64_t days = static_cast<std::int64_t>(TrackEntries(catalogue).size());
    const std::int64_t weekSize = static_cast<std::int64_t>(ListMember(state, "week").size());

    if (!state.is_object() || !state.contains("day") || weekSize != days) {
        if (!state.is_object()) state = nlohmann::json::object();
        StartWeek();
    } else if (now >= IntMember(state, "day_end")) {
        const std::int64_t day = IntMember(state, "day");
        if (IntMember(state, "last_claim") >= day) {
            if (day >= days) StartWeek();
            else state["day"] = day + 1;
        }
    }
    state["day_start"] = dayStart;
    state["day_end"] = dayStart + kSecondsPerDay;
}

nlohmann::json DailyRewardTrack::StateRecord() const {
    const std::int64_t day = IntMember(state, "day");
    const std::int64_t firstPending = IntMember(state, "last_claim") >= day ? day : day - 1;
    const auto& week = ListMember(state, "week");
    nlohmann::json pending = nlohmann::json::array();
    for (std::size_t i = static_cast<std::size_t>(firstPending < 0 ? 0 : firstPending); i < week.size(); ++i)
        pending.push_back({{"mystery_resources", Member(week[i], "mystery_resources")},
                           {"resources", Member(week[i], "resources")}});
    nlohmann::json record = BriefRecord();
    record["pending"] = std::move(pending);
    record["claimed"] = ListMember(state, "claimed");
    return record;
}

nlohmann::json DailyRewardTrack::BriefRecord() const {
    return {{"day_start", IntMember(state, "day_start")},
            {"day_end", IntMember(state, "day_end")},
            {"day", IntMember(state, "day")},
            {"last_claim", IntMember(state, "last_claim")}};
}

const nlohmann::json* DailyRewardTrack::UnclaimedToday() const {
    const std::int64_t day = IntMember(state, "day");
    const auto& week = ListMember(state, "week");
    if (day < 1 || day > static_cast<std::int64_t>(week.size()) || IntMember(state, "last_claim") >= day) return nullptr;
    return &week[static_cast<std::size_t>(day - 1)];
}

void DailyRewardTrack::MarkTodayClaimed(const nlohmann::json& granted) {
    state["last_claim"] = IntMember(state, "day");
    auto& claimed = state["claimed"];
    if (!claimed.is_array()) claimed = nlohmann::json::array();
    claimed.push_back({{"resources", granted}});
}

}  // namespace Quor::DevServer

