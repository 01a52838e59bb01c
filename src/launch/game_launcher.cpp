/*
 * Carries the app from its first scene to the point where GameController takes over. Awake starts
 * one routine, which loads the configured scene and passes the controller a completion callback.
 * The load operation is shared between that routine and the progress provider given to the loading
 * screen.
 */
#include "launch/game_launcher.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_manager.h"
#include "launch/game_controller.h"
#include "ui/framework/loading_screen.h"

namespace Quor {

float GameLauncher::SceneLoadProgressProvider::GetLoadProgress() const {
    return operation ? operation->Progress() : 0.0f;
}

void GameLauncher::Describe(Engine::Content::TypeBuilder<GameLauncher>& type) {
    type.Field("loadingSceneIndex", &GameLauncher::loadingSceneIndex).Field("loadingScreen", &GameLauncher::loadingScreen);
}

void GameLauncher::Awake() {
    Engine::DontDestroyOnLoad(GetGameObject());
    Engine::Application::SetTargetFrameRate(StartupFrameRate);
    Engine::Log::Info("GameLauncher started in scene {0}", Engine::SceneManager::ActiveSceneIndex());
    StartRoutine(LoadRoutine());
}

Engine::Routine GameLauncher::LoadRoutine() {
    co_await Engine::NextFrame{};
    Engine::Log::Info("Loading scene {0}", loadingSceneIndex);
    std::shared_ptr<Engine::SceneLoadOperation> load = Engine::SceneManager::LoadSceneAsync(loadingSceneIndex);
    // Set before Init so the provider handed to the screen already reports this load; without an
    // operation it would report 0.
    progressProvider = SceneLoadProgressProvider(load);
    if (UI::LoadingScreen* screen = loadingScreen.Get()) screen->Init(0.0f, {}, {*this, progressProvider});
    co_await *load;
    if (load->Status() == Engine::LoadStatus::Failed) {
        Engine::Log::Error("Loading scene {0} failed; the game cannot start", loadingSceneIndex);
        // Stopping here skips the wait below, which has no timeout and lasts as long as no
        // GameController exists.
        co_return;
    }
    Engine::Log::Info("Scene {0} loaded", loadingSceneIndex);
    co_await Engine::While{[] { return GameController::Instance() == nullptr; }};
    // The callback may run after this object is gone, so it checks a Ref instead of capturing
    // this.
    Engine::Ref<GameLauncher> self(this);
    GameController::Instance()->AppOpenLaunch(loadingScreen.Get(), [self] {
        if (GameLauncher* launcher = self.Get()) launcher->OnGameControllerLaunchCompleted();
        // The launcher's object went away early; the launch still ends in a menu.
        else if (GameController* controller = GameController::Instance()) controller->EnterFtueOrMainMenu();
    });
}

void GameLauncher::OnGameControllerLaunchCompleted() {
    launchSequenceComplete = true;
    if (!launchSequenceComplete) return;
    if (GameController* controller = GameController::Instance()) controller->EnterFtueOrMainMenu();
    // DontDestroyOnLoad keeps the object through scene changes, so it has to be removed
    // explicitly.
    Engine::Destroy(GetGameObject());
}

}  // namespace Quor
