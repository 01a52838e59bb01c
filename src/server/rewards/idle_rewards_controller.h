#pragma once
// IdleRewardsController: the idle-reward state of one launch. Keeps the
// server's timers and rates, computes what the idle screens show from the
// clock (no timer runs here), sends the claim and boost requests and applies
// their answers to the player's holdings.

#include "server/api/data_objects/idle_reward_state.h"
#include "server/data/catalogue_settings.h"
#include "server/data/resource_models.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quor::GameApi {
class IRequestHandler;
class Response;
namespace DataObjects {
class GameData;
namespace Ads {
struct AdRewardToken;
}
}  // namespace DataObjects
}  // namespace Quor::GameApi

namespace Quor::IdleRewards {

using ResourceList = std::vector<GameApi::DataObjects::ResourceModelPtr>;

// What the controller reaches outside itself; any member may be empty.
struct IdleRewardsServices {
    // The game's request queue; without one nothing is sent.
    std::function<GameApi::IRequestHandler*()> requestHandler;
    // The player's holdings.
    std::function<void(const ResourceList&)> addResources;
    std::function<void(const GameApi::DataObjects::ResourceModel&)> consumeResource;
    // The advert service's cancel of a reward token.
    std::function<void(const GameApi::DataObjects::Ads::AdRewardToken& token)> cancelAdToken;
    // Current Unix time in seconds; empty uses the system clock.
    std::function<std::int64_t()> unixNow;
};

class IdleRewardsController {
public:
    using SucceededCallback = std::function<void(const ResourceList& granted)>;
    using FailedCallback = std::function<void()>;
    using Config = GameApi::DataObjects::IdleRewards::IdleRewardConfig;
    using State = GameApi::DataObjects::IdleRewards::IdleRewardState;
    using CurrencyModel = GameApi::DataObjects::CurrencyResourceModel;

    static constexpr int GoldRid = 1;
    static constexpr int XpRid = 2;

    explicit IdleRewardsController(const GameApi::DataObjects::GameData& gameData, IdleRewardsServices services = {});
    IdleRewardsController(Config config, IdleRewardsServices services);
    ~IdleRewardsController();
    IdleRewardsController(const IdleRewardsController&) = delete;
    IdleRewardsController& operator=(const IdleRewardsController&) = delete;

    // Takes the answer of the launch's idle-reward state request.
    void SetIdleRewardState(State state);
    bool HasState() const { return idleRewardState.has_value(); }

    const Config& IdleRewardConfig() const { return idleRewardConfig; }
    std::chrono::seconds IdleLimitTimeSpan() const;
    // Time accrued since the last claim, capped at the idle limit.
    std::chrono::seconds GeneratedIdleRewardTimeSpan() const;
    std::int64_t XpPerMinute() const { return xpPerMinute; }
    std::int64_t GoldPerMinute() const { return goldPerMinute; }

    // The same record on every read; its amount is refreshed by each read.
    const std::shared_ptr<CurrencyModel>& XpGained();
    const std::shared_ptr<CurrencyModel>& GoldGained();
    const std::shared_ptr<CurrencyModel>& XpGainedBoost();
    const std::shared_ptr<CurrencyModel>& GoldGainedBoost();

    std::int64_t GetSecondsUntilClaimAvailable() const;
    std::int64_t GetSecondsUntilBoostAvailable() const;
    bool IsClaimAvailable() const { return GetSecondsUntilClaimAvailable() <= 0; }
    bool IsBoostAvailable() const { return GetSecondsUntilBoostAvailable() <= 0; }
    // Negative once available.
    std::chrono::seconds NextClaimTimeSpan() const { return std::chrono::seconds(GetSecondsUntilClaimAvailable()); }
    std::chrono::seconds NextBoostTimeSpan() const { return std::chrono::seconds(GetSecondsUntilBoostAvailable()); }

    // Each failure calls failedCallback, then passes on to the default
    // network-error handler. Either callback may be empty.
    void Claim(SucceededCallback succeededCallback = {}, FailedCallback failedCallback = {});
    void Boost(SucceededCallback succeededCallback = {}, FailedCallback failedCallback = {});
    // A boost paid by a watched advert; a refusal also cancels the token.
    void AdBoost(const GameApi::DataObjects::Ads::AdRewardToken& adToken, SucceededCallback succeededCallback = {},
                 FailedCallback failedCallback = {});

private:
    std::int64_t Now() const;
    State& MutableState();
    void SetClaimCooldown(std::int64_t seconds);
    void SetBoostCooldown(std::int64_t seconds);
    const std::shared_ptr<CurrencyModel>& Refresh(std::shared_ptr<CurrencyModel>& record, int rid,
                                                  std::int64_t amount);
    void OnClaimed(const ResourceList& granted);
    void OnBoosted(const ResourceList& granted, bool paid);

    Config idleRewardConfig;
    IdleRewardsServices services;
    std::optional<State> idleRewardState;
    std::int64_t xpPerMinute = 0;
    std::int64_t goldPerMinute = 0;
    std::shared_ptr<CurrencyModel> xpGained;
    std::shared_ptr<CurrencyModel> goldGained;
    std::shared_ptr<CurrencyModel> xpGainedBoost;
    std::shared_ptr<CurrencyModel> goldGainedBoost;
    std::int64_t nextClaimEpoch = 0;
    std::int64_t nextBoostEpoch = 0;
    // Replies check it, so an answer that arrives after the controller was
    // replaced (a relaunch makes a new one) touches nothing.
    std::shared_ptr<IdleRewardsController*> lifetime;
};

}  // namespace Quor::IdleRewards
