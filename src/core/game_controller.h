#pragma once
// GameController: the application-wide singleton, created in the loading
// scene and kept for the whole process. It holds the application state and
// changes it together with scene loads and screen fades, runs the launch as
// one resumable routine, reacts when the app goes to or returns from the
// background, and can restart the whole launch (Relaunch).

#include "core/launch/game_registries.h"
#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/object/component.h"
#include "engine/routine/routine.h"
#include "server/api/response_code.h"
#include "server/api/data_objects/daily_reward_state.h"
#include "server/api/data_objects/inbox_message.h"
#include "server/api/data_objects/store_item_models.h"
#include "server/api/methods/player_api.h"
#include "server/data/drop_tables.h"
#include "server/data/store_catalogs.h"
#include "server/data/user_data.h"
#include "ui/framework/i_load_progress_provider.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quor::GameApi {
class IRequestHandler;
class Request;
class Response;
}
namespace Quor::GameApi::DataObjects {
class GameData;
class UserData;
}
namespace Quor::Registries {
struct Chapter;
class RarityListAsset;
class AttributeListAsset;
class RarityRegistry;
class AttributeRegistry;
}  // namespace Quor::Registries
namespace Quor::InAppPurchasing {
class IapController;
}
namespace Quor::Ads {
class AdController;
}
namespace Quor::UI {
class LoadingScreen;
}
namespace Quor::IdleRewards {
class IdleRewardsController;
}

namespace Quor {

class BrakkAttributes;
class CredentialStore;
class GameRegistries;
class Inventory;
class LocalConfig;
class NetworkRequestHandler;

class GameController : public Engine::Component, public UI::ILoadProgressProvider {
public:
    enum class GameState : std::int32_t { Undefined = 0, InMenu = 1, InLevel = 2, Launching = 3 };
    using Callback = std::function<void()>;

    static constexpr int MaxLaunchTries = 3;

    GameController();
    ~GameController() override;

    // The singleton, or nullptr before the loading scene created it.
    static GameController* Instance();

    // Static notifications; raising with no listener does nothing.
    static inline Engine::MulticastEvent<GameState> GameStateChanging;
    static inline Engine::MulticastEvent<GameState> GameStateChanged;
    static inline Engine::MulticastEvent<> DailyRewardsUpdated;
    static inline Engine::MulticastEvent<> InboxUpdated;
    static inline Engine::MulticastEvent<> IdleRewardsUpdated;
    static inline Engine::MulticastEvent<bool> DataUseOptInStatusChanged;

    // Application state.
    void ChangeGameState(GameState requested, Callback stateChangedCallback = {});
    void EnterMainMenu();
    // The end of every launch: the first-time tutorial or the main menu.
    void EnterFtueOrMainMenu();
    // Fade to black / back through the UI root; the callback runs at once
    // when the UI root is missing or not in a state that allows the fade.
    void ScreenTransitionOut(Callback callback);
    void ScreenTransitionIn(Callback callback);
    void SetPerformanceMode(bool on);
    // Restarts the whole launch; the network-error popup's button.
    void Relaunch();

    // Launch entry and bookkeeping.
    void AppOpenLaunch(UI::LoadingScreen* loadingScreen, Callback callback);
    void LaunchGame(Callback callback);
    // Adds one progress step and logs it ("n/13").
    void IncrementLoadProgress();
    void ResetLoadProgress() { loadProgress = 0; }
    float GetLoadProgress() const override;
    void OnLoadScreenComplete() { pastMinLaunchTime = true; }

    GameState CurrentGameState() const { return currentGameState; }
    std::optional<GameState> PendingGameState() const { return pendingGameState; }
    int LaunchAttempts() const { return launchAttempts; }
    int LoadProgress() const { return loadProgress; }
    int LoadProgressStepsTotal() const { return loadProgressStepsTotal; }
    bool PastMinLaunchTime() const { return pastMinLaunchTime; }
    bool IsLaunchRunning() const { return launchRoutine.IsRunning(); }
    int MenuSceneIndex() const { return menuSceneIndex; }
    int MinFrameRate() const { return minFrameRate; }
    float MinLaunchTime() const { return minLaunchTime; }
    std::int64_t AppOpenTimeStamp() const { return appOpenTimeStamp; }
    const std::string& AppUpdateUrl() const { return appUpdateUrl; }

    GameApi::IRequestHandler* RequestHandler() const;
    // The local settings, loaded from their file on first access.
    Quor::LocalConfig& GetLocalConfig();
    // The hero attribute table kept across runs; reset by every relaunch.
    Quor::BrakkAttributes& GetBrakkAttributes() { return *brakkAttributes; }
    bool IsAuthenticated() const { return isAuthenticated; }
    void SetIsAuthenticated(bool value) { isAuthenticated = value; }
    bool IsShowingNetworkError() const { return isShowingNetworkError; }

