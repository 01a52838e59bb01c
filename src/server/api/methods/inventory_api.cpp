/*
 * Sends the request that puts one item, named by its uid, into a slot and reads the sequence id
 * from the reply.
 */
#include "server/api/methods/inventory_api.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::Methods {

void InventoryApi::EquipResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Engine::Json::Field(reply, "sequence_id", sequenceId);
}

PendingRequest<InventoryApi::EquipResponse> InventoryApi::Equip(std::int32_t slot, std::int64_t itemUid) {
    Parameters body;
    body.Add("slot", slot);
    // Keyed "item", though the value is the 64-bit uid.
    body.Add("item", itemUid);
    return PendingRequest<EquipResponse>(Request("game/inventory/equip", std::move(body)));
}

}  // namespace Quor::GameApi::Methods
