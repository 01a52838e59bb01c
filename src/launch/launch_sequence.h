#pragma once
// LaunchSequence: the launch as one resumable routine of steps (connect, the
// server data steps, completion after the loading screen's minimum time) and
// its failure handling. It owns the attempts of the current launch (at most
// three before the quit-only popup), the progress steps the loading screen
// shows, the running step, the app-open and load-complete times, and the
// update page that the unsupported-client popup opens.

#include "engine/routine/routine.h"
#include "launch/server_data_steps.h"
#include "server/api/api_callbacks.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class Component;
}

namespace Quor {

class AppStateMachine;
class CredentialStore;

class LaunchSequence {
public:
    using Callback = std::function<void()>;
    static constexpr int MaxLaunchTries = 3;
    // The platform id the register and authenticate requests carry.
    static constexpr int PlatformId = 4;

    // What the launch drives and fills.
    struct Parts {
        AppStateMachine& appState;
        // The session and the player state the steps fill.
        ServerDataSteps::Parts state;
    };
    struct Hooks {
        // The owner's authored step count of the loading screen, read at each use.
        std::function<int()> loadProgressStepsTotal;
        // The owner's authored list assets, read for every catalogue.
        std::function<GameListAssets()> listAssets;
        // The local settings; the completion records the client version there.
        std::function<LocalConfig&()> localConfig;
        // Where a restarted launch or a relaunch goes once complete.
        Callback enterFirstScreen;
        // Starts the resume prompt of a run the player record holds open.
        ServerDataSteps::ResumePrompt promptToResume;
    };

    // owner: the component the launch runs on, so it stops with it.
    LaunchSequence(Engine::Component& owner, Parts parts, Hooks hooks);

    // The request queue (none when the build names no server) and the
    // client-update page.
    void Init(NetworkRequestHandler* queue, std::string appUpdateUrl);
    void MarkAppOpen();

    // The first launch of the process; refused with a warning once a launch
    // has counted an attempt. callback runs once it completes.
    void LaunchGame(Callback callback);
    // A launch anew after a relaunch: attempts, the minimum time, the hero
    // attributes and the session start over. The progress is the caller's to reset.
    void Relaunch();
    // Stops the running step, if any; nothing else changes.
    void Stop();

    // Adds one progress step and logs it ("n/13").
    void IncrementLoadProgress();
    void ResetLoadProgress() { loadProgress = 0; }
    int LoadProgress() const { return loadProgress; }
    float GetLoadProgress() const;
    void OnLoadScreenComplete() { pastMinLaunchTime = true; }
    bool PastMinLaunchTime() const { return pastMinLaunchTime; }
    int LaunchAttempts() const { return launchAttempts; }
    bool IsLaunchRunning() const { return launchRoutine.IsRunning(); }
    std::int64_t AppOpenTimeStamp() const { return appOpenTimeStamp; }
    const std::string& AppUpdateUrl() const { return appUpdateUrl; }
    ServerDataSteps& ServerData() { return serverData; }

    // Failure handlers of the launch's requests; each answers Handled.
    // 2010 stops the launch at the update popup; else as RestartConnectionHandler.
    GameApi::ErrorHandlerResult RegisterErrorHandler(const GameApi::Request& request, const GameApi::Response& reply);
    // 2101 also deletes the stored credentials and local settings first.
    GameApi::ErrorHandlerResult AuthenticateErrorHandler(const GameApi::Request& request,
                                                         const GameApi::Response& reply);
    // Restarts the launch while attempts remain, else the quit-only popup.
    GameApi::ErrorHandlerResult RestartConnectionHandler(const GameApi::Request& request,
                                                         const GameApi::Response& reply);
    void ShowUnsupportedClientPopup();
    // Deletes the device credentials file and the local settings file.
    static void DeleteLocalUserData();

private:
    Engine::Routine PerformLaunch(Callback callback);
    Engine::Routine ConnectToServer();
    Engine::Routine RegisterUserAccount();
    Engine::Routine AuthenticateUserAccount(CredentialStore credentials);
    // Without a request queue nothing can reach the server and retrying
    // cannot help: the quit-only popup, and the launch goes no further.
    Engine::Routine HaltWithoutServer();
    void CompleteLaunch(Callback callback);
    Engine::Routine CompleteLaunchRoutine(Callback callback);
    // Starts a launch step and makes it the running part of the launch.
    void AdvanceLaunchSequence(Engine::Routine step);
    void ShowUnableToConnectPopup();

    Engine::Component& owner;
    Parts parts;
    Hooks hooks;
    ServerDataSteps serverData;
    NetworkRequestHandler* queue = nullptr;
    std::string appUpdateUrl;
    int launchAttempts = 0;
    Engine::RoutineHandle launchRoutine;
    bool pastMinLaunchTime = false;
    int loadProgress = 0;
    std::int64_t appOpenTimeStamp = 0;
    std::int64_t appLoadCompleteTimeStamp = 0;
};

}  // namespace Quor
