/*
 * Owns the long-lived parts of the game and steers the path from app start to the first screen.
 * The constructor wires the parts together with callbacks; Awake claims the single instance,
 * builds the data objects and creates the request queue that the parts send through. AppOpenLaunch
 * starts the first launch, while the network error popup and a resume without an active session go
 * through Relaunch. EnterFtueOrMainMenu then picks the testbed, the first chapter or the menu. The
 * current game state decides what a pause or resume does.
 */
#include "launch/game_controller.h"

#include "launch/build_config.h"
#include "core/mb_singleton.h"
#include "launch/startup_options.h"
#include "engine/content/type_builder.h"
#include "gameplay/ability_config.h"
#include "combat/combat_ability_data.h"
#include "levels/level_sequence.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_manager.h"
#include "presentation/localization/localizer.h"
#include "server/api/network_request_handler.h"
#include "server/attributes/brakk_attributes.h"
#include "server/talents/talent_data.h"
#include "server/equipment/equipment_list_asset.h"
#include "server/inventory/inventory.h"
#include "core/local_config/local_config.h"
#include "core/local_config/local_data.h"
#include "server/registries/attribute_registry.h"
#include "server/registries/display_list_assets.h"
#include "server/registries/entity_list_assets.h"
#include "server/registries/gear_list_assets.h"
#include "server/registries/rarity_registry.h"
#include "services/analytics/ftue_events.h"
#include "services/attribution/apps_flyer_controller.h"
#include "ui/framework/loading_screen.h"
#include "ui/framework/ui_controller.h"
#include "curses/curse_data_retriever.h"

