#pragma once
// AppsFlyerController: the install-attribution events. Events wait in a queue
// until the attribution kit has been started (after the player agreed to data
// use) and the game server has given the player a user id. Only the events
// the start-up raises exist so far.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Quor {

class AppsFlyerController {
public:
    // The build's attribution mode.
    enum class AppsflyerMode : int { Disabled = 0, Enabled = 1, EnabledDebug = 2 };

    using Parameters = std::map<std::string, std::string>;
    using QueuedEvent = std::pair<std::string, Parameters>;

    AppsFlyerController() = delete;

    // "af_app_open", when the game controller is created.
    static void AppOpen();
    // "af_app_load" with "af_load_duration" in whole seconds.
    static void AppLoad(float loadTimeInSeconds);

    // Sends the queue when sending is allowed and the player has a user id;
    // the kit is not started in this build, so events stay queued.
    static void TrySendQueue();

    static const std::vector<QueuedEvent>& EventQueue();
    // Restores the start-up state (tests).
    static void ResetForTests();

private:
    static void Queue(std::string name, Parameters parameters);
};

}  // namespace Quor
