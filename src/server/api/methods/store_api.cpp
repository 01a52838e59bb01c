/*
 * Builds the store requests and reads the replies. GetItems fetches three lists of offers, and the
 * two purchase calls send an item id and read back the resources granted.
 */
#include "server/api/methods/store_api.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::Methods {

using Engine::Json::Field;

void StoreApi::GetItemsResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    // The three kinds of offer have different model types, so each has its own key and its own
    // list; they are never merged here.
    Field(reply, "store_items", storeItems);
    Field(reply, "iap_items", iapItems);
    Field(reply, "ad_items", adItems);
}

void StoreApi::PurchaseItemResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Field(reply, "resources", resources);
}

void StoreApi::AdPurchaseResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Field(reply, "resources", resources);
}

PendingRequest<StoreApi::GetItemsResponse> StoreApi::GetItems() {
    return PendingRequest<GetItemsResponse>(Request("game/store/get-items"));
}

PendingRequest<StoreApi::PurchaseItemResponse> StoreApi::PurchaseItem(std::int32_t itemId) {
    Parameters body;
    body.Add("item", itemId);
    return PendingRequest<PurchaseItemResponse>(Request("game/store/purchase", std::move(body)));
}

PendingRequest<StoreApi::AdPurchaseResponse> StoreApi::AdPurchaseItem(std::int32_t itemId,
                                                                      const Engine::Guid& rewardTokenId) {
    Parameters body;
    body.Add("item", itemId);
    // Sets this body apart from PurchaseItem's: the same "item" key, plus the token that goes with
    // the advert.
    body.Add("token", rewardTokenId);
    return PendingRequest<AdPurchaseResponse>(Request("game/store/ad-purchase", std::move(body)));
}

}  // namespace Quor::GameApi::Methods
