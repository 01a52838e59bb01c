// Claiming today's daily reward.

#include "devserver/handlers/handlers.h"

#include "devserver/api_error.h"
#include "devserver/daily_reward_track.h"
#include "devserver/drop_table_roll.h"
#include "devserver/player_record.h"
#include "devserver/server_state.h"

#include "engine/log/log.h"

#include <nlohmann/json.hpp>

namespace Quor::DevServer::Handlers {

void ClaimDailyReward(RequestContext& context) {
    ServerState& state = context.state;
    nlohmann::json daily = state.players.LoadDailyState(context.UserId());
    DailyRewardTrack track(state.catalogue, daily, state.draws);
    // Has to run before UnclaimedToday, so that the answer is for the current day and not for the
    // day of the last visit.
    track.Refresh(context.now);
    const nlohmann::json* today = track.UnclaimedToday();
    if (today == nullptr) throw ApiError(ResultCode::InsufficientTimePassed, "Today's reward is already claimed");

    // A copy of the day's list, so the rolled drops appended below belong to this claim alone.
    nlohmann::json rewards = ListMember(*today, "resources");
    for (auto& rolled : RollDropTables(state.catalogue, ListMember(*today, "drop_table_rolls"), state.draws))
        rewards.push_back(std::move(rolled));
    // The catalogue names no concrete reward behind a mystery resource.
    if (!ListMember(*today, "mystery_resources").empty())
        Engine::Log::Warning("Daily reward mystery resources are not granted by this server");

    PlayerRecord player = state.players.Load(context.UserId());
    nlohmann::json granted = player.Grant(state.catalogue, rewards, context.now);
    // What Grant returned is recorded, not what was asked for. The track writes into daily, so
    // this must come before SaveDailyState, and before granted is moved into the reply.
    track.MarkTodayClaimed(granted);
    state.players.Save(context.UserId(), player);
    state.players.SaveDailyState(context.UserId(), daily);
    context.reply["resources"] = std::move(granted);
}

}  // namespace Quor::DevServer::Handlers