    // --- Launch: session, steps and their failures (game_controller_launch.cpp, core/launch/) ---
    static constexpr int GetPlatformId() { return 4; }
    static constexpr double HeartbeatIntervalSeconds = 60.0;
    // Selects the first chapter and enters the level state with StartChapterMode.
    void StartFtue();
    void StartChapterMode();
    void StartSession(std::string token, std::int64_t sessionId);
    // Parses and applies a downloaded catalogue; false when it is none.
    bool ProcessGameData(std::string_view json);
    void ProcessUserData(GameApi::DataObjects::UserData& userData);
    // Deletes the device credentials file and the local settings file.
    static void DeleteLocalUserData();
    void ShowUnsupportedClientPopup();
    // Sends one heartbeat now (callback does nothing, default error handling);
    // the 60 s loop counts from the last one sent.
    void SendHeartbeat();
    const std::string& SessionToken() const { return sessionToken; }
    std::int64_t QuorSessionId() const { return quorSessionId; }
    std::int64_t UserId() const { return userId; }
    const std::string& AnalyticsId() const { return analyticsId; }
    Quor::Inventory* GetInventory() const { return inventory.get(); }
    const GameRegistries* GetRegistries() const { return registries.get(); }
    // The authored lists the launch builds its registries from.
    GameListAssets AuthoredListAssets() const {
        return {weaponListAsset, equipmentListAsset, enemyListAsset,    currencyListAsset,
                chapterListAsset, launcherListAsset, energyListAsset, ultimateListAsset};
    }
    // The authored display lists of rarity tiers and attributes; none when unset.
    const std::shared_ptr<Registries::RarityListAsset>& RarityList() const { return rarityListAsset; }
    const std::shared_ptr<Registries::AttributeListAsset>& AttributeList() const { return attributeListAsset; }
    // Built at creation from those lists; none when the list is unset.
    const Registries::RarityRegistry* GetRarityRegistry() const { return rarityRegistry.get(); }
    const Registries::AttributeRegistry* GetAttributeRegistry() const { return attributeRegistry.get(); }
    const std::shared_ptr<GameApi::DataObjects::GameData>& CurrentGameData() const { return gameData; }
    const std::vector<std::shared_ptr<const Registries::Chapter>>& Chapters() const { return chapters; }
    int TutorialProgression() const { return tutorialProgression; }
    bool IsFirstPlay() const { return (tutorialProgression & 1) == 0; }
    int RecordedAccountAge() const { return recordedAccountAge; }
    bool IsHeartbeatRunning() const { return heartbeatRoutine.IsRunning(); }
    InAppPurchasing::IapController* GetIapController() const { return iapController.get(); }

    // --- Player state: inbox, legal consent, store offers, rewards
    // (game_controller_inbox.cpp, _legal.cpp, _store.cpp, _rewards.cpp) ---
    using InboxMessage = GameApi::DataObjects::Messages::InboxMessage;
    using MessageInteraction = GameApi::DataObjects::Messages::MessageInteraction;
    using StoreItemModel = GameApi::DataObjects::Stores::StoreItemModel;
    using AdStoreItemModel = GameApi::DataObjects::Stores::AdStoreItemModel;
    using IapStoreItemModel = GameApi::DataObjects::Stores::IapStoreItemModel;
    using DropChance = std::pair<GameApi::DataObjects::ResourceModelPtr, float>;
    using DropTableChanceMap = std::map<int, std::vector<DropChance>>;
    using LevelUpCallback = std::function<void(const GameApi::Methods::PlayerApi::LevelUpResponse&)>;

    // Inbox. Requests have no error handler of their own: failures reach the default popup.
    const std::vector<InboxMessage>& Mail() const { return mail; }
    void FetchMail();
    void ReadMailMessage(std::int64_t id);
    void ChangeMailState(std::int64_t id, MessageInteraction newState);
    void SetLocalMailAsClaimed(std::int64_t id);
    void DeleteMailMessage(std::int64_t id);

    // Legal consent and the data-use opt-in.
    int TosVersion() const { return tosVersion; }
    int PpVersion() const { return ppVersion; }
    int EulaVersion() const { return eulaVersion; }
    bool DataUseOptIn() const { return dataUseOptIn; }
    bool PersonalizedOfferOptIn() const { return personalizedOfferOptIn; }
    // Set once the legal state is current; the launch's player-record step waits for it.
    bool TermsOfServiceAccepted() const { return termsOfServiceAccepted; }
    // The gate, while the player record is applied: an outdated acceptance
    // prompts for the terms, a current one applies the recorded consents.
    void ApplyLegalGate(const GameApi::DataObjects::LegalData& legal);
    // Automated runs without a player: the prompt accepts the terms at once
    // with both consents off.
    void SetAcceptTermsHeadless(bool accept) { acceptTermsHeadless = accept; }
    void PromptTermsOfService();
    void AcceptTermsOfService(bool dataUseOptIn, bool personalizedOfferOptIn);
    void SetLegalData(bool dataUseOptIn, bool personalizedOfferOptIn);
    void SendTosAcceptanceLogEvent(bool accepted, int tosVersion);

