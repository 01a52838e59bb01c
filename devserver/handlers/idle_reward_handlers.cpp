// Claiming idle rewards and boosting them, paid or by a watched advert.

#include "devserver/handlers/handlers.h"

#include "devserver/api_error.h"
#include "devserver/handlers/ad_redeem.h"
#include "devserver/idle_reward_rules.h"
#include "devserver/player_record.h"
#include "devserver/server_state.h"

#include <nlohmann/json.hpp>

namespace Quor::DevServer::Handlers {

namespace {

constexpr int kIdleBoostAdReward = 2;  // AdRewardType.IdleRewardBoost

const nlohmann::json& IdleConfig(const RequestContext& context) {
    return context.state.catalogue.Section("idle_reward");
}

// Grants a boost's worth to the player and starts the boost period; the
// caller has checked the boost is due and charged for it.
void GrantBoost(RequestContext& context, PlayerRecord& player, IdleClock& clock) {
    // The last step of both the paid and the advert boost. It saves the player passed in, so a
    // charge made on that record beforehand is stored together with the grant.
    ServerState& state = context.state;
    const nlohmann::json rates = IdleRatesPerMinute(state.catalogue, player.Level());
    // A boost is worth boost_time_minutes of idle income at the player's present level, whatever
    // time has really passed.
    nlohmann::json granted =
        player.Grant(state.catalogue, IdleGrant(rates, IntMember(IdleConfig(context), "boost_time_minutes")), context.now);
    // Minutes become seconds here: a period of 240 makes the next boost due 14400 seconds from
    // now. It counts from this boost and not from when it fell due, so a late boost moves the
    // following one back.
    clock.nextBoost = context.now + IntMember(IdleConfig(context), "boost_period_minutes") * 60;
    state.players.Save(context.UserId(), player);
    state.players.SaveIdleClock(context.UserId(), clock);
    context.reply["resources"] = std::move(granted);
}

IdleClock DueBoostClock(RequestContext& context) {
    IdleClock clock = context.state.players.LoadIdleClock(context.UserId());
    // The boost is open from the very second stored in nextBoost.
    if (context.now < clock.nextBoost) throw ApiError(ResultCode::InsufficientTimePassed, "The boost is not ready yet");
    return clock;
}

}  // namespace

void ClaimIdleRewards(RequestContext& context) {
    ServerState& state = context.state;
    IdleClock clock = state.players.LoadIdleClock(context.UserId());
    const std::int64_t cooldownSeconds = IntMember(IdleConfig(context), "idle_cooldown_minutes") * 60;
    // With a last claim at 1000 and a cooldown of 10 minutes, 1599 is refused and 1600 is
    // accepted.
    if (context.now < clock.lastClaim + cooldownSeconds)
        throw ApiError(ResultCode::InsufficientTimePassed, "Idle rewards cannot be claimed yet");

    PlayerRecord player = state.players.Load(context.UserId());
    // The present level sets the rate for the whole time since the last claim, including time
    // spent at a lower level.
    const nlohmann::json rates = IdleRatesPerMinute(state.catalogue, player.Level());
    const std::int64_t minutes = AccruedIdleMinutes(state.catalogue, clock.lastClaim, context.now);
    nlohmann::json granted = player.Grant(state.catalogue, IdleGrant(rates, minutes), context.now);
    // The clock restarts at now, so time not covered by the minutes is not carried into the next
    // claim. nextBoost is left alone, as claims and boosts run on separate timers.
    clock.lastClaim = context.now;
    state.players.Save(context.UserId(), player);
    state.players.SaveIdleClock(context.UserId(), clock);
    context.reply["resources"] = std::move(granted);
}

void BoostIdleRewards(RequestContext& context) {
    IdleClock clock = DueBoostClock(context);
    PlayerRecord player = context.state.players.Load(context.UserId());
    const auto costIt = IdleConfig(context).find("boost_cost");
    // Without a boost_cost object the boost is free.
    if (costIt != IdleConfig(context).end() && costIt->is_object()) {
        const int rid = static_cast<int>(IntMember(*costIt, "rid"));
        const std::int64_t amount = IntMember(*costIt, "amount");
        if (player.CurrencyAmount(rid) < amount)
            throw ApiError(ResultCode::InsufficientResources, "Not enough to pay for the boost");
        // Only the loaded record is charged here; GrantBoost must get this same player, as its
        // Save is what stores the charge.
        player.AddCurrency(rid, -amount);
    }
    GrantBoost(context, player, clock);
}

void AdBoostIdleRewards(RequestContext& context) {
    // The token is redeemed before the boost is known to be due. When DueBoostClock then refuses,
    // the redeem is undone with the rest of the request.
    RedeemAdToken(context, context.Body().String("token"), kIdleBoostAdReward);
    IdleClock clock = DueBoostClock(context);
    PlayerRecord player = context.state.players.Load(context.UserId());
    GrantBoost(context, player, clock);
}

}  // namespace Quor::DevServer::Handlers
