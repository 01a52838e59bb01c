// Daily and idle reward states.

#include "devserver/handlers/handlers.h"

#include "devserver/daily_reward_track.h"
#include "devserver/idle_reward_rules.h"
#include "devserver/player_record.h"
#include "devserver/server_state.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Quor::DevServer::Handlers {

void GetDailyRewardState(RequestContext& context) {
    ServerState& state = context.state;
    nlohmann::json daily = state.players.LoadDailyState(context.UserId());
    DailyRewardTrack track(state.catalogue, daily, state.draws);
    // Refreshing comes before both the save and the reply, so even this plain query writes the
    // daily state back.
    track.Refresh(context.now);
    state.players.SaveDailyState(context.UserId(), daily);
    context.reply["state"] = track.StateRecord();
}

void GetIdleRewardState(RequestContext& context) {
    ServerState& state = context.state;
    const IdleClock clock = state.players.LoadIdleClock(context.UserId());
    const int level = state.players.Load(context.UserId()).Level();
    // The catalogue gives minutes while the clock counts seconds: 5 minutes become 300.
    const std::int64_t cooldownSeconds =
        IntMember(state.catalogue.Section("idle_reward"), "idle_cooldown_minutes") * 60;

    nlohmann::json rates = IdleRatesPerMinute(state.catalogue, level);

    // The next claim and the boost are sent as seconds left, not as points in time, and stop at 0.
    // With a last claim at 1000 and a cooldown of 300, a request at 1100 gets 200 and one at 1400
    // gets 0.
    context.reply["state"] = {
        {"last_claim", clock.lastClaim},
        {"next_claim", std::max<std::int64_t>(0, clock.lastClaim + cooldownSeconds - context.now)},
        {"boost_available", std::max<std::int64_t>(0, clock.nextBoost - context.now)},
        {"idle_generation", std::move(rates)},
    };
}

}  // namespace Quor::DevServer::Handlers