    // Store offers and crate drop chances; the offers are absent before the store step.
    const std::optional<std::vector<StoreItemModel>>& StoreItemOffers() const { return storeItemOffers; }
    const std::optional<std::vector<AdStoreItemModel>>& AdStoreItems() const { return adStoreItems; }
    const DropTableChanceMap& DropTableChances() const { return dropTableChances; }
    // Keeps the catalogue's drop tables and store catalogues (the launch's catalogue step).
    void KeepStoreCatalogue(const GameApi::DataObjects::GameData& gameData);
    void BuildDropTableData(const std::vector<GameApi::DataObjects::Stores::StoreCatalog>& catalogs,
                            const std::vector<GameApi::DataObjects::DropTables::DropTable>& dropTables);
    void StartInventoryTransaction();
    void EndInventoryTransaction();
    bool ProcessingInventoryTransaction() const { return processingInventoryTransaction; }

    // Rewards and the account level.
    const std::optional<GameApi::DataObjects::DailyRewards::DailyRewardState>& DailyRewardState() const {
        return dailyRewardState;
    }
    const std::optional<GameApi::DataObjects::LevelData>& PlayerLevelData() const { return playerLevelData; }
    // From the player record (the launch); none logs "player level data is null".
    void SetPlayerLevelData(std::optional<GameApi::DataObjects::LevelData> levelData);
    IdleRewards::IdleRewardsController* GetIdleRewardsController() const { return idleRewardsController.get(); }
    // Makes the idle-reward controller of this launch from the catalogue.
    void CreateIdleRewardsController(const GameApi::DataObjects::GameData& gameData);
    void UpdateDailyRewardData();
    void NotifyIdleRewardStateChange() { IdleRewardsUpdated.Raise(); }
    void TryLevelUp(LevelUpCallback callback = {});
    // Sends the tutorial progress flags, with no reply callback.
    void SaveTutorialProgress();
    int AccountAgeSeconds() const;

    // Launch data steps: each sends its request; done runs once the reply is
    // applied. A failure reaches the default network-error popup and done never runs.
    // Store: done receives the real-money offers, for the purchase client.
    void FetchStoreData(std::function<void(const std::vector<IapStoreItemModel>& iapItems)> done);
    void FetchDailyRewardData(Callback done);
    void FetchIdleRewardData(Callback done);
    void FetchInboxData(Callback done);

    static std::string_view GameStateName(GameState state);
    static void Describe(Engine::Content::TypeBuilder<GameController>& type);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // Completes a pending change (after its fade for InLevel).
    void CompleteGameStateChange(Callback stateChangedCallback);
    // Launch steps; each counts its progress steps.
    Engine::Routine PerformLaunch(Callback callback);
    Engine::Routine ConnectToServer();
    Engine::Routine GetServerData();
    void CompleteLaunch(Callback callback);
    Engine::Routine CompleteLaunchRoutine(Callback callback);
    // Starts a launch step and makes it the running part of the launch.
    void AdvanceLaunchSequence(Engine::Routine step);
    Engine::Routine RegisterUserAccount();
    Engine::Routine AuthenticateUserAccount(CredentialStore credentials);
    Engine::Routine DoHeartbeat();
    Engine::Routine DownloadGameData(std::string url, std::string authorization);
    // Failure handlers of the launch (core/launch/game_controller_failures.cpp).
    GameApi::ErrorHandlerResult RegisterErrorHandler(const GameApi::Request& request, const GameApi::Response& reply);
    GameApi::ErrorHandlerResult AuthenticateErrorHandler(const GameApi::Request& request,
                                                         const GameApi::Response& reply);
    GameApi::ErrorHandlerResult RestartConnectionHandler(const GameApi::Request& request,
                                                         const GameApi::Response& reply);
    GameApi::ErrorHandlerResult UnhandledNetworkRequestErrorResponseHandler(const GameApi::Request& request,
                                                                            const GameApi::Response& reply);

private:
    void ContinueRelaunch();
    void BuildDisplayRegistries();
    void CreateRequestHandler();
    void LoadScene(int sceneIndex);
    void StopRoutineIfRunning(Engine::RoutineHandle& handle);

