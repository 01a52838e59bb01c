// Advert allotments and reward tokens. One allotment period per UTC day from
// ads.reset_hour; a kind's watches left = its allotment minus this period's
// redeems. Issuing and cancelling tokens does not change that count.

#include "devserver/handlers/handlers.h"

#include "devserver/api_error.h"
#include "devserver/server_state.h"
#include "devserver/time_format.h"

#include <nlohmann/json.hpp>

namespace Quor::DevServer::Handlers {

namespace {

constexpr std::int32_t kFirstAdRewardType = 1;  // Revive
constexpr std::int32_t kLastAdRewardType = 4;   // StoreItemGold

// Worked out afresh from the request's time and the catalogue, so no counter has to be reset when
// a new period begins.
std::int64_t AllotmentStart(const RequestContext& context) {
    const int resetHour = static_cast<int>(IntMember(context.state.catalogue.Section("ads"), "reset_hour"));
    return PeriodStart(context.now, resetHour);
}

// Watches of that kind left in this period; the last catalogue entry of a kind wins.
int WatchesLeft(RequestContext& context, int type, std::int64_t periodStart) {
    // Stays 0 for a kind the catalogue does not list, which leaves it no watches.
    std::int64_t allotted = 0;
    for (const auto& reward : ListMember(context.state.catalogue.Section("ads"), "rewards"))
        if (IntMember(reward, "type") == type) allotted = IntMember(reward, "amount");
    const int redeemed = context.state.adTokens.CountRedeemedSince(context.UserId(), type, periodStart);
    // Redeems can exceed the allotment, for example after the catalogue's amount is lowered: 5
    // allotted and 7 redeemed give 0, not -2.
    return static_cast<int>(allotted > redeemed ? allotted - redeemed : 0);
}

}  // namespace

// Reports the watches left per catalogue entry together with the player's open tokens. The amounts
// are not reduced by those tokens, so an amount of 2 beside 2 open tokens means BeginAdWatch will
// refuse another.
void GetAdState(RequestContext& context) {
    const std::int64_t start = AllotmentStart(context);
    nlohmann::json rewards = nlohmann::json::array();
    for (const auto& reward : ListMember(context.state.catalogue.Section("ads"), "rewards")) {
        const int type = static_cast<int>(IntMember(reward, "type"));
        rewards.push_back({{"type", type}, {"amount", WatchesLeft(context, type, start)}});
    }
    context.reply["state"] = {
        {"allotment", {{"start_time", start}, {"end_time", start + kSecondsPerDay}, {"rewards", std::move(rewards)}}},
        {"tokens", context.state.adTokens.ListOpen(context.UserId())},
    };
}

void BeginAdWatch(RequestContext& context) {
    const std::int32_t type = context.Body().Int32InRange("type", kFirstAdRewardType, kLastAdRewardType);
    const int open = context.state.adTokens.CountOpen(context.UserId(), type);
    // An open token reserves a watch, otherwise one watch left could yield many tokens. With 3
    // allotted, 1 redeemed and 2 open, 2 - 2 leaves 0 and the request is refused.
    if (WatchesLeft(context, type, AllotmentStart(context)) - open <= 0)
        throw ApiError(ResultCode::InsufficientResources, "No advert watch left today");
    const AdToken token =
        context.state.adTokens.Issue(context.UserId(), type, context.now, context.state.options.adTokenSeconds);
    context.reply["reward_token"] = {
        {"id", token.id}, {"reward", token.reward}, {"iat", token.issuedAt}, {"exp", token.expiresAt}};
}

void CancelAdWatch(RequestContext& context) {
    const std::string id = context.Body().String("token");
    const auto token = context.state.adTokens.Find(id);
    // An unknown token and another player's get the same error, so the reply does not reveal that
    // a token exists. This comes before the status check for the same reason.
    if (!token || token->userId != context.UserId())
        throw ApiError(ResultCode::ResourceNotOwned, "Advert token not owned");
    // Closing is one-way here: a second cancel, or a cancel after the redeem, is refused instead
    // of overwriting the final status.
    if (token->status != AdTokenStatus::Open)
        throw ApiError(ResultCode::StateError, "Advert token already redeemed or cancelled");
    context.state.adTokens.Close(id, AdTokenStatus::Cancelled, context.now);
}

}  // namespace Quor::DevServer::Handlers
