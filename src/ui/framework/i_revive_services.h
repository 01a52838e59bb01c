#pragma once
// IReviveServices: what the revive offer needs of the game around it: the
// request queue, the chapter revive cost and the purse that pays it, and the
// rewarded adverts. The application controller owns all of them, so it
// implements this and installs it once (UseReviveServices); without it the
// offer can only be declined.

#include "services/ads/ad_types.h"

#include <functional>
#include <memory>

namespace Quor::GameApi {
class IRequestHandler;
}
namespace Quor::GameApi::DataObjects {
class CurrencyResourceModel;
}

namespace Quor::UI {

class IReviveServices {
public:
    using ShowCallback = std::function<void(Ads::AdShowResult result, const Ads::AdData& data)>;
    using Cost = GameApi::DataObjects::CurrencyResourceModel;

    virtual ~IReviveServices() = default;
    // nullptr while there is none.
    virtual GameApi::IRequestHandler* RequestHandler() = 0;
    // The chapter registry's revive cost in gems; none when the catalogue gives none.
    virtual std::shared_ptr<const Cost> ReviveCost() = 0;
    // Inventory.CurrencyCheck / Inventory.ConsumeResource.
    virtual bool CanPay(const Cost& cost) = 0;
    virtual void Pay(const Cost& cost) = 0;
    // AdController.AdWatchRewardAvailable(Revive) / ShowAd(Revive, callback) / CancelToken.
    virtual bool ReviveAdAvailable() = 0;
    virtual void ShowReviveAd(ShowCallback callback) = 0;
    virtual void CancelToken(const GameApi::DataObjects::Ads::AdRewardToken& token) = 0;
};

// The source must outlive its use; nullptr removes it.
void UseReviveServices(IReviveServices* services);
IReviveServices* CurrentReviveServices();

}  // namespace Quor::UI
