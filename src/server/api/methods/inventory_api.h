#pragma once
// Equipping an item into a slot.

#include "server/api/pending_request.h"

#include <cstdint>

namespace Quor::GameApi::Methods {

class InventoryApi {
public:
    InventoryApi() = delete;

    class EquipResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        std::int64_t sequenceId = 0;  // "sequence_id"
    };

    // slot: a slot id (GearSlotType value); itemUid: the item's unique id.
    static PendingRequest<EquipResponse> Equip(std::int32_t slot, std::int64_t itemUid);
};

}  // namespace Quor::GameApi::Methods
