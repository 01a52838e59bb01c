/*
 * Carries a store purchase through its server calls and reads the replies. BeginPurchase returns a
 * purchase id, which the caller hands to ValidatePurchase, ConfirmPurchase or CancelPurchase.
 * RecoverPurchase starts from the product and its receipt instead, and gets a purchase id back. No
 * id is stored here, so the caller must keep it between calls.
 */
#include "server/api/methods/iap_api.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::Methods {

using Engine::Json::Field;

void IapApi::BeginPurchaseResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    // The permission and the id are read independently of each other, so an id being present does
    // not by itself mean that the purchase may go on; check canPurchase.
    Field(reply, "can_purchase", canPurchase);
    Field(reply, "purchase_id", purchaseId);
}

void IapApi::ValidatePurchaseResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Field(reply, "purchase_id", purchaseId);
    Field(reply, "purchased_resources", purchasedResources);
}

void IapApi::ConfirmPurchaseResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Field(reply, "purchase_id", purchaseId);
}

void IapApi::RecoverPurchaseResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Field(reply, "purchase_id", purchaseId);
    // Same two fields as a validated purchase, so a recovered one can be handled in the same way
    // once its reply is in.
    Field(reply, "purchased_resources", purchasedResources);
}

PendingRequest<IapApi::BeginPurchaseResponse> IapApi::BeginPurchase(std::string platformSku,
                                                                    std::int32_t storeItemId) {
    Parameters body;
    // The string was taken by value and is moved into the body, so platformSku must not be read
    // after this point. The other methods here treat their strings likewise.
    body.Add("platform_sku", std::move(platformSku));
    body.Add("store_item_id", storeItemId);
    return PendingRequest<BeginPurchaseResponse>(Request("game/iap/begin-purchase", std::move(body)));
}

// The five strings share one type, so the compiler accepts them in any order; a caller that swaps
// two of them sends them under the wrong keys.
PendingRequest<IapApi::ValidatePurchaseResponse> IapApi::ValidatePurchase(std::string purchaseId,
                                                                          std::string transactionId,
                                                                          std::string receiptPayload,
                                                                          std::string currencyCode,
                                                                          std::string countryCode, double price) {
    Parameters body;
    body.Add("purchase_id", std::move(purchaseId));
    body.Add("transaction_id", std::move(transactionId));
    body.Add("receipt_payload", std::move(receiptPayload));
    body.Add("currency_code", std::move(currencyCode));
    body.Add("country_code", std::move(countryCode));
    // Added as the plain double, with no rounding or change of unit: a price of 4.99 is passed on
    // as 4.99, not as 499. The currency code above gives it its meaning.
    body.Add("price", price);
    return PendingRequest<ValidatePurchaseResponse>(Request("game/iap/validate-purchase", std::move(body)));
}

PendingRequest<IapApi::ConfirmPurchaseResponse> IapApi::ConfirmPurchase(std::string purchaseId) {
    Parameters body;
    body.Add("purchase_id", std::move(purchaseId));
    return PendingRequest<ConfirmPurchaseResponse>(Request("game/iap/confirm-purchase", std::move(body)));
}

PendingRequest<IapApi::RecoverPurchaseResponse> IapApi::RecoverPurchase(std::string platformSku,
                                                                        std::string transactionId,
                                                                        std::string receiptPayload,
                                                                        std::string currencyCode,
                                                                        std::string countryCode, double price) {
    Parameters body;
    // Takes the place of "purchase_id" in ValidatePurchase; the remaining five keys are the same
    // in both bodies, so a change to the receipt fields belongs in both methods.
    body.Add("platform_sku", std::move(platformSku));
    body.Add("transaction_id", std::move(transactionId));
    body.Add("receipt_payload", std::move(receiptPayload));
    body.Add("currency_code", std::move(currencyCode));
    body.Add("country_code", std::move(countryCode));
    body.Add("price", price);
    return PendingRequest<RecoverPurchaseResponse>(Request("game/iap/recover-purchase", std::move(body)));
}

PendingRequest<IapApi::CancelPurchaseResponse> IapApi::CancelPurchase(std::string purchaseId) {
    Parameters body;
    body.Add("purchase_id", std::move(purchaseId));
    return PendingRequest<CancelPurchaseResponse>(Request("game/iap/cancel-purchase", std::move(body)));
}

}  // namespace Quor::GameApi::Methods
