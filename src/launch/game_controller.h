#pragma once
// GameController: the application-wide singleton, created in the loading
// scene and kept for the whole process. Its members are what the rest of the
// game calls; each forwards to the part that owns the work:
//   AppStateMachine  the application state, its fades and a relaunch's exit
//   LaunchSequence   the launch's steps (ServerDataSteps) and its failures
//   ServerSession    the session token and ids, and the heartbeat
//   LaunchData       the catalogue, registries, inventory, chapters, record
//   InboxState, LegalConsent, StoreState, RewardState  the player state
//   NetworkErrorPopup  the queue's default error handler
// GameController itself keeps the authored fields, the request queue, the
// local settings and the hero attribute table, reacts when the app goes to
// or returns from the background, and ties a relaunch together.

#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/object/component.h"
#include "engine/routine/routine.h"
#include "launch/app_state_machine.h"
#include "launch/game_registries.h"
#include "launch/game_state.h"
#include "launch/inbox_state.h"
#include "launch/launch_data.h"
#include "launch/launch_sequence.h"
#include "launch/legal_consent.h"
#include "launch/mode_entry.h"
#include "launch/network_error_popup.h"
#include "launch/reward_state.h"
#include "launch/server_session.h"
#include "launch/store_state.h"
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
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quor::GameApi {
class IRequestHandler;
}
namespace Quor::GameApi::DataObjects {
class GameData;
}
namespace Quor::Registries {
struct Chapter;
class RarityListAsset;
class AttributeListAsset;
class RarityRegistry;
class AttributeRegistry;
}  // namespace Quor::Registries
namespace Quor::UI {
class LoadingScreen;
class UnlockDisplayData;
}
namespace Quor::InAppPurchasing {
class IapController;
}
namespace Quor::IdleRewards {
class IdleRewardsController;
}

namespace Quor::Levels {
class InsertedLevelsAsset;
}
namespace Quor::Combat {
class CombatAbilityData;
}

namespace Quor::Talents {
class TalentConfig;
class TalentData;
class TalentController;
}
namespace Quor::Combat::Curses {
class CurseConfig;
class CurseDataRetriever;
}  // namespace Quor::Combat::Curses

namespace Quor {

class AbilityConfig;
class BrakkAttributes;
class Inventory;
class LocalConfig;
class NetworkRequestHandler;

class GameController : public Engine::Component, public UI::ILoadProgressProvider {
public:
    using GameState = Quor::GameState;
    using Callback = std::function<void()>;

    static constexpr int MaxLaunchTries = LaunchSequence::MaxLaunchTries;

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
    void ChangeGameState(GameState requested, Callback stateChangedCallback = {}) {
        appState.ChangeGameState(requested, std::move(stateChangedCallback));
    }
    void EnterMainMenu() { ChangeGameState(GameState::InMenu); }
    // The end of every launch: the first-time tutorial or the main menu.
    void EnterFtueOrMainMenu();
    // Fade to black / back through the UI root; the callback runs at once
    // when the UI root is missing or not in a state that allows the fade.
    void ScreenTransitionOut(Callback callback) { AppStateMachine::ScreenTransitionOut(std::move(callback)); }
    void ScreenTransitionIn(Callback callback) { AppStateMachine::ScreenTransitionIn(std::move(callback)); }
    void SetPerformanceMode(bool on);
    // Restarts the whole launch; the network-error popup's button.
    void Relaunch();

    // Launch entry and bookkeeping.
    void AppOpenLaunch(UI::LoadingScreen* loadingScreen, Callback callback);
    void LaunchGame(Callback callback) { launch.LaunchGame(std::move(callback)); }
    // Adds one progress step and logs it ("n/13").
    void IncrementLoadProgress() { launch.IncrementLoadProgress(); }
    void ResetLoadProgress() { launch.ResetLoadProgress(); }
    float GetLoadProgress() const override { return launch.GetLoadProgress(); }
    void OnLoadScreenComplete() { launch.OnLoadScreenComplete(); }

    GameState CurrentGameState() const { return appState.Current(); }
    std::optional<GameState> PendingGameState() const { return appState.Pending(); }
    int LaunchAttempts() const { return launch.LaunchAttempts(); }
    int LoadProgress() const { return launch.LoadProgress(); }
    int LoadProgressStepsTotal() const { return loadProgressStepsTotal; }
    bool PastMinLaunchTime() const { return launch.PastMinLaunchTime(); }
    bool IsLaunchRunning() const { return launch.IsLaunchRunning(); }
    int MenuSceneIndex() const { return menuSceneIndex; }
    int MinFrameRate() const { return minFrameRate; }
    float MinLaunchTime() const { return minLaunchTime; }
    std::int64_t AppOpenTimeStamp() const { return launch.AppOpenTimeStamp(); }
    const std::string& AppUpdateUrl() const { return launch.AppUpdateUrl(); }

