// GameController: the launch routine and its progress bookkeeping.

#include "core/game_controller.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "services/apps_flyer_controller.h"
#include "ui/framework/loading_screen.h"
#include "ui/framework/ui_controller.h"

#include <chrono>

namespace Quor {

void GameController::AppOpenLaunch(UI::LoadingScreen* loadingScreen, Callback callback) {
    UI::UiController* ui = UI::UiController::Instance();
    if (ui && loadingScreen) ui->SetLoadingScreen(*loadingScreen);
    if (loadingScreen) loadingScreen->ResetProgress(minLaunchTime, [this] { OnLoadScreenComplete(); }, this);
    LaunchGame(std::move(callback));
    if (Engine::GameObject* launcher = Engine::GameObject::Find("Launcher")) Engine::Destroy(*launcher);
}

void GameController::LaunchGame(Callback callback) {
    if (launchAttempts != 0) {
        Engine::Log::Warning("Cannot launch the game while running");
        return;
    }
    loadProgress = 0;
    currentGameState = GameState::Launching;
    AdvanceLaunchSequence(PerformLaunch(std::move(callback)));
}

void GameController::AdvanceLaunchSequence(Engine::Routine step) { launchRoutine = StartRoutine(std::move(step)); }

Engine::Routine GameController::PerformLaunch(Callback callback) {
    ++launchAttempts;
    Engine::Log::Info("Launch started (attempt {0} of {1})", launchAttempts, MaxLaunchTries);
    co_await ConnectToServer();
    co_await GetServerData();
    CompleteLaunch(std::move(callback));
}

// Connect: load the device credentials, then log in or register. The server
// steps are not wired yet; the step keeps its two progress steps.
Engine::Routine GameController::ConnectToServer() {
    IncrementLoadProgress();
    co_await Engine::NextFrame{};
    IncrementLoadProgress();
}

// The ten data steps (catalogue token and download, player record, account
// kit, store, daily and idle rewards, inbox, advert state, end), one progress
// step each; the requests themselves are not wired yet.
Engine::Routine GameController::GetServerData() {
    constexpr int dataSteps = 10;
    for (int step = 0; step < dataSteps; ++step) {
        IncrementLoadProgress();
        co_await Engine::NextFrame{};
    }
}

void GameController::CompleteLaunch(Callback callback) {
    IncrementLoadProgress();
    AdvanceLaunchSequence(CompleteLaunchRoutine(std::move(callback)));
}

Engine::Routine GameController::CompleteLaunchRoutine(Callback callback) {
    co_await Engine::Until{[this] { return pastMinLaunchTime; }};
    launchRoutine = {};
    using namespace std::chrono;
    appLoadCompleteTimeStamp = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    AppsFlyerController::AppLoad(static_cast<float>(appLoadCompleteTimeStamp - appOpenTimeStamp));
    Engine::Log::Info("Launch complete");
    if (callback) callback();
}

}  // namespace Quor
