/*
 * Builds the gear requests, which name items by their 64-bit uids, and reads the replies. Fusion
 * has the one reply that needs a check on the type of what was read.
 */
#include "server/api/methods/gear_api.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::Methods {

using Engine::Json::Field;

void GearApi::UpgradeResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Field(reply, "sequence_id", sequenceId);
}

void GearApi::FuseResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    // Read through the base pointer first, because "output" arrives as a general resource model
    // and is narrowed afterwards.
    DataObjects::ResourceModelPtr model;
    Field(reply, "output", model);
    output = std::dynamic_pointer_cast<DataObjects::GearResourceModel>(model);
    // Tells a wrong type from a missing item: a currency model under "output" leaves output null
    // and is reported, while a null model leaves it null silently. Either way the refund and
    // sequence id below are still read.
    if (model && !output) Engine::Json::ReportMisfit("output", "gear model");
    Field(reply, "refund", refund);
    Field(reply, "sequence_id", sequenceId);
}

PendingRequest<GearApi::UpgradeResponse> GearApi::Upgrade(std::int64_t gearUid) {
    Parameters body;
    body.Add("uid", gearUid);
    return PendingRequest<UpgradeResponse>(Request("game/gear/upgrade", std::move(body)));
}

PendingRequest<GearApi::FuseResponse> GearApi::Fuse(const std::vector<std::int64_t>& inputUids) {
    Parameters body;
    body.Add("inputs", inputUids);
    return PendingRequest<FuseResponse>(Request("game/gear/fuse", std::move(body)));
}

PendingRequest<GearApi::DismantleResponse> GearApi::Dismantle(std::int64_t gearUid) {
    Parameters body;
    body.Add("uid", gearUid);
    return PendingRequest<DismantleResponse>(Request("game/gear/dismantle", std::move(body)));
}

}  // namespace Quor::GameApi::Methods
