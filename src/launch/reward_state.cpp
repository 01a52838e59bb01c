/*
 * Sends the reward, level-up and tutorial requests and keeps the state that their replies bring.
 * Replies reach the object through a PartRef whose Get() is checked for null, so one that arrives
 * after the object is gone touches no member. Init must supply the queue before a request can go
 * out, and CreateIdleRewardsController must run before an idle state can be stored.
 */
#include "launch/reward_state.h"

#include "core/quor_math.h"
#include "engine/log/log.h"
#include "engine/runtime/time.h"
#include "launch/component_part.h"
#include "launch/launch_data.h"
#include "server/api/data_objects/ad_state.h"
#include "server/api/i_request_handler.h"
#include "server/api/methods/daily_reward_api.h"
#include "server/api/methods/idle_reward_api.h"
#include "server/api/methods/tutorial_progression_api.h"
#include "server/data/game_data.h"
#include "server/data/utc_clock.h"
#include "server/inventory/inventory.h"
#include "server/rewards/daily_reward_clock.h"
#include "server/rewards/idle_rewards_controller.h"
#include "services/ads/ad_controller.h"

#include <utility>

namespace Quor {

namespace {

using GameApi::DataObjects::UtcClock;
using GameApi::Methods::DailyRewardApi;
using GameApi::Methods::IdleRewardApi;
using GameApi::Methods::PlayerApi;

// The device's UTC clock in Unix seconds (pinned by tests through UtcClock).
std::int64_t DeviceUnixNow() { return (UtcClock::NowTicks() - UtcClock::UnixEpochTicks) / UtcClock::TicksPerSecond; }

}  // namespace

// owner and launch are kept as references, so both must outlive this object.
RewardState::RewardState(Engine::Component& owner, const LaunchData& launch, Hooks hooks)
    : owner(owner), launch(launch), hooks(std::move(hooks)) {}
// Defined here because the header only forward-declares IdleRewardsController, and unique_ptr
// needs the complete type to delete it.
RewardState::~RewardState() = default;

void RewardState::Init(GameApi::IRequestHandler* requestQueue) { queue = requestQueue; }

// A missing level is logged but still stored, so it replaces any earlier level with none.
void RewardState::SetPlayerLevelData(std::optional<GameApi::DataObjects::LevelData> levelData) {
    if (!levelData) Engine::Log::Error("player level data is null");
    playerLevelData = std::move(levelData);
}

void RewardState::CreateIdleRewardsController(const GameApi::DataObjects::GameData& catalogue) {
    PartRef<RewardState> self(owner, *this);
    IdleRewards::IdleRewardsServices services;
    // The queue is read on each call, so a later Init also takes effect for a controller that
    // already exists.
    services.requestHandler = [self]() -> GameApi::IRequestHandler* {
        RewardState* rewards = self.Get();
        return rewards ? rewards->queue : nullptr;
    };
    services.addResources = [self](const IdleRewards::ResourceList& resources) {
        RewardState* rewards = self.Get();
        // The inventory is looked up at the time of the call, not captured; with no inventory the
        // resources are dropped without a log.
        if (Inventory* inventory = rewards ? rewards->launch.GetInventory() : nullptr) inventory->AddResources(resources);
    };
    services.consumeResource = [self](const GameApi::DataObjects::ResourceModel& resource) {
        RewardState* rewards = self.Get();
        if (Inventory* inventory = rewards ? rewards->launch.GetInventory() : nullptr) inventory->ConsumeResource(resource);
    };
    services.cancelAdToken = [self](const GameApi::DataObjects::Ads::AdRewardToken& token) {
        RewardState* rewards = self.Get();
        if (Ads::AdController* ads = rewards ? rewards->owner.GetComponent<Ads::AdController>() : nullptr)
            ads->CancelToken(token);
    };
    services.unixNow = DeviceUnixNow;
    // Replaces any earlier controller and destroys it, so a pointer taken from
    // GetIdleRewardsController before this call must not be used afterwards.
    idleRewardsController = std::make_unique<IdleRewards::IdleRewardsController>(catalogue, std::move(services));
}

void RewardState::ApplyDailyRewardReply(const GameApi::Response& envelope, DailyRewardState state) {
    // The correction works on this function's own copy and comes before the store, so readers
    // never see the uncorrected day.
    DailyRewards::ApplyDeviceClockCorrection(state, envelope.utcTimestamp, DeviceUnixNow());
    dailyRewardState = std::move(state);
}

void RewardState::FetchDailyRewardData(Callback done) {
    if (!queue) {
        Engine::Log::Error("Cannot fetch the daily rewards without a request handler");
        // done is not run on this path, so a caller that waits for it needs the queue set first.
        return;
    }
    PartRef<RewardState> self(owner, *this);
    DailyRewardApi::GetState()
        .SetCallback([self, done = std::move(done)](const DailyRewardApi::GetStateResponse& reply) {
            RewardState* rewards = self.Get();
            // Once the object is gone, done is dropped together with the state.
            if (!rewards) return;
            rewards->ApplyDailyRewardReply(reply, reply.state);
            // done may be empty, and calling an empty std::function throws.
            if (done) done();
        })
        .Send(*queue);
}

void RewardState::UpdateDailyRewardData() { FetchDailyRewardData(hooks.raiseDailyRewardsUpdated); }

void RewardState::FetchIdleRewardData(Callback done) {
    if (!queue) {
        Engine::Log::Error("Cannot fetch the idle rewards without a request handler");
        return;
    }
    PartRef<RewardState> self(owner, *this);
    IdleRewardApi::GetState()
        .SetCallback([self, done = std::move(done)](const IdleRewardApi::GetStateResponse& reply) {
            RewardState* rewards = self.Get();
            if (!rewards) return;
            // Without a controller the state is lost, but the event and done still run, so a
            // waiting launch step can go on.
            if (rewards->idleRewardsController) rewards->idleRewardsController->SetIdleRewardState(reply.state);
            else Engine::Log::Error("No idle reward controller to take the idle reward state");
            rewards->hooks.raiseIdleRewardsUpdated();
            if (done) done();
        })
        .Send(*queue);
}

void RewardState::TryLevelUp(LevelUpCallback callback) {
    if (!queue) {
        Engine::Log::Error("Cannot level up without a request handler");
        return;
    }
    PartRef<RewardState> self(owner, *this);
    PlayerApi::LevelUp()
        .SetCallback([self, callback = std::move(callback)](const PlayerApi::LevelUpResponse& reply) {
            // Only the store depends on this object. The callback runs even after it is gone, so
            // whatever the callback captures must stay valid by itself.
            if (RewardState* rewards = self.Get()) rewards->playerLevelData = reply.level;
            if (callback) callback(reply);
        })
        .Send(*queue);
}

void RewardState::SaveTutorialProgress() {
    if (!queue) {
        Engine::Log::Error("Cannot save the tutorial progress without a request handler");
        return;
    }
    GameApi::Methods::TutorialProgressionApi::SaveTutorialProgress(launch.TutorialProgression()).Send(*queue);
}

int RewardState::AccountAgeSeconds() const {
    // For example, a recorded age of 1000 and an unscaled time of 12.6 s give 1000 + 13 = 1013.
    return recordedAccountAge + Utils::QuorMath::RoundToInt(Engine::Time::UnscaledTime());
}

}  // namespace Quor
