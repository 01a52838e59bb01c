/*
 * Declares the purchase calls and their replies. The normal path is BeginPurchase,
 * ValidatePurchase with the store's receipt, then ConfirmPurchase, all tied together by the
 * purchase id from the first reply. CancelPurchase takes that same id, and RecoverPurchase serves
 * when only the product and its receipt are at hand. The order is up to the caller, since the
 * class keeps no state.
 */
#pragma once
// Real-money purchases: the platform store's receipt is forwarded to the
// server, which grants the item.

#include "server/api/pending_request.h"
#include "server/data/resource_models.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quor::GameApi::Methods {

class IapApi {
public:
    IapApi() = delete;

    class BeginPurchaseResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        // False until a reply says otherwise, so a response that was never read does not allow a
        // purchase.
        bool canPurchase = false;  // "can_purchase"
        std::string purchaseId;    // "purchase_id"
    };
    class ValidatePurchaseResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        std::string purchaseId;                                         // "purchase_id"
        // Pointers to the base model, so one purchase can bring several kinds of resource in a
        // single list.
        std::vector<DataObjects::ResourceModelPtr> purchasedResources;  // "purchased_resources"
    };
    // Echoes the purchase id but lists no resources; those come with the validation or recovery
    // reply.
    class ConfirmPurchaseResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        std::string purchaseId;  // "purchase_id"
    };
    class RecoverPurchaseResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        std::string purchaseId;                                         // "purchase_id"
        std::vector<DataObjects::ResourceModelPtr> purchasedResources;  // "purchased_resources"
    };
    class CancelPurchaseResponse : public Response {
    public:
        using Response::Response;
    };

    static PendingRequest<BeginPurchaseResponse> BeginPurchase(std::string platformSku, std::int32_t storeItemId);
    static PendingRequest<ValidatePurchaseResponse> ValidatePurchase(std::string purchaseId, std::string transactionId,
                                                                     std::string receiptPayload,
                                                                     std::string currencyCode,
                                                                     std::string countryCode, double price);
    static PendingRequest<ConfirmPurchaseResponse> ConfirmPurchase(std::string purchaseId);
    // Differs from ValidatePurchase only in its first argument, a product sku instead of a
    // purchase id. Both are strings, so passing the wrong one still compiles.
    static PendingRequest<RecoverPurchaseResponse> RecoverPurchase(std::string platformSku, std::string transactionId,
                                                                   std::string receiptPayload,
                                                                   std::string currencyCode, std::string countryCode,
                                                                   double price);
    static PendingRequest<CancelPurchaseResponse> CancelPurchase(std::string purchaseId);
};

}  // namespace Quor::GameApi::Methods
