/*
 * Checks an advert token for ownership first, then for status and reward kind, then for expiry,
 * and closes it at the request's time, so the first failed check decides the result code.
 */
#include "devserver/handlers/ad_redeem.h"

#include "devserver/api_error.h"
#include "devserver/server_state.h"

namespace Quor::DevServer::Handlers {

void RedeemAdToken(RequestContext& context, const std::string& tokenId, int rewardType) {
    const auto token = context.state.adTokens.Find(tokenId);
    if (!token || token->userId != context.UserId())
        throw ApiError(ResultCode::ResourceNotOwned, "Advert token not owned");
    if (token->status != AdTokenStatus::Open || token->reward != rewardType)
        throw ApiError(ResultCode::StateError, "Advert token cannot pay for this reward");
    // A token whose expiry equals the current time is already refused.
    if (token->expiresAt <= context.now) throw ApiError(ResultCode::Expired, "Advert token has expired");
    context.state.adTokens.Close(tokenId, AdTokenStatus::Redeemed, context.now);
}

}  // namespace Quor::DevServer::Handlers
