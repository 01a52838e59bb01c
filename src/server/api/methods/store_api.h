/*
 * Declares the store calls and their replies. GetItems supplies the offers, and the item ids go
 * back through PurchaseItem or AdPurchaseItem. Requests for real-money purchases are in IapApi,
 * whose BeginPurchase takes a store item id.
 */
#pragma once
// The store: the offers made to this player, purchases for currency and for
// a watched advert.

#include "engine/json/guid.h"
#include "server/api/data_objects/store_item_models.h"
#include "server/api/pending_request.h"

#include <cstdint>
#include <vector>

namespace Quor::GameApi::Methods {

class StoreApi {
public:
    StoreApi() = delete;

    class GetItemsResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        std::vector<DataObjects::Stores::StoreItemModel> storeItems;   // "store_items"
        std::vector<DataObjects::Stores::IapStoreItemModel> iapItems;  // "iap_items"
        std::vector<DataObjects::Stores::AdStoreItemModel> adItems;    // "ad_items"
    };
    // Lists what was granted but not the remaining offers, which take another GetItems.
    class PurchaseItemResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        std::vector<DataObjects::ResourceModelPtr> resources;  // "resources"
    };
    class AdPurchaseResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        std::vector<DataObjects::ResourceModelPtr> resources;  // "resources"
    };

    static PendingRequest<GetItemsResponse> GetItems();
    static PendingRequest<PurchaseItemResponse> PurchaseItem(std::int32_t itemId);
    // The token is a required argument, so an advert purchase cannot be requested without passing
    // one.
    static PendingRequest<AdPurchaseResponse> AdPurchaseItem(std::int32_t itemId, const Engine::Guid& rewardTokenId);
};

}  // namespace Quor::GameApi::Methods
