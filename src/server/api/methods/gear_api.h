/*
 * Declares the three gear calls and their replies. Upgrade and Dismantle act on one uid and Fuse
 * on a list of them. Upgrade and Fuse return a sequence id, and Fuse also returns the new item and
 * a refund; Dismantle's reply adds no fields.
 */
#pragma once
// Gear upgrade, fusion and dismantling.

#include "server/api/pending_request.h"
#include "server/data/resource_models.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quor::GameApi::Methods {

class GearApi {
public:
    GearApi() = delete;

    class UpgradeResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        std::int64_t sequenceId = 0;  // "sequence_id"
    };
    // The output pointer may be null even after the reply has been read, when the item is absent
    // or is not gear, so test it before use.
    class FuseResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        // "output": the new item, typed by the catalogue (weapon, equipment, ...)
        std::shared_ptr<DataObjects::GearResourceModel> output;
        std::vector<std::shared_ptr<DataObjects::CurrencyResourceModel>> refund;  // "refund"
        std::int64_t sequenceId = 0;                                              // "sequence_id"
    };
    class DismantleResponse : public Response {
    public:
        using Response::Response;
    };

    static PendingRequest<UpgradeResponse> Upgrade(std::int64_t gearUid);
    // The uids go out in the order given; their number is not checked here.
    static PendingRequest<FuseResponse> Fuse(const std::vector<std::int64_t>& inputUids);
    static PendingRequest<DismantleResponse> Dismantle(std::int64_t gearUid);
};

}  // namespace Quor::GameApi::Methods