namespace Quor {

namespace {

Utils::SceneSingleton<GameController> instance{"GameController", Engine::Log::Level::Warning,
                                               Utils::DuplicateRemoval::Object};

}  // namespace

// The callbacks capture this and read the fields when called, so values set after construction are
// seen. Members are constructed in declaration order, not in the order written here: the
// initialiser of launch dereferences brakkAttributes, so that member must be declared before it.
GameController::GameController()
    : brakkAttributes(std::make_unique<Quor::BrakkAttributes>()),
      appState(*this, {.loadMenuScene = [this] { Engine::SceneManager::LoadScene(menuSceneIndex); },
                       .raiseChanging = [](GameState state) { GameStateChanging.Raise(state); },
                       .raiseChanged = [](GameState state) { GameStateChanged.Raise(state); }}),
      session(*this),
      inbox(*this, [] { InboxUpdated.Raise(); }),
      legal(*this, {.currentVersions = [this] { return LegalConsent::Versions{tosVersion, ppVersion, eulaVersion}; },
                    .raiseDataUseChanged = [](bool optedIn) { DataUseOptInStatusChanged.Raise(optedIn); }}),
      store(*this),
      rewards(*this, launchData,
              {.raiseDailyRewardsUpdated = [] { DailyRewardsUpdated.Raise(); },
               .raiseIdleRewardsUpdated = [] { IdleRewardsUpdated.Raise(); }}),
      modeEntry(*this, {.currentState = [this] { return CurrentGameState(); },
                        .changeGameState = [this](GameState state, Callback done) { ChangeGameState(state, std::move(done)); },
                        .inventory = [this] { return GetInventory(); },
                        .chapters = [this]() -> const std::vector<std::shared_ptr<const Registries::Chapter>>& {
                            // The lambda's explicit return type keeps this a reference; a deduced
                            // one would return a copy of the vector.
                            return Chapters();
                        },
                        .isFirstPlay = [this] { return IsFirstPlay(); },
                        .chapterModeSceneIndex = [this] { return chapterModeSceneIndex; }}),
      launch(*this, {.appState = appState, .state = {session, launchData, legal, store, rewards, inbox, *brakkAttributes}},
             {.loadProgressStepsTotal = [this] { return loadProgressStepsTotal; },
              .listAssets = [this] { return AuthoredListAssets(); },
              .localConfig = [this]() -> LocalConfig& { return GetLocalConfig(); },
              .enterFirstScreen = [this] { EnterFtueOrMainMenu(); },
              .promptToResume = [this](std::shared_ptr<const Registries::Chapter> chapter, ModeEntry::ChapterRun run) {
                  PromptToResumeChapter(std::move(chapter), std::move(run));
              }}),
      networkErrorPopup([self = Engine::Ref<GameController>(this)] {
          // Goes through a Ref where the other callbacks use a bare this: the popup's action does
          // nothing when the Ref no longer yields a controller.
          if (GameController* controller = self.Get()) controller->Relaunch();
      }) {
    // Each tutorial flag the player earns goes to the server at once.
    launchData.Tutorials().SetSaveProgress([this](Levels::TutorialProgress::Progress) { SaveTutorialProgress(); });
}

// Defaulted in this file, where the types behind the unique_ptr members are complete, as their
// deletion requires.
GameController::~GameController() = default;

GameController* GameController::Instance() { return instance.Get(); }

// Ties each name to its member without checking values. A missing rarityListAsset,
// attributeListAsset or talentConfig is noticed only in Awake, which logs it and carries on
// without the object built from it.
void GameController::Describe(Engine::Content::TypeBuilder<GameController>& type) {
    type.Field("menuSceneIndex", &GameController::menuSceneIndex)
        .Field("insertedLevelsAsset", &GameController::insertedLevelsAsset)
        .Field("chapterModeSceneIndex", &GameController::chapterModeSceneIndex)
        .Field("minLaunchTime", &GameController::minLaunchTime)
        .Field("minFrameRate", &GameController::minFrameRate)
        .Field("loadProgressStepsTotal", &GameController::loadProgressStepsTotal)
        .Field("tosVersion", &GameController::tosVersion)
        .Field("eulaVersion", &GameController::eulaVersion)
        .Field("ppVersion", &GameController::ppVersion)
        .Field("weaponListAsset", &GameController::weaponListAsset)
        .Field("equipmentListAsset", &GameController::equipmentListAsset)
        .Field("launcherListAsset", &GameController::launcherListAsset)
        .Field("ultimateListAsset", &GameController::ultimateListAsset)
        .Field("enemyListAsset", &GameController::enemyListAsset)
        .Field("currencyListAsset", &GameController::currencyListAsset)
        .Field("energyListAsset", &GameController::energyListAsset)
        .Field("rarityListAsset", &GameController::rarityListAsset)
        .Field("attributeListAsset", &GameController::attributeListAsset)
        .Field("chapterListAsset", &GameController::chapterListAsset)
        .Field("abilityConfig", &GameController::abilityConfig)
        .Field("curseConfig", &GameController::curseConfig)
        .Field("talentConfig", &GameController::talentConfig);
}

void GameController::Awake() {
    // Must come first: a duplicate leaves here, before it can install its own data over that of
    // the claimed instance or start a second request queue.
    if (!instance.Claim(*this)) return;
    Engine::DontDestroyOnLoad(GetGameObject());
    brakkAttributes->AttachToFrameLoop();
    SetPerformanceMode(GetLocalConfig().Data().performanceMode);
    BuildDisplayRegistries();
    combatAbilityData = std::make_unique<Combat::CombatAbilityData>(abilityConfig.get());
    // Install gets a raw pointer while the member stays the owner, so the object has to live as
    // long as it is installed. The same goes for curseData below.
    Combat::CombatAbilityData::Install(combatAbilityData.get());
    curseData = std::make_unique<Combat::Curses::CurseDataRetriever>(curseConfig);
    Combat::Curses::CurseDataRetriever::Install(curseData.get());
    if (talentConfig) talentData = std::make_unique<Talents::TalentData>(*talentConfig);
    else Engine::Log::Error("Missing asset talentConfig");
    launchData.SetTalentData(talentData.get());
    AppsFlyerController::AppOpen();
    launch.MarkAppOpen();
    CreateRequestHandler();
    Engine::Log::Info("GameController created");
}

// Each registry is built only when its list asset is set; otherwise its pointer stays null, so
// users of either registry have to allow for that.
void GameController::BuildDisplayRegistries() {
    if (rarityListAsset) rarityRegistry = std::make_unique<Registries::RarityRegistry>(*rarityListAsset);
    else Engine::Log::Error("Missing list asset rarityListAsset");
    if (attributeListAsset) attributeRegistry = std::make_unique<Registries::AttributeRegistry>(*attributeListAsset);
    else Engine::Log::Error("Missing list asset attributeListAsset");
}

// Builds the request queue from the build settings and hands it to the parts
// that send through it.
void GameController::CreateRequestHandler() {
    const BuildConfig* buildConfig = GetComponent<BuildConfig>();
    const GameServerInfo* serverInfo = buildConfig ? buildConfig->ServerInfo() : nullptr;
    // An empty address names no server either (the local variant leaves it to the command line).
    if (!serverInfo || serverInfo->BaseUrl().empty()) {
        Engine::Log::Error("Missing server info");
        // networkRequestHandler stays null from here on: the parts get no Init, RequestHandler()
        // returns null, and a resume after the first state was reached does nothing.
        return;
    }
    networkRequestHandler = std::make_unique<NetworkRequestHandler>(serverInfo->BaseUrl(), serverInfo->ApiKey());
    NetworkRequestHandler& queue = *networkRequestHandler;
    queue.SetDefaultCallback([](const GameApi::Response&) {});
    // Errors left to the default handler end in the popup, whose action relaunches the game.
    queue.SetDefaultErrorHandler([this](const GameApi::Request& request, const GameApi::Response& reply) {
        return networkErrorPopup.Show(request, reply);
    });
    queue.SetLocalizer([](std::string_view key) { return Localization::Localizer::GetLocalizedString(key); });
    requestQueueRoutine = StartRoutine(queue.Run());
    // Builds for phones take their page from the platform; the desktop build uses the Android one.
    launch.Init(&queue, serverInfo->BaseUrl() + "/update/android");
    // All these parts share the one queue, which the controller owns; they get a plain pointer to
    // it. A new part that sends requests needs its Init here too.
    session.Init(&queue);
    inbox.Init(&queue);
    legal.Init(&queue);
    store.Init(&queue);
    rewards.Init(&queue);
    modeEntry.Init(&queue);
}

// Created on first use, so Awake and the callback given to launch can both ask for it without
// agreeing on who comes first.
Quor::LocalConfig& GameController::GetLocalConfig() {
    if (!localConfig) localConfig = std::make_unique<Quor::LocalConfig>();
    return *localConfig;
}

GameApi::IRequestHandler* GameController::RequestHandler() const { return networkRequestHandler.get(); }

void GameController::SetPerformanceMode(bool on) {
    int refreshRate = Engine::Application::DisplayRefreshRate();
    // Halves the frame rate only if the result stays near minFrameRate; the factor 1.9 instead of
    // 2 tolerates displays slightly below a round rate. With minFrameRate 30 the limit is 57: a 59
    // Hz display passes and gets a target of 29 (integer division) with a sync on every second
    // refresh, while a 50 Hz display keeps its full rate.
    if (on && minFrameRate * 1.9 <= refreshRate) {
        Engine::Application::SetTargetFrameRate(refreshRate / 2);
        Engine::Application::SetVSyncCount(2);
    } else {
        Engine::Application::SetTargetFrameRate(refreshRate);
        Engine::Application::SetVSyncCount(1);
    }
}

void GameController::AppOpenLaunch(UI::LoadingScreen* loadingScreen, Callback callback) {
    UI::UiController* ui = UI::UiController::Instance();
    if (ui && loadingScreen) ui->SetLoadingScreen(*loadingScreen);
    if (loadingScreen) loadingScreen->ResetProgress(minLaunchTime, [this] { OnLoadScreenComplete(); }, this);
    // No screen to wait for: the minimum time has nothing to hold up.
    else OnLoadScreenComplete();
    // Comes after the loading screen's reset, which would otherwise wipe progress the launch has
    // already reported.
    LaunchGame(std::move(callback));
    if (Engine::GameObject* launcher = Engine::GameObject::Find("Launcher")) Engine::Destroy(*launcher);
}

// A pause during a launch stops it, so a resume in the Undefined state starts over with Relaunch.
// Later resumes depend on the session: an active one gets a heartbeat at once, an inactive one a
// full relaunch. Without a request queue there is no session to check.
void GameController::OnApplicationPause(bool paused) {
    if (instance.Get() != this) return;  // a duplicate waiting for its destruction
    if (paused) {
        // Nothing is saved; only a launch that has not reached its first state stops.
        if (CurrentGameState() == GameState::Undefined) launch.Stop();
        return;
    }
    if (CurrentGameState() == GameState::Undefined) {
        Relaunch();
        return;
    }
    if (!networkRequestHandler) return;
    if (networkRequestHandler->IsSessionActive()) {
        SendHeartbeat();
        return;
    }
    Relaunch();
}

// First half of a relaunch: closes the popups and stops the heartbeat before the current state is
// left. The rest is handed to appState as a callback, so code added after LeaveForRelaunch must
// not count on ContinueRelaunch having run, or not having run.
void GameController::Relaunch() {
    Engine::Log::Info("Relaunching the game");
    if (UI::UiController* ui = UI::UiController::Instance()) ui->CloseAllPopups();
    session.StopHeartbeat();
    appState.LeaveForRelaunch([this] { ContinueRelaunch(); });
}

void GameController::ContinueRelaunch() {
    networkErrorPopup.Clear();
    launch.ResetLoadProgress();
    if (UI::UiController* ui = UI::UiController::Instance())
        ui->LoadLoadingScreen(minLaunchTime, [this] { OnLoadScreenComplete(); }, this);
    launch.Relaunch();
}

// The end of every launch: a new player's first play goes straight into the
// first chapter, everyone else to the main menu.
void GameController::EnterFtueOrMainMenu() {
    if (CurrentStartupOptions().testbed) {
        // A development run: straight into the testbed room, no menu or first play.
        Engine::Log::Info("Testbed: loading scene {0}", kTestbedSceneIndex);
        Engine::SceneManager::LoadScene(kTestbedSceneIndex);
        return;
    }
    // Both conditions matter: a player still on the first play whose intro event was already sent
    // goes to the menu, so the automatic start of the first chapter is not repeated on a later
    // pass through here.
    if (!IsFirstPlay() || Analytics::FtueEvents::HasSentCompletedIntroEvent()) {
        ChangeGameState(GameState::InMenu);
        return;
    }
    Analytics::FtueEvents::SendCompletedIntroEvent();
    StartFtue();
}

void GameController::StartFtue() {
    const auto& chapters = Chapters();
    if (chapters.empty()) {
        Engine::Log::Error("No chapter to start the first play with; entering the main menu");
        ChangeGameState(GameState::InMenu);
        return;
    }
    // The chapter is selected before the state change, so it is already in place when the callback
    // starts chapter mode. front() is valid here because an empty list has returned above.
    modeEntry.SelectFirstChapter(chapters.front());
    Engine::Log::Info("First play: starting chapter {0}", chapters.front()->id);
    ChangeGameState(GameState::InLevel, [this] { StartChapterMode(); });
}

}  // namespace Quor
