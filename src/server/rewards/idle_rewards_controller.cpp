/*
 * Holds the idle-reward timers and rates, works out gains and countdowns whenever they are read,
 * and runs the claim and boost requests. Server waits arrive as seconds remaining and are stored
 * as absolute end times, so reading the clock is enough to keep them current. A successful reply
 * is copied, applied to the holdings and followed by a new local cooldown before the caller's
 * callback runs. Each reply first checks through a weak pointer that the controller still exists.
 * Failures go through one shared handler that touches no controller state.
 */
#include "server/rewards/idle_rewards_controller.h"

#include "server/api/data_objects/ad_state.h"
#include "server/api/methods/idle_reward_api.h"
#include "server/data/game_data.h"
#include "engine/log/log.h"

#include <chrono>

namespace Quor::IdleRewards {

namespace {

using GameApi::ErrorHandlerResult;
using GameApi::Methods::IdleRewardApi;

constexpr std::int64_t kSecondsPerMinute = 60;

ResourceList CopyOf(const IdleRewardApi::CurrencyList& resources) {
    ResourceList copy;
    copy.reserve(resources.size());
    // A null entry stays null and keeps its position, so whoever receives the granted list has to
    // expect nulls.
    for (const auto& resource : resources) copy.push_back(resource ? resource->Copy() : nullptr);
    return copy;
}

}  // namespace

// The configuration is passed on by value, so the controller keeps its own and does not refer to
// gameData afterwards.
IdleRewardsController::IdleRewardsController(const GameApi::DataObjects::GameData& gameData,
                                             IdleRewardsServices services)
    : IdleRewardsController(gameData.IdleRewardConfig, std::move(services)) {}

// lifetime holds the only lasting strong reference to this pointer. It goes away with the
// controller, after which the weak copies held by pending replies no longer lock.
IdleRewardsController::IdleRewardsController(Config config, IdleRewardsServices services)
    : idleRewardConfig(std::move(config)),
      services(std::move(services)),
      lifetime(std::make_shared<IdleRewardsController*>(this)) {}

IdleRewardsController::~IdleRewardsController() = default;

std::int64_t IdleRewardsController::Now() const {
    if (services.unixNow) return services.unixNow();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// A claim or boost reply can arrive before any server state was set. Creating a default state here
// gives the cooldown somewhere to live, and HasState turns true from then on.
IdleRewardsController::State& IdleRewardsController::MutableState() {
    if (!idleRewardState) idleRewardState.emplace();
    return *idleRewardState;
}

void IdleRewardsController::SetIdleRewardState(State state) {
    idleRewardState = std::move(state);
    // One reading of the clock serves both timers. With now at 1000 and 300 seconds to wait,
    // nextClaimEpoch is 1300, and a read at 1120 yields 180.
    const std::int64_t now = Now();
    nextClaimEpoch = now + idleRewardState->secondsUntilClaimAvailable;
    nextBoostEpoch = now + idleRewardState->secondsUntilBoostAvailable;
    // Null entries and other resource ids are ignored. A currency absent from the list keeps the
    // rate it had before.
    for (const auto& rate : idleRewardState->idleGenerationPerMinute) {
        if (!rate) continue;
        if (rate->rid == XpRid) xpPerMinute = rate->amount;
        else if (rate->rid == GoldRid) goldPerMinute = rate->amount;
    }
}

std::chrono::seconds IdleRewardsController::IdleLimitTimeSpan() const {
    return std::chrono::minutes(idleRewardConfig.idleLimitMinutes);
}

std::chrono::seconds IdleRewardsController::GeneratedIdleRewardTimeSpan() const {
    // Without a state the elapsed time counts from 1970 and so ends up at the idle limit; the
    // gains are still 0 because no rates have been set.
    const std::int64_t lastClaim = idleRewardState ? idleRewardState->lastClaimEpoch : 0;
    const std::chrono::seconds elapsed(Now() - lastClaim);
    return elapsed >= IdleLimitTimeSpan() ? IdleLimitTimeSpan() : elapsed;
}

// Updates the existing record in place, so a screen that holds the pointer sees the new amount
// after the next read. rid matters only when the record is first created.
const std::shared_ptr<IdleRewardsController::CurrencyModel>& IdleRewardsController::Refresh(
    std::shared_ptr<CurrencyModel>& record, int rid, std::int64_t amount) {
    if (!record) record = std::make_shared<CurrencyModel>(rid, amount);
    else record->amount = amount;
    return record;
}

const std::shared_ptr<IdleRewardsController::CurrencyModel>& IdleRewardsController::XpGained() {
    // The cast drops the unfinished minute: 125 seconds count as 2 minutes, which at 10 per minute
    // gives 20.
    const auto wholeMinutes = std::chrono::duration_cast<std::chrono::minutes>(GeneratedIdleRewardTimeSpan()).count();
    return Refresh(xpGained, XpRid, xpPerMinute * wholeMinutes);
}

const std::shared_ptr<IdleRewardsController::CurrencyModel>& IdleRewardsController::GoldGained() {
    const auto wholeMinutes = std::chrono::duration_cast<std::chrono::minutes>(GeneratedIdleRewardTimeSpan()).count();
    return Refresh(goldGained, GoldRid, goldPerMinute * wholeMinutes);
}

// A boost is worth a fixed number of minutes at the current rate, regardless of the time since the
// last claim and of the idle limit: 10 per minute over 120 minutes gives 1200.
const std::shared_ptr<IdleRewardsController::CurrencyModel>& IdleRewardsController::XpGainedBoost() {
    return Refresh(xpGainedBoost, XpRid, xpPerMinute * idleRewardConfig.boostTimeMinutes);
}

const std::shared_ptr<IdleRewardsController::CurrencyModel>& IdleRewardsController::GoldGainedBoost() {
    return Refresh(goldGainedBoost, GoldRid, goldPerMinute * idleRewardConfig.boostTimeMinutes);
}

// Until a state or cooldown is set the end time is 0, so the result is far below zero and counts
// as available. Callers that care about the difference can ask HasState.
std::int64_t IdleRewardsController::GetSecondsUntilClaimAvailable() const { return nextClaimEpoch - Now(); }
std::int64_t IdleRewardsController::GetSecondsUntilBoostAvailable() const { return nextBoostEpoch - Now(); }

// Moving lastClaimEpoch to now is what restarts the accrual, so XpGained and GoldGained drop back
// to 0 along with the new wait.
void IdleRewardsController::SetClaimCooldown(std::int64_t seconds) {
    const std::int64_t now = Now();
    State& state = MutableState();
    state.lastClaimEpoch = now;
    state.secondsUntilClaimAvailable = seconds;
    nextClaimEpoch = now + seconds;
}

void IdleRewardsController::SetBoostCooldown(std::int64_t seconds) {
    MutableState().secondsUntilBoostAvailable = seconds;
    nextBoostEpoch = Now() + seconds;
}

// The holdings grow by what the reply granted, not by the locally computed gains, which serve for
// display. The configured minutes become seconds here: a cooldown of 5 gives 300.
void IdleRewardsController::OnClaimed(const ResourceList& granted) {
    if (services.addResources) services.addResources(granted);
    SetClaimCooldown(idleRewardConfig.idleCooldownMinutes * kSecondsPerMinute);
}

void IdleRewardsController::OnBoosted(const ResourceList& granted, bool paid) {
    // Reached only after the server accepted the boost, so a refused request costs the player
    // nothing locally. An advert boost passes paid as false and skips the charge, but starts the
    // same cooldown.
    if (paid && services.consumeResource && idleRewardConfig.boostCost)
        services.consumeResource(*idleRewardConfig.boostCost);
    if (services.addResources) services.addResources(granted);
    // A boost leaves the claim state alone: the accrual since the last claim goes on.
    SetBoostCooldown(idleRewardConfig.boostPeriodMinutes * kSecondsPerMinute);
}

namespace {

// The error handler shared by the three requests: the caller's failure
// callback (and the advert token's cancel), then the default popup.
GameApi::ErrorHandler FailureHandler(IdleRewardsController::FailedCallback failed,
                                     std::function<void()> beforeFailed = {}) {
    // Owns everything it uses and makes no lifetime check, so the caller still hears of a failure
    // after the controller is gone. Returning Unhandled is what lets the default popup follow.
    return [failed = std::move(failed), beforeFailed = std::move(beforeFailed)](const GameApi::Request&,
                                                                                const GameApi::Response&) {
        if (beforeFailed) beforeFailed();
        if (failed) failed();
        return ErrorHandlerResult::Unhandled;
    };
}

}  // namespace

// Does not consult the cooldown; a caller that wants to hold back an early tap must ask
// IsClaimAvailable first. Without a request handler it logs and returns, and neither callback
// runs.
void IdleRewardsController::Claim(SucceededCallback succeeded, FailedCallback failed) {
    GameApi::IRequestHandler* handler = services.requestHandler ? services.requestHandler() : nullptr;
    if (!handler) {
        Engine::Log::Error("Cannot claim idle rewards without a request handler");
        return;
    }
    std::weak_ptr<IdleRewardsController*> alive = lifetime;
    IdleRewardApi::Claim()
        .SetCallback([alive, succeeded = std::move(succeeded)](const IdleRewardApi::ClaimResponse& reply) {
            const auto self = alive.lock();
            // With the controller gone the reply is dropped whole: no holdings change and the
            // caller's success callback stays silent too.
            if (!self) return;
            ResourceList granted = CopyOf(reply.resources);
            (*self)->OnClaimed(granted);
            // Runs last, when holdings and cooldown are already updated, so the callback can read
            // the new values from the controller.
            if (succeeded) succeeded(granted);
        })
        .SetErrorHandler(FailureHandler(std::move(failed)))
        .Send(*handler);
}

// Follows the same path as Claim, but the reply also takes the configured boost cost from the
// holdings and leaves lastClaimEpoch alone.
void IdleRewardsController::Boost(SucceededCallback succeeded, FailedCallback failed) {
    GameApi::IRequestHandler* handler = services.requestHandler ? services.requestHandler() : nullptr;
    if (!handler) {
        Engine::Log::Error("Cannot boost idle rewards without a request handler");
        return;
    }
    std::weak_ptr<IdleRewardsController*> alive = lifetime;
    IdleRewardApi::Boost()
        .SetCallback([alive, succeeded = std::move(succeeded)](const IdleRewardApi::BoostResponse& reply) {
            const auto self = alive.lock();
            if (!self) return;
            ResourceList granted = CopyOf(reply.resources);
            (*self)->OnBoosted(granted, true);
            if (succeeded) succeeded(granted);
        })
        .SetErrorHandler(FailureHandler(std::move(failed)))
        .Send(*handler);
}

void IdleRewardsController::AdBoost(const GameApi::DataObjects::Ads::AdRewardToken& adToken,
                                    SucceededCallback succeeded, FailedCallback failed) {
    GameApi::IRequestHandler* handler = services.requestHandler ? services.requestHandler() : nullptr;
    if (!handler) {
        Engine::Log::Error("Cannot boost idle rewards without a request handler");
        return;
    }
    // Captures copies of the cancel function and the token, because the refusal may arrive after
    // the caller's token or this controller is gone.
    auto cancelToken = [cancel = services.cancelAdToken, token = adToken] {
        if (cancel) cancel(token);
    };
    // The request takes a parsed identifier, so the text is converted before anything is sent.
    const std::optional<Engine::Guid> tokenGuid = Engine::Guid::Parse(adToken.id);
    if (!tokenGuid) {
        // A token the server never issued: nothing to redeem, so the boost fails here.
        Engine::Log::Error("Advert reward token {0} is not an identifier", adToken.id);
        // Keeps the order of the shared failure handler, cancelling before the callback, but no
        // default popup follows because no request was made.
        cancelToken();
        if (failed) failed();
        return;
    }
    std::weak_ptr<IdleRewardsController*> alive = lifetime;
    IdleRewardApi::AdBoost(*tokenGuid)
        .SetCallback([alive, succeeded = std::move(succeeded)](const IdleRewardApi::AdBoostResponse& reply) {
            const auto self = alive.lock();
            if (!self) return;
            ResourceList granted = CopyOf(reply.resources);
            (*self)->OnBoosted(granted, false);
            if (succeeded) succeeded(granted);
        })
        .SetErrorHandler(FailureHandler(std::move(failed), std::move(cancelToken)))
        .Send(*handler);
}

}  // namespace Quor::IdleRewards