    GameApi::IRequestHandler* RequestHandler() const;
    // The local settings, loaded from their file on first access.
    Quor::LocalConfig& GetLocalConfig();
    // The hero attribute table kept across runs; reset by every relaunch.
    Quor::BrakkAttributes& GetBrakkAttributes() { return *brakkAttributes; }
    bool IsAuthenticated() const { return session.IsAuthenticated(); }
    void SetIsAuthenticated(bool value) { session.SetIsAuthenticated(value); }
    bool IsShowingNetworkError() const { return networkErrorPopup.IsShowing(); }

    // --- Launch: session, steps and their failures ---
    static constexpr int GetPlatformId() { return LaunchSequence::PlatformId; }
    static constexpr double HeartbeatIntervalSeconds = ServerSession::HeartbeatIntervalSeconds;
    // Selects the first chapter and enters the level state with StartChapterMode.
    void StartFtue();

    // --- Mode entry (ModeEntry) ---
    // From the menu or while launching; see ModeEntry.
    void EnterMode(ModeType target) { modeEntry.EnterMode(target); }
    const std::shared_ptr<const Registries::Chapter>& SelectedChapter() const { return modeEntry.SelectedChapter(); }
    // Refused with a warning outside the menu.
    void SetSelectedChapter(std::shared_ptr<const Registries::Chapter> chapter) {
        modeEntry.SetSelectedChapter(std::move(chapter));
    }
    void StartChapterMode() { modeEntry.StartChapterMode(); }
    void LoadChapterModeScene(Callback callback) { modeEntry.LoadChapterModeScene(std::move(callback)); }
    void ResumeChapterMode(std::shared_ptr<const Registries::Chapter> chapter, ModeEntry::ChapterRun run) {
        modeEntry.ResumeChapterMode(std::move(chapter), std::move(run));
    }
    void PromptToResumeChapter(std::shared_ptr<const Registries::Chapter> chapter, ModeEntry::ChapterRun run) {
        modeEntry.PromptToResumeChapter(std::move(chapter), std::move(run));
    }
    void AbandonChapterInProgress(ModeEntry::ChapterRun run) { modeEntry.AbandonChapterInProgress(std::move(run)); }
    int ChapterModeSceneIndex() const { return chapterModeSceneIndex; }
    void StartSession(std::string token, std::int64_t sessionId) { session.StartSession(std::move(token), sessionId); }
    // Parses and applies a downloaded catalogue; false when it is none.
    bool ProcessGameData(std::string_view json) { return launch.ServerData().ProcessGameData(json); }
    void ProcessUserData(GameApi::DataObjects::UserData& userData) { launch.ServerData().ProcessUserData(userData); }
    // Deletes the device credentials file and the local settings file.
    static void DeleteLocalUserData() { LaunchSequence::DeleteLocalUserData(); }
    void ShowUnsupportedClientPopup() { launch.ShowUnsupportedClientPopup(); }
    // Sends one heartbeat now (callback does nothing, default error handling);
    // the 60 s loop counts from the last one sent.
    void SendHeartbeat() { session.SendHeartbeat(); }
    const std::string& SessionToken() const { return session.SessionToken(); }
    std::int64_t QuorSessionId() const { return session.QuorSessionId(); }
    std::int64_t UserId() const { return session.UserId(); }
    const std::string& AnalyticsId() const { return launchData.AnalyticsId(); }
    Quor::Inventory* GetInventory() const { return launchData.GetInventory(); }
    const GameRegistries* GetRegistries() const { return launchData.GetRegistries(); }
    // The player's talents of this launch, or nullptr before the record is applied.
    Talents::TalentController* GetTalents() const { return launchData.GetTalents(); }
    // The authored talent lookup, made at creation from talentConfig.
    const Talents::TalentData* TalentData() const { return talentData.get(); }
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
    const std::shared_ptr<GameApi::DataObjects::GameData>& CurrentGameData() const { return launchData.CurrentGameData(); }
    const std::vector<std::shared_ptr<const Registries::Chapter>>& Chapters() const { return launchData.Chapters(); }
    // The chapter unlock and stage-reward model of this launch; none before
    // the player record arrived. ChapterMode reaches it as UI::CurrentChapterUnlockModel().
    UI::UnlockDisplayData* UnlockDisplayData() const { return launchData.GetUnlockDisplayData(); }
    int TutorialProgression() const { return launchData.TutorialProgression(); }
    bool IsFirstPlay() const { return launchData.IsFirstPlay(); }
    Levels::TutorialProgress& Tutorials() { return launchData.Tutorials(); }
    const std::shared_ptr<Levels::InsertedLevelsAsset>& InsertedLevels() const { return insertedLevelsAsset; }
    int RecordedAccountAge() const { return rewards.RecordedAccountAge(); }
    bool IsHeartbeatRunning() const { return session.IsHeartbeatRunning(); }
    InAppPurchasing::IapController* GetIapController() const { return store.GetIapController(); }
    // The curses' display data, made at creation from curseConfig (also
    // reached below as CurseDataRetriever::Instance()).
    const Combat::Curses::CurseDataRetriever* CurseData() const { return curseData.get(); }

