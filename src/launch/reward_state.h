#pragma once
// RewardState: the reward state and account level the menus show. It owns
// the daily-reward state (its day moved onto the device clock), the
// idle-reward controller of this launch, the account level record and the
// account age from the player record, and sends the reward, level-up and
// tutorial-progress requests. Its requests have no error handler of their
// own, so failures reach the default network-error popup.

#include "server/api/data_objects/daily_reward_state.h"
#include "server/api/methods/player_api.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine {
class Component;
}
namespace Quor::GameApi {
class IRequestHandler;
class Response;
}
namespace Quor::GameApi::DataObjects {
class GameData;
}
namespace Quor::IdleRewards {
class IdleRewardsController;
}

namespace Quor {

class LaunchData;

class RewardState {
public:
    using Callback = std::function<void()>;
    using DailyRewardState = GameApi::DataObjects::DailyRewards::DailyRewardState;
    using LevelUpCallback = std::function<void(const GameApi::Methods::PlayerApi::LevelUpResponse&)>;
    struct Hooks {
        // Raise GameController's DailyRewardsUpdated and IdleRewardsUpdated.
        Callback raiseDailyRewardsUpdated;
        Callback raiseIdleRewardsUpdated;
    };

    // owner: the component whose lifetime bounds a late reply and whose
    // AdController cancels advert tokens; launch: where the inventory and the
    // tutorial progress of this launch are.
    RewardState(Engine::Component& owner, const LaunchData& launch, Hooks hooks);
    ~RewardState();
    RewardState(const RewardState&) = delete;
    RewardState& operator=(const RewardState&) = delete;

    // The request queue; none when the build names no server.
    void Init(GameApi::IRequestHandler* queue);

    const std::optional<DailyRewardState>& GetDailyRewardState() const { return dailyRewardState; }
    // Fetches the daily state; done runs once it is stored (no event).
    void FetchDailyRewardData(Callback done);
    // As FetchDailyRewardData, raising DailyRewardsUpdated once stored.
    void UpdateDailyRewardData();

    IdleRewards::IdleRewardsController* GetIdleRewardsController() const { return idleRewardsController.get(); }
    // Makes the idle-reward controller of this launch from the catalogue.
    void CreateIdleRewardsController(const GameApi::DataObjects::GameData& gameData);
    // Hands the server's idle state to the controller and raises
    // IdleRewardsUpdated; done runs after that.
    void FetchIdleRewardData(Callback done);

    const std::optional<GameApi::DataObjects::LevelData>& PlayerLevelData() const { return playerLevelData; }
    // From the player record (the launch); none logs "player level data is null".
    void SetPlayerLevelData(std::optional<GameApi::DataObjects::LevelData> levelData);
    // The reply's level is stored, then the whole reply goes to callback.
    void TryLevelUp(LevelUpCallback callback = {});

    // Sends the tutorial progress flags, with no reply callback.
    void SaveTutorialProgress();
    int RecordedAccountAge() const { return recordedAccountAge; }
    void SetRecordedAccountAge(int seconds) { recordedAccountAge = seconds; }
    // The recorded age plus the rounded unscaled time since start-up.
    int AccountAgeSeconds() const;

private:
    void ApplyDailyRewardReply(const GameApi::Response& envelope, DailyRewardState state);

    Engine::Component& owner;
    const LaunchData& launch;
    Hooks hooks;
    GameApi::IRequestHandler* queue = nullptr;
    std::optional<DailyRewardState> dailyRewardState;
    std::unique_ptr<IdleRewards::IdleRewardsController> idleRewardsController;
    std::optional<GameApi::DataObjects::LevelData> playerLevelData;
    int recordedAccountAge = 0;
};

}  // namespace Quor
