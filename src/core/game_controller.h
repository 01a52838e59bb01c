#pragma once
// GameController: the application-wide singleton, created in the loading
// scene and kept for the whole process. It holds the application state and
// changes it together with scene loads and screen fades, runs the launch as
// one resumable routine, reacts when the app goes to or returns from the
// background, and can restart the whole launch (Relaunch).

#include "core/multicast_event.h"
#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/routine/routine.h"
#include "ui/framework/i_load_progress_provider.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quor::GameApi {
class IRequestHandler;
}
namespace Quor::UI {
class LoadingScreen;
}

namespace Quor {

class BrakkAttributes;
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
    static inline MulticastEvent<GameState> GameStateChanging;
    static inline MulticastEvent<GameState> GameStateChanged;
    static inline MulticastEvent<> DailyRewardsUpdated;
    static inline MulticastEvent<> InboxUpdated;
    static inline MulticastEvent<> IdleRewardsUpdated;
    static inline MulticastEvent<bool> DataUseOptInStatusChanged;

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
    void IncrementLoadProgress() { ++loadProgress; }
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

private:
    void ContinueRelaunch();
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
};

}  // namespace Quor