    // Authored.
    int menuSceneIndex = 1;
    int chapterModeSceneIndex = 2;
    float minLaunchTime = 4.0f;
    int minFrameRate = 30;
    int tosVersion = 1;
    int eulaVersion = 1;
    int ppVersion = 1;
    std::shared_ptr<Registries::PlayerWeaponListAsset> weaponListAsset;
    std::shared_ptr<Registries::EquipmentListAsset> equipmentListAsset;
    std::shared_ptr<Registries::LauncherListAsset> launcherListAsset;
    std::shared_ptr<Registries::UltimateListAsset> ultimateListAsset;
    std::shared_ptr<Registries::EnemyListAsset> enemyListAsset;
    std::shared_ptr<Registries::CurrencyListAsset> currencyListAsset;
    std::shared_ptr<Registries::EnergyListAsset> energyListAsset;
    std::shared_ptr<Registries::RarityListAsset> rarityListAsset;
    std::shared_ptr<Registries::AttributeListAsset> attributeListAsset;
    std::shared_ptr<Registries::ChapterListAsset> chapterListAsset;

    // Application state.
    GameState currentGameState = GameState::Undefined;
    std::optional<GameState> pendingGameState;
    // Counts state changes; a relaunch moves it on so that a fade still
    // running for an abandoned change cannot complete it later.
    std::uint64_t stateChangeGeneration = 0;

    std::unique_ptr<Quor::BrakkAttributes> brakkAttributes;
    std::unique_ptr<Quor::LocalConfig> localConfig;

    // Session and launch.
    std::unique_ptr<NetworkRequestHandler> networkRequestHandler;
    Engine::RoutineHandle requestQueueRoutine;
    bool isAuthenticated = false;
    bool isShowingNetworkError = false;
    int launchAttempts = 0;
    Engine::RoutineHandle launchRoutine;
    Engine::RoutineHandle heartbeatRoutine;
    bool pastMinLaunchTime = false;
    int loadProgress = 0;
    int loadProgressStepsTotal = 13;
    std::int64_t appOpenTimeStamp = 0;
    std::int64_t appLoadCompleteTimeStamp = 0;
    std::string appUpdateUrl;

    // Launch: the session and what the steps fill.
    // The quit-only popup of a launch that cannot reach the server.
    void ShowUnableToConnectPopup();
    // The first-time funnel's intro step (core/launch/game_controller_first_play.cpp).
    bool FirstPlayIntroRecorded() const;
    void RecordFirstPlayIntro();
    std::string sessionToken;
    std::int64_t quorSessionId = 0;
    std::int64_t userId = -1;
    std::string analyticsId;
    double lastHeartbeatTime = 0.0;
    std::shared_ptr<GameApi::DataObjects::GameData> gameData;
    std::unique_ptr<GameRegistries> registries;
    std::shared_ptr<const Registries::RarityRegistry> rarityRegistry;
    std::shared_ptr<const Registries::AttributeRegistry> attributeRegistry;
    std::unique_ptr<Quor::Inventory> inventory;
    std::vector<std::shared_ptr<const Registries::Chapter>> chapters;
    std::shared_ptr<const Registries::Chapter> selectedChapter;
    int tutorialProgression = 0;
    int recordedAccountAge = 0;
    // Shared, so the header needs no complete type to destroy it.
    std::shared_ptr<InAppPurchasing::IapController> iapController;
    // The advert service on this object, added when the scene has none.
    Ads::AdController& EnsureAdController();

    // Player state (inbox, legal, store, rewards).
    void ApplyInboxReply(std::vector<InboxMessage> messages);
    void ApplyDailyRewardReply(const GameApi::Response& envelope,
                               GameApi::DataObjects::DailyRewards::DailyRewardState state);
    template <class Visitor>
    void ForEachMailWithId(std::int64_t id, Visitor visit);
    std::vector<InboxMessage> mail;
    bool dataUseOptIn = false;
    bool personalizedOfferOptIn = false;
    bool termsOfServiceAccepted = false;
    bool acceptTermsHeadless = false;
    std::optional<std::vector<StoreItemModel>> storeItemOffers;
    std::optional<std::vector<AdStoreItemModel>> adStoreItems;
    std::vector<GameApi::DataObjects::DropTables::DropTable> dropTables;
    std::vector<GameApi::DataObjects::Stores::StoreCatalog> storeCatalogs;
    DropTableChanceMap dropTableChances;
    bool processingInventoryTransaction = false;
    std::optional<GameApi::DataObjects::DailyRewards::DailyRewardState> dailyRewardState;
    std::optional<GameApi::DataObjects::LevelData> playerLevelData;
    // Shared, so the header needs no complete type to destroy it.
    std::shared_ptr<IdleRewards::IdleRewardsController> idleRewardsController;
};

}  // namespace Quor
