/*
 * Runs the life of the application: one controller survives scene loads, owns the request handler
 * and local config, and moves the game between menu, level and launch. A state change is first
 * marked pending, then completed, at once or after a fade to black, and listeners hear of both
 * steps. Coming back from a pause either sends a heartbeat or relaunches, which drops any pending
 * change, leaves a running level through the menu and starts the launch sequence again.
 */
#include "core/game_controller.h"

#include "core/build_config.h"
#include "core/gameplay_controller.h"
#include "core/launch/game_registries.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/programming_error.h"
#include "engine/object/ref.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_manager.h"
#include "server/api/network_request_handler.h"
#include "server/attributes/brakk_attributes.h"
#include "server/inventory/inventory.h"
#include "server/local_config/local_config.h"
#include "server/local_config/local_data.h"
#include "server/equipment/equipment_list_asset.h"
#include "server/registries/display_list_assets.h"
#include "server/registries/entity_list_assets.h"
#include "server/registries/attribute_registry.h"
#include "server/registries/gear_list_assets.h"
#include "server/registries/rarity_registry.h"
#include "presentation/localization/localizer.h"
#include "services/apps_flyer_controller.h"
#include "ui/framework/ui_controller.h"

#include <chrono>

namespace Quor {

namespace {

// Reads as empty once the controller is destroyed, so Instance() then gives nullptr instead of a
// dangling pointer.
Engine::Ref<GameController> instance;

// Whole seconds of wall-clock time, with the fraction cut off. The system clock can be set back or
// forward, so a difference of two values is not a reliable duration.
std::int64_t UnixSecondsNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// The attributes exist from construction on, which is why ContinueRelaunch resets them without a
// null check.
GameController::GameController() : brakkAttributes(std::make_unique<Quor::BrakkAttributes>()) {}
GameController::~GameController() = default;

GameController* GameController::Instance() { return instance.Get(); }

// Each string is the name of a content field and is independent of the member it is bound to;
// renaming a member needs no change to the string.
void GameController::Describe(Engine::Content::TypeBuilder<GameController>& type) {
    type.Field("menuSceneIndex", &GameController::menuSceneIndex)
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
        .Field("chapterListAsset", &GameController::chapterListAsset);
}

std::string_view GameController::GameStateName(GameState state) {
    switch (state) {
        case GameState::Undefined: return "Undefined";
        case GameState::InMenu: return "InMenu";
        case GameState::InLevel: return "InLevel";
        case GameState::Launching: return "Launching";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "Unknown";
}

void GameController::Awake() {
    // The first live controller wins. A later one asks for the destruction of its whole game
    // object and returns before any setup, so it starts no second request queue and reports no
    // second app opening.
    if (GameController* existing = instance.Get(); existing && existing != this) {
        Engine::Log::Warning("Duplicate GameController singleton created. It will be destroyed.");
        Engine::Destroy(GetGameObject());
        return;
    }
    instance = this;
    Engine::DontDestroyOnLoad(GetGameObject());
    // Local config is created on first use, so it needs no setup step before this.
    SetPerformanceMode(GetLocalConfig().Data().performanceMode);
    BuildDisplayRegistries();
    AppsFlyerController::AppOpen();
    appOpenTimeStamp = UnixSecondsNow();
    CreateRequestHandler();
    Engine::Log::Info("GameController created");
}

// Each registry is built on its own: a missing asset logs an error and leaves that registry as it
// was, without stopping the other.
void GameController::BuildDisplayRegistries() {
    if (rarityListAsset) rarityRegistry = std::make_shared<Registries::RarityRegistry>(*rarityListAsset);
    else Engine::Log::Error("Missing list asset rarityListAsset");
    if (attributeListAsset) attributeRegistry = std::make_shared<Registries::AttributeRegistry>(*attributeListAsset);
    else Engine::Log::Error("Missing list asset attributeListAsset");
}

// Without a server the method gives up early and networkRequestHandler stays null, so code that
// uses the handler has to check for that, as OnApplicationPause and ContinueRelaunch do.
void GameController::CreateRequestHandler() {
    const BuildConfig* buildConfig = GetComponent<BuildConfig>();
    const GameServerInfo* serverInfo = buildConfig ? buildConfig->ServerInfo() : nullptr;
    // An empty address names no server either (the local variant leaves it to the command line).
    if (!serverInfo || serverInfo->BaseUrl().empty()) {
        Engine::Log::Error("Missing server info");
        return;
    }
    networkRequestHandler = std::make_unique<NetworkRequestHandler>(serverInfo->BaseUrl(), serverInfo->ApiKey());
    // Builds for phones take their page from the platform; the desktop build uses the Android one.
    appUpdateUrl = serverInfo->BaseUrl() + "/update/android";
    // The defaults and the localizer are set before Run is started below, so the queue never works
    // without them.
    networkRequestHandler->SetDefaultCallback([](const GameApi::Response&) {});
    // Capturing this is tied to ownership: the handler is a member of the controller that the
    // callback points to.
    networkRequestHandler->SetDefaultErrorHandler([this](const GameApi::Request& request, const GameApi::Response& reply) {
        return UnhandledNetworkRequestErrorResponseHandler(request, reply);
    });
    networkRequestHandler->SetLocalizer(
        [](std::string_view key) { return Localization::Localizer::GetLocalizedString(key); });
    requestQueueRoutine = StartRoutine(networkRequestHandler->Run());
}

Quor::LocalConfig& GameController::GetLocalConfig() {
    if (!localConfig) localConfig = std::make_unique<Quor::LocalConfig>();
    return *localConfig;
}

// Null until CreateRequestHandler has succeeded. The controller keeps ownership, so callers must
// not delete the result.
GameApi::IRequestHandler* GameController::RequestHandler() const { return networkRequestHandler.get(); }

float GameController::GetLoadProgress() const {
    // Without any steps to count the load reads as complete, which also avoids dividing by zero.
    // Otherwise 3 of 12 steps give 0.25; the casts keep integer division from turning that into 0.
    if (loadProgressStepsTotal <= 0) return 1.0f;
    return static_cast<float>(loadProgress) / static_cast<float>(loadProgressStepsTotal);
}

void GameController::SetPerformanceMode(bool on) {
    int refreshRate = Engine::Application::DisplayRefreshRate();
    // The factor is a little under 2 so that a display reporting slightly less than double the
    // minimum still qualifies. With a minFrameRate of 30 the limit is 57, so 59 Hz passes and gets
    // a target of 29 (integer division), while 50 Hz keeps its full rate.
    if (on && minFrameRate * 1.9 <= refreshRate) {
        Engine::Application::SetTargetFrameRate(refreshRate / 2);
        // Waiting for every second refresh matches the halved target rate.
        Engine::Application::SetVSyncCount(2);
    } else {
        Engine::Application::SetTargetFrameRate(refreshRate);
        Engine::Application::SetVSyncCount(1);
    }
}

// Starts a change of state. Undefined or unknown values throw, while a request for the current
// state, or one made during another change, only logs a warning; in those cases the callback is
// dropped without being called, so callers can't rely on it to run.
void GameController::ChangeGameState(GameState requested, Callback stateChangedCallback) {
    if (requested == GameState::Undefined) throw Engine::ProgrammingError("Undefined game state (Parameter 'requestedGameState')");
    if (requested == currentGameState) {
        Engine::Log::Warning("Game is already in requested state {0}", GameStateName(requested));
        return;
    }
    if (pendingGameState) {
        Engine::Log::Warning("Game is currently transitioning to {0}", GameStateName(*pendingGameState));
        return;
    }
    switch (requested) {
        case GameState::InMenu:
        case GameState::Launching:
        case GameState::InLevel: break;
        // Refused before anything changes, so a bad value leaves no pending state behind.
        default: throw Engine::ProgrammingError("Unhandled GameState (Parameter 'requestedGameState')");
    }
    // Set before the event, so a listener that asks for another change from inside
    // GameStateChanging is refused. currentGameState still holds the old state at that point.
    pendingGameState = requested;
    GameStateChanging.Raise(requested);
    switch (requested) {
        case GameState::InMenu:
            LoadScene(menuSceneIndex);
            // The menu change completes within this call, so the callback has run before the fade
            // in begins. Relaunch builds on this.
            CompleteGameStateChange(std::move(stateChangedCallback));
            ScreenTransitionIn({});
            break;
        case GameState::Launching: CompleteGameStateChange(std::move(stateChangedCallback)); break;
        // Entering a level loads no scene here; the change waits for the fade out, and the
        // callback given by the caller runs once the screen is black.
        case GameState::InLevel: {
            // The fade can outlast the controller, so the callback holds a reference it can test
            // instead of a bare this. The generation is the value at the start of the change: if
            // it was 4 and a relaunch has made it 5, the late callback does nothing.
            Engine::Ref<GameController> self(this);
            std::uint64_t generation = stateChangeGeneration;
            ScreenTransitionOut([self, generation, callback = std::move(stateChangedCallback)]() mutable {
                GameController* controller = self.Get();
                // A relaunch abandoned this change while the screen faded.
                if (!controller || controller->stateChangeGeneration != generation) return;
                controller->CompleteGameStateChange(std::move(callback));
            });
            break;
        }
        default: break;
    }
}

// Second half of a change: the pending state becomes the current one. Without a pending state
// there is nothing to complete, and the game heads for the menu without calling the callback.
void GameController::CompleteGameStateChange(Callback stateChangedCallback) {
    if (!pendingGameState) {
        Engine::Log::Error("Pending game state is null, returning to main menu");
        ChangeGameState(GameState::InMenu);
        return;
    }
    currentGameState = *pendingGameState;
    // Cleared before the event and the callback, so either of them may request the next change
    // without being refused.
    pendingGameState.reset();
    Engine::Log::Info("Game state changed to {0}", GameStateName(currentGameState));
    GameStateChanged.Raise(currentGameState);
    if (stateChangedCallback) stateChangedCallback();
}

void GameController::EnterMainMenu() { ChangeGameState(GameState::InMenu); }

void GameController::ScreenTransitionOut(Callback callback) {
    UI::UiController* ui = UI::UiController::Instance();
    // Without a UI controller, or when it can't fade now, the callback runs immediately, so a
    // level change then completes before ChangeGameState returns.
    if (ui && ui->CanTransitionOut()) ui->FadeOutToBlack(std::move(callback));
    else if (callback) callback();
}

void GameController::ScreenTransitionIn(Callback callback) {
    UI::UiController* ui = UI::UiController::Instance();
    if (ui && ui->CanTransitionIn()) ui->FadeInFromBlack(std::move(callback));
    else if (callback) callback();
}

void GameController::LoadScene(int sceneIndex) { Engine::SceneManager::LoadScene(sceneIndex); }

// Takes the handle by reference and empties it, so a second call finds nothing to stop.
void GameController::StopRoutineIfRunning(Engine::RoutineHandle& handle) {
    if (handle) StopRoutine(handle);
    handle = {};
}

void GameController::OnApplicationPause(bool paused) {
    if (instance.Get() != this) return;  // a duplicate waiting for its destruction
    if (paused) {
        // Nothing is saved; only a launch that has not reached its first state stops.
        if (currentGameState == GameState::Undefined) StopRoutineIfRunning(launchRoutine);
        return;
    }
    // The pause stopped the unfinished launch, so it has to start over. This comes before the
    // handler check, which means it also happens when no server was configured.
    if (currentGameState == GameState::Undefined) {
        Relaunch();
        return;
    }
    if (!networkRequestHandler) return;
    // A live session only needs a heartbeat and play goes on; an expired one sends the player
    // through the whole launch again.
    if (networkRequestHandler->IsSessionActive()) {
        SendHeartbeat();
        return;
    }
    Relaunch();
}

void GameController::Relaunch() {
    Engine::Log::Info("Relaunching the game");
    if (UI::UiController* ui = UI::UiController::Instance()) ui->CloseAllPopups();
    // Stopped first, so no heartbeat from the old session runs on into the new launch.
    StopRoutineIfRunning(heartbeatRoutine);
    // A change still waiting for its fade is abandoned: it must neither land
    // in the middle of the new launch nor refuse the return to the menu below.
    if (pendingGameState) {
        Engine::Log::Warning("Relaunch abandons the change to {0}", GameStateName(*pendingGameState));
        pendingGameState.reset();
        ++stateChangeGeneration;
    }
    GameplayController* gameplay = GameplayController::Instance();
    if (currentGameState == GameState::InLevel && gameplay) {
        // The running mode is aborted while the level is still the current state, before the menu
        // scene is loaded.
        gameplay->AbortGameMode();
        // The launch continues inside this call, after the change to InMenu has been announced and
        // before the menu fades in.
        ChangeGameState(GameState::InMenu, [this] { ContinueRelaunch(); });
        return;
    }
    ContinueRelaunch();
}

// Puts the launch bookkeeping back to its starting values and begins a new launch sequence.
// Relaunch calls it directly, or through the menu change when a level was running.
void GameController::ContinueRelaunch() {
    isShowingNetworkError = false;
    loadProgress = 0;
    if (UI::UiController* ui = UI::UiController::Instance())
        ui->LoadLoadingScreen(minLaunchTime, [this] { OnLoadScreenComplete(); }, this);
    launchAttempts = 0;
    pastMinLaunchTime = false;
    brakkAttributes->ResetAllValues();
    // Assigned directly, so neither state event is raised. ChangeGameState would refuse the
    // request if the game was already Launching, as it is when a relaunch interrupts a launch.
    currentGameState = GameState::Launching;
    Engine::Log::Info("Game state set to Launching");
    isAuthenticated = false;
    if (networkRequestHandler) networkRequestHandler->Reset();
    // The old launch routine must end before the next one starts, or two sequences would advance
    // the same progress and state.
    StopRoutineIfRunning(launchRoutine);
    AdvanceLaunchSequence(PerformLaunch([this] { EnterFtueOrMainMenu(); }));
}

}  // namespace Quor
