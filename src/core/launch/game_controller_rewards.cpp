// GameController: the daily-reward state moved onto the device clock, the
// idle-reward controller of the launch, the account level and the account age.

#include "core/launch/game_controller.h"

#include "core/quor_math.h"
#include "engine/log/log.h"
#include "engine/runtime/time.h"
#include "server/api/i_request_handler.h"
#include "server/api/methods/daily_reward_api.h"
#include "server/api/methods/idle_reward_api.h"
#include "server/api/data_objects/ad_state.h"
#include "server/api/methods/tutorial_progression_api.h"
#include "server/data/game_data.h"
#include "server/data/utc_clock.h"
#include "server/inventory/inventory.h"
#include "server/rewards/daily_reward_clock.h"
#include "server/rewards/idle_rewards_controller.h"
#include "services/ads/ad_controller.h"

namespace Quor {

namespace {

using GameApi::DataObjects::UtcClock;
using GameApi::Methods::DailyRewardApi;
using GameApi::Methods::IdleRewardApi;
using GameApi::Methods::PlayerApi;

// The device's UTC clock in Unix seconds (pinned by tests through UtcClock).
std::int64_t DeviceUnixNow() { return (UtcClock::NowTicks() - UtcClock::UnixEpochTicks) / UtcClock::TicksPerSecond; }

}  // namespace

// A missing value is logged but still stored, so it clears the level held before.
void GameController::SetPlayerLevelData(std::optional<GameApi::DataObjects::LevelData> levelData) {
    if (!levelData) Engine::Log::Error("player level data is null");
    playerLevelData = std::move(levelData);
}

// Builds the idle-reward controller with callbacks in place of a direct link to this class. Each
// callback looks the controller up through the Ref when it is called. This has to run before
// FetchIdleRewardData's reply arrives, or that state has nowhere to go.
void GameController::CreateIdleRewardsController(const GameApi::DataObjects::GameData& catalogue) {
    Engine::Ref<GameController> self(this);
    IdleRewards::IdleRewardsServices services;
    // Asks for the handler on every call and keeps no pointer, so a handler that changes later is
    // picked up. Returns null once the controller is gone.
    services.requestHandler = [self]() -> GameApi::IRequestHandler* {
        GameController* controller = self.Get();
        return controller ? controller->RequestHandler() : nullptr;
    };
    services.addResources = [self](const IdleRewards::ResourceList& resources) {
        GameController* controller = self.Get();
        // If either the controller or its inventory is missing, the resources are dropped without
        // a message; consumeResource below behaves the same way.
        if (Inventory* inventory = controller ? controller->GetInventory() : nullptr) inventory->AddResources(resources);
    };
    services.consumeResource = [self](const GameApi::DataObjects::ResourceModel& resource) {
        GameController* controller = self.Get();
        if (Inventory* inventory = controller ? controller->GetInventory() : nullptr) inventory->ConsumeResource(resource);
    };
    services.cancelAdToken = [self](const GameApi::DataObjects::Ads::AdRewardToken& token) {
        GameController* controller = self.Get();
        if (Ads::AdController* ads = controller ? controller->GetComponent<Ads::AdController>() : nullptr)
            ads->CancelToken(token);
    };
    // The same clock that the daily-reward correction uses, in whole seconds: 0.9 of a second past
    // a full one is cut off, not rounded up.
    services.unixNow = DeviceUnixNow;
    // A second call puts a new controller in place of the old one, and the state given to the old
    // one is not carried over.
    idleRewardsController = std::make_shared<IdleRewards::IdleRewardsController>(catalogue, std::move(services));
}

void GameController::ApplyDailyRewardReply(const GameApi::Response& envelope,
                                           GameApi::DataObjects::DailyRewards::DailyRewardState state) {
    // The correction works on this method's own copy and comes before the store, so
    // dailyRewardState never holds uncorrected times from this path. It needs the reply's
    // timestamp, which is why the envelope is passed in along with the state.
    DailyRewards::ApplyDeviceClockCorrection(state, envelope.utcTimestamp, DeviceUnixNow());
    dailyRewardState = std::move(state);
}

// Raises no event itself; a caller that wants the screens told uses UpdateDailyRewardData. Without
// a handler, done is not called.
void GameController::FetchDailyRewardData(Callback done) {
    GameApi::IRequestHandler* handler = RequestHandler();
    if (!handler) {
        Engine::Log::Error("Cannot fetch the daily rewards without a request handler");
        return;
    }
    Engine::Ref<GameController> self(this);
    DailyRewardApi::GetState()
        .SetCallback([self, done = std::move(done)](const DailyRewardApi::GetStateResponse& reply) {
            GameController* controller = self.Get();
            if (!controller) return;
            // The reply is passed twice: as the envelope that carries the timestamp, and for its
            // state, which is copied.
            controller->ApplyDailyRewardReply(reply, reply.state);
            if (done) done();
        })
        .Send(*handler);
}

// The event is raised from the callback, so listeners find the new state already stored. If the
// fetch cannot be sent, no event follows.
void GameController::UpdateDailyRewardData() { FetchDailyRewardData([] { DailyRewardsUpdated.Raise(); }); }

void GameController::FetchIdleRewardData(Callback done) {
    GameApi::IRequestHandler* handler = RequestHandler();
    if (!handler) {
        Engine::Log::Error("Cannot fetch the idle rewards without a request handler");
        return;
    }
    Engine::Ref<GameController> self(this);
    IdleRewardApi::GetState()
        .SetCallback([self, done = std::move(done)](const IdleRewardApi::GetStateResponse& reply) {
            GameController* controller = self.Get();
            if (!controller) return;
            if (controller->idleRewardsController) controller->idleRewardsController->SetIdleRewardState(reply.state);
            else Engine::Log::Error("No idle reward controller to take the idle reward state");
            // Unlike the daily fetch, this one raises its event on every reply that finds the
            // controller alive, and does so before done.
            IdleRewardsUpdated.Raise();
            if (done) done();
        })
        .Send(*handler);
}

// Without a handler the callback is not called; the log line is the only sign.
void GameController::TryLevelUp(LevelUpCallback callback) {
    GameApi::IRequestHandler* handler = RequestHandler();
    if (!handler) {
        Engine::Log::Error("Cannot level up without a request handler");
        return;
    }
    Engine::Ref<GameController> self(this);
    PlayerApi::LevelUp()
        .SetCallback([self, callback = std::move(callback)](const PlayerApi::LevelUpResponse& reply) {
            // The new level is stored first, so a callback that reads it from the controller gets
            // the updated value. The callback runs even if the controller is gone, whereas the
            // fetches above return early in that case.
            if (GameController* controller = self.Get()) controller->playerLevelData = reply.level;
            if (callback) callback(reply);
        })
        .Send(*handler);
}

void GameController::SaveTutorialProgress() {
    GameApi::IRequestHandler* handler = RequestHandler();
    if (!handler) {
        Engine::Log::Error("Cannot save the tutorial progress without a request handler");
        return;
    }
    // Sent without a callback, so nothing here reacts to the reply. The progress is read at the
    // moment of the call.
    GameApi::Methods::TutorialProgressionApi::SaveTutorialProgress(TutorialProgression()).Send(*handler);
}

// Adds the running time to the recorded age on each call and stores nothing: 3600 recorded and
// 12.4 elapsed give 3612. Unscaled time is used so that slowing or pausing the game does not hold
// back the account's age.
int GameController::AccountAgeSeconds() const {
    return RecordedAccountAge() + Utils::QuorMath::RoundToInt(Engine::Time::UnscaledTime());
}

}  // namespace Quor