    // --- Player state: inbox, legal consent, store offers, rewards ---
    using InboxMessage = InboxState::InboxMessage;
    using MessageInteraction = InboxState::MessageInteraction;
    using StoreItemModel = StoreState::StoreItemModel;
    using AdStoreItemModel = StoreState::AdStoreItemModel;
    using IapStoreItemModel = StoreState::IapStoreItemModel;
    using DropChance = StoreState::DropChance;
    using DropTableChanceMap = StoreState::DropTableChanceMap;
    using LevelUpCallback = RewardState::LevelUpCallback;

    // Inbox. Requests have no error handler of their own: failures reach the default popup.
    const std::vector<InboxMessage>& Mail() const { return inbox.Mail(); }
    void FetchMail() { inbox.FetchMail(); }
    void ReadMailMessage(std::int64_t id) { inbox.ReadMailMessage(id); }
    void ChangeMailState(std::int64_t id, MessageInteraction newState) { inbox.ChangeMailState(id, newState); }
    void SetLocalMailAsClaimed(std::int64_t id) { inbox.SetLocalMailAsClaimed(id); }
    void DeleteMailMessage(std::int64_t id) { inbox.DeleteMailMessage(id); }

    // Legal consent and the data-use opt-in.
    int TosVersion() const { return tosVersion; }
    int PpVersion() const { return ppVersion; }
    int EulaVersion() const { return eulaVersion; }
    bool DataUseOptIn() const { return legal.DataUseOptIn(); }
    bool PersonalizedOfferOptIn() const { return legal.PersonalizedOfferOptIn(); }
    // Set once the legal state is current; the launch's player-record step waits for it.
    bool TermsOfServiceAccepted() const { return legal.TermsOfServiceAccepted(); }
    // The gate, while the player record is applied: an outdated acceptance
    // prompts for the terms, a current one applies the recorded consents.
    void ApplyLegalGate(const GameApi::DataObjects::LegalData& record) { legal.ApplyLegalGate(record); }
    // Automated runs without a player: the prompt accepts the terms at once
    // with both consents off.
    void SetAcceptTermsHeadless(bool accept) { legal.SetAcceptTermsHeadless(accept); }
    void PromptTermsOfService() { legal.PromptTermsOfService(); }
    void AcceptTermsOfService(bool dataUse, bool personalizedOffers) {
        legal.AcceptTermsOfService(dataUse, personalizedOffers);
    }
    void SetLegalData(bool dataUse, bool personalizedOffers) { legal.SetLegalData(dataUse, personalizedOffers); }
    void SendTosAcceptanceLogEvent(bool accepted, int version) { legal.SendTosAcceptanceLogEvent(accepted, version); }

    // Store offers and crate drop chances; the offers are absent before the store step.
    const std::optional<std::vector<StoreItemModel>>& StoreItemOffers() const { return store.StoreItemOffers(); }
    const std::optional<std::vector<AdStoreItemModel>>& AdStoreItems() const { return store.AdStoreItems(); }
    const DropTableChanceMap& DropTableChances() const { return store.DropTableChances(); }
    // Keeps the catalogue's drop tables and store catalogues (the launch's catalogue step).
    void KeepStoreCatalogue(const GameApi::DataObjects::GameData& gameData) { store.KeepStoreCatalogue(gameData); }
    void BuildDropTableData(const std::vector<GameApi::DataObjects::Stores::StoreCatalog>& catalogs,
                            const std::vector<GameApi::DataObjects::DropTables::DropTable>& dropTables) {
        store.BuildDropTableData(catalogs, dropTables);
    }
    void StartInventoryTransaction() { store.StartInventoryTransaction(); }
    void EndInventoryTransaction() { store.EndInventoryTransaction(); }
    bool ProcessingInventoryTransaction() const { return store.ProcessingInventoryTransaction(); }

