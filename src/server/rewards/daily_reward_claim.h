#pragma once
// The claim of today's daily reward, as the daily-rewards popup sends it:
// nothing when today is already claimed; on success the claim event, a
// refresh of the track state, and the rewards added to the holdings with
// new gear flagged for the equipment screens. The popup's sound, callout
// and cells follow in its own success handler.

#include "engine/event/multicast_event.h"
#include "server/data/resource_models.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Quor::GameApi {
class IRequestHandler;
namespace DataObjects::DailyRewards {
struct DailyRewardState;
}
}  // namespace Quor::GameApi

namespace Quor::DailyRewards {

using ResourceList = std::vector<GameApi::DataObjects::ResourceModelPtr>;

struct DailyRewardClaimServices {
    std::function<GameApi::IRequestHandler*()> requestHandler;
    // Fetches the new track state (GameController::UpdateDailyRewardData).
    std::function<void()> refreshState;
    std::function<void(const GameApi::DataObjects::ResourceModelPtr&)> addResource;
    // Marks a weapon, launcher or equipment uid as new and saves the local settings.
    std::function<void(std::int64_t uid)> flagNewEquipment;
};

class DailyRewardClaim {
public:
    // Raised with a copy of the granted resources before anything else reacts.
    static inline Engine::MulticastEvent<const ResourceList&> RewardClaimSuccessful;

    // Sends the claim unless state says today is claimed; false when nothing
    // was sent. A refusal passes on to the default network-error popup.
    // onClaimed runs last, with the granted resources.
    static bool TryClaimReward(const GameApi::DataObjects::DailyRewards::DailyRewardState& state,
                               const DailyRewardClaimServices& services,
                               std::function<void(const ResourceList& granted)> onClaimed = {});

    // Whether a granted resource is gear that the equipment screens flag as new.
    static bool IsFlaggedAsNew(const GameApi::DataObjects::ResourceModel& resource);
};

}  // namespace Quor::DailyRewards
