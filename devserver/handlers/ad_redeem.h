#pragma once
// Redeeming an advert reward token for the reward it was watched for.

#include "devserver/request_context.h"

#include <string>

namespace Quor::DevServer::Handlers {

// Marks the token redeemed when it may pay for a reward of that AdRewardType:
// 2310 when it is not the caller's (or unknown), 2300 when already redeemed,
// cancelled or of another kind, 2332 once expired. A later refusal of the
// same request rolls the redeem back with the rest.
void RedeemAdToken(RequestContext& context, const std::string& tokenId, int rewardType);

}  // namespace Quor::DevServer::Handlers