    // Rewards and the account level.
    const std::optional<GameApi::DataObjects::DailyRewards::DailyRewardState>& DailyRewardState() const {
        return rewards.GetDailyRewardState();
    }
    const std::optional<GameApi::DataObjects::LevelData>& PlayerLevelData() const { return rewards.PlayerLevelData(); }
    // From the player record (the launch); none logs "player level data is null".
    void SetPlayerLevelData(std::optional<GameApi::DataObjects::LevelData> levelData) {
        rewards.SetPlayerLevelData(std::move(levelData));
    }
    IdleRewards::IdleRewardsController* GetIdleRewardsController() const { return rewards.GetIdleRewardsController(); }
    // Makes the idle-reward controller of this launch from the catalogue.
    void CreateIdleRewardsController(const GameApi::DataObjects::GameData& gameData) {
        rewards.CreateIdleRewardsController(gameData);
    }
    void UpdateDailyRewardData() { rewards.UpdateDailyRewardData(); }
    void NotifyIdleRewardStateChange() { IdleRewardsUpdated.Raise(); }
    void TryLevelUp(LevelUpCallback callback = {}) { rewards.TryLevelUp(std::move(callback)); }
    // Sends the tutorial progress flags, with no reply callback.
    void SaveTutorialProgress() { rewards.SaveTutorialProgress(); }
    int AccountAgeSeconds() const { return rewards.AccountAgeSeconds(); }

    // Launch data steps: each sends its request; done runs once the reply is
    // applied. A failure reaches the default network-error popup and done never runs.
    // Store: done receives the real-money offers, for the purchase client.
    void FetchStoreData(StoreState::IapItemsCallback done) { store.FetchStoreData(std::move(done)); }
    void FetchDailyRewardData(Callback done) { rewards.FetchDailyRewardData(std::move(done)); }
    void FetchIdleRewardData(Callback done) { rewards.FetchIdleRewardData(std::move(done)); }
    void FetchInboxData(Callback done) { inbox.FetchInboxData(std::move(done)); }

    static std::string_view GameStateName(GameState state) { return Quor::GameStateName(state); }
    static void Describe(Engine::Content::TypeBuilder<GameController>& type);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // Completes a pending change (after its fade for InLevel).
    void CompleteGameStateChange(Callback stateChangedCallback) {
        appState.CompleteGameStateChange(std::move(stateChangedCallback));
    }

private:
    void ContinueRelaunch();
    void BuildDisplayRegistries();
    void CreateRequestHandler();

    // Authored.
    int menuSceneIndex = 1;
    // The tutorial rooms put in front of a chapter's while a tutorial is due.
    std::shared_ptr<Levels::InsertedLevelsAsset> insertedLevelsAsset;
    // The scene a --testbed run ends its launch in.
    static constexpr int kTestbedSceneIndex = 4;
    int chapterModeSceneIndex = 2;
    float minLaunchTime = 4.0f;
    int minFrameRate = 30;
    int loadProgressStepsTotal = 13;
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
    // The run abilities' table; the data built from it at creation is the
    // game's CombatAbilityData (its static Instance, as the combat model sits below).
    std::shared_ptr<AbilityConfig> abilityConfig;
    std::unique_ptr<Combat::CombatAbilityData> combatAbilityData;
    std::shared_ptr<Combat::Curses::CurseConfig> curseConfig;
    std::unique_ptr<Combat::Curses::CurseDataRetriever> curseData;
    std::shared_ptr<Talents::TalentConfig> talentConfig;
    std::unique_ptr<Talents::TalentData> talentData;

    std::unique_ptr<Quor::BrakkAttributes> brakkAttributes;
    std::unique_ptr<Quor::LocalConfig> localConfig;
    std::unique_ptr<const Registries::RarityRegistry> rarityRegistry;
    std::unique_ptr<const Registries::AttributeRegistry> attributeRegistry;
    std::unique_ptr<NetworkRequestHandler> networkRequestHandler;
    Engine::RoutineHandle requestQueueRoutine;

    // The parts, in the order they are built: each is handed the ones above it.
    AppStateMachine appState;
    ServerSession session;
    LaunchData launchData;
    InboxState inbox;
    LegalConsent legal;
    StoreState store;
    RewardState rewards;
    ModeEntry modeEntry;
    LaunchSequence launch;
    NetworkErrorPopup networkErrorPopup;
};

}  // namespace Quor
