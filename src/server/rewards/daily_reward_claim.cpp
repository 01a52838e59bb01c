/*
 * Sends the daily reward claim and passes the granted resources on to the game when the reply
 * arrives.
 */
#include "server/rewards/daily_reward_claim.h"

#include "engine/log/log.h"
#include "server/api/data_objects/daily_reward_state.h"
#include "server/api/methods/daily_reward_api.h"
#include "server/rewards/daily_reward_track_layout.h"

namespace Quor::DailyRewards {

using GameApi::DataObjects::DailyRewards::DailyRewardState;
using GameApi::Methods::DailyRewardApi;

// Tests the run-time type, so a class derived from one of these three also counts.
bool DailyRewardClaim::IsFlaggedAsNew(const GameApi::DataObjects::ResourceModel& resource) {
    using namespace GameApi::DataObjects;
    return dynamic_cast<const WeaponResourceModel*>(&resource) != nullptr ||
           dynamic_cast<const LauncherResourceModel*>(&resource) != nullptr ||
           dynamic_cast<const EquipmentResourceModel*>(&resource) != nullptr;
}

// True means the request was sent, not that the reward was granted; onClaimed runs only from the
// success callback.
bool DailyRewardClaim::TryClaimReward(const DailyRewardState& state, const DailyRewardClaimServices& services,
                                      std::function<void(const ResourceList& granted)> onClaimed) {
    if (!DailyRewardTrackLayout::CanClaim(state)) return false;
    GameApi::IRequestHandler* handler = services.requestHandler ? services.requestHandler() : nullptr;
    if (!handler) {
        Engine::Log::Error("Cannot claim the daily reward without a request handler");
        return false;
    }
    // The callback captures services by value, since it can run after the caller's reference has
    // gone.
    DailyRewardApi::Claim()
        .SetCallback([services, onClaimed = std::move(onClaimed)](const DailyRewardApi::ClaimDailyRewardResponse& reply) {
            ResourceList granted;
            granted.reserve(reply.resources.size());
            // Null resources keep their place, so granted has the same length and order as the
            // reply and its receivers must expect null.
            for (const auto& resource : reply.resources) granted.push_back(resource ? resource->Copy() : nullptr);
            RewardClaimSuccessful.Raise(granted);
            if (services.refreshState) services.refreshState();
            for (const auto& resource : reply.resources) {
                if (!resource) continue;
                // The static_cast is unchecked, so every type IsFlaggedAsNew accepts must derive
                // from GearResourceModel. The flag is set before the resource is added.
                if (IsFlaggedAsNew(*resource) && services.flagNewEquipment)
                    services.flagNewEquipment(static_cast<const GameApi::DataObjects::GearResourceModel&>(*resource).uid);
                if (services.addResource) services.addResource(resource);
            }
            if (onClaimed) onClaimed(granted);
        })
        .SetErrorHandler([](const GameApi::Request&, const GameApi::Response&) {
            return GameApi::ErrorHandlerResult::Unhandled;
        })
        .Send(*handler);
    return true;
}

}  // namespace Quor::DailyRewards
