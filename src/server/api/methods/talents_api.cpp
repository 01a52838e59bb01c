/*
 * Builds the talent purchase call with an empty body and reads the talent id after the reply
 * envelope; the caller does the sending.
 */
#include "server/api/methods/talents_api.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::Methods {

void TalentsApi::BuyResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Engine::Json::Field(reply, "talent", talentId);
}

PendingRequest<TalentsApi::BuyResponse> TalentsApi::Buy() {
    return PendingRequest<BuyResponse>(Request("game/talents/buy"));
}

}  // namespace Quor::GameApi::Methods
