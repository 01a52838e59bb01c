// The one revive of a chapter run, paid in gems or by a watched advert.

#include "devserver/handlers/handlers.h"

#include "devserver/api_error.h"
#include "devserver/chapter_records.h"
#include "devserver/handlers/ad_redeem.h"
#include "devserver/player_record.h"
#include "devserver/secrets.h"
#include "devserver/server_state.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quor::DevServer::Handlers {

namespace {

constexpr int kReviveAdReward = 1;  // AdRewardType.Revive

// The open run's attempt id, while its one revive is still to be taken.
std::int64_t RevivableAttempt(RequestContext& context, PlayerRecord& player) {
    const nlohmann::json* run = OpenRun(player.Json());
    if (run == nullptr) throw ApiError(ResultCode::StateError, "No chapter run is open");
    const std::int64_t attemptId = IntMember(*run, "attempt_id");
    // Whether a run was revived is kept with the attempts, not in the player's run, so it is
    // looked up by user and attempt id.
    if (context.state.attempts.Revived(context.UserId(), attemptId))
        throw ApiError(ResultCode::StateError, "This run's revive has already been used");
    return attemptId;
}

}  // namespace

// Checks the run first, then the price, and only then marks the revive and saves the charged
// record.
void ReviveChapter(RequestContext& context) {
    ServerState& state = context.state;
    PlayerRecord player = state.players.Load(context.UserId());
    const std::int64_t attemptId = RevivableAttempt(context, player);

    const nlohmann::json& chapterMode = state.catalogue.Section("chapter_mode");
    const auto cost = chapterMode.find("revive_cost_gems");
    // Without a revive_cost_gems object in the catalogue the revive is free.
    if (cost != chapterMode.end() && cost->is_object()) {
        const int rid = static_cast<int>(IntMember(*cost, "rid"));
        const std::int64_t amount = IntMember(*cost, "amount");
        // A balance equal to the price is enough: 30 gems pay a cost of 30 and leave 0.
        if (player.CurrencyAmount(rid) < amount)
            throw ApiError(ResultCode::InsufficientResources,
                           fmt::format("Not enough gems: a revive costs {} and you have {}.", amount,
                                       player.CurrencyAmount(rid)));
        // Zero needs no booking, and a negative amount would add currency when negated, so both
        // are skipped.
        if (amount > 0) player.AddCurrency(rid, -amount);
    }
    state.attempts.MarkRevived(context.UserId(), attemptId);
    state.players.Save(context.UserId(), player);
}

void AdReviveChapter(RequestContext& context) {
    const std::string tokenId = context.Body().String("token");
    if (!IsGuid(tokenId)) throw ApiError(ResultCode::ParameterError, "Parameter 'token' must be a GUID");
    PlayerRecord player = context.state.players.Load(context.UserId());
    // The run is checked before the token is redeemed, so a player with no open run, or with the
    // revive already taken, is refused before the token is touched.
    const std::int64_t attemptId = RevivableAttempt(context, player);
    RedeemAdToken(context, tokenId, kReviveAdReward);
    // The player record was only read here, so it is not saved; the payment is the token's new
    // status.
    context.state.attempts.MarkRevived(context.UserId(), attemptId);
}

}  // namespace Quor::DevServer::Handlers
