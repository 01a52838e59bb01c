#pragma once
// ServerDataSteps: the launch's data steps, in their fixed order (catalogue
// token and download, player record, account-kit sign-in, store, daily and
// idle rewards, inbox, advert state), and how the catalogue and the player
// record are applied to the parts that keep them. Each step counts one
// progress step; a failed catalogue or player-record step restarts the
// launch, a failure of a later one reaches the default network-error popup.

#include "engine/routine/routine.h"
#include "launch/game_registries.h"
#include "server/api/api_callbacks.h"
#include "server/data/chapter_run.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Component;
}
namespace Quor::GameApi::DataObjects {
class UserData;
}
namespace Quor::Ads {
class AdController;
}
namespace Quor::Registries {
struct Chapter;
}

namespace Quor {

class BrakkAttributes;
class InboxState;
class LaunchData;
class LegalConsent;
class LocalConfig;
class NetworkRequestHandler;
class RewardState;
class ServerSession;
class StoreState;

class ServerDataSteps {
public:
    using ResumePrompt = std::function<void(std::shared_ptr<const Registries::Chapter>,
                                            GameApi::DataObjects::Chapters::ChapterRun)>;
    // What the steps fill.
    struct Parts {
        ServerSession& session;
        LaunchData& data;
        LegalConsent& legal;
        StoreState& store;
        RewardState& rewards;
        InboxState& inbox;
        BrakkAttributes& attributes;
    };
    struct Hooks {
        // The owner's authored list assets, read for every catalogue.
        std::function<GameListAssets()> listAssets;
        // The local settings, which the inventory saves after a local equip.
        std::function<LocalConfig&()> localConfig;
        // Counts one progress step of the launch.
        std::function<void()> countStep;
        // Restarts the launch after a failed catalogue or player-record step.
        GameApi::ErrorHandler restartLaunch;
        // Starts the resume prompt of a run the record holds open.
        ResumePrompt promptToResume;
    };

    // owner: the component the steps run on, whose BuildConfig and
    // AdController the advert step uses.
    ServerDataSteps(Engine::Component& owner, Parts parts, Hooks hooks);

    // The request queue; the steps need one.
    void Init(NetworkRequestHandler* queue);

    // The steps, each waiting for its reply before the next starts.
    Engine::Routine Run();
    // Parses and applies a downloaded catalogue; false when it is none.
    bool ProcessGameData(std::string_view json);
    void ProcessUserData(GameApi::DataObjects::UserData& userData);

private:
    Engine::Routine DownloadGameData(std::string url, std::string authorization);
    void OfferToResumeOpenRun(const GameApi::DataObjects::Chapters::ChapterModeProgression& progression);
    // The advert service on the owner's object, added when the scene has none.
    Ads::AdController& EnsureAdController();

    Engine::Component& owner;
    Parts parts;
    Hooks hooks;
    NetworkRequestHandler* queue = nullptr;
};

}  // namespace Quor
