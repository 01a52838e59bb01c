#pragma once
// AppsFlyerController: the install-attribution events. The game calls the
// static event operations at its milestones; events wait in a queue until the
// player has agreed to data use (StartAppsflyerSdk) and the game server has
// given the player a user id, then each is sent once, newest first, with the
// player's identity keys added. One component on a persistent object
// initialises the attribution kit with the build's key and app id.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quor::InAppPurchasing {
struct StoreProduct;
}

namespace Quor {

class AppsFlyerController : public Engine::Component {
public:
    // The build's attribution mode.
    enum class AppsflyerMode : int { Disabled = 0, Enabled = 1, EnabledDebug = 2 };

    using Parameters = std::map<std::string, std::string>;
    using QueuedEvent = std::pair<std::string, Parameters>;

    // Who the player is, as the game controller knows it when the queue is sent.
    struct Identity {
        std::int64_t userId = -1;  // the game server's id; below 1 until it has answered
        std::string analyticsId;   // "puuid"
        std::string accountId;     // "zanit": the account kit's id, empty without the kit
    };
    // Nothing while there is no game controller.
    using IdentitySource = std::function<std::optional<Identity>()>;

    // The game controller installs this at creation (and clears it when destroyed).
    static void SetIdentitySource(IdentitySource source);

    // The player agreed to data use: starts the kit (not for Disabled) and sends the queue.
    static void StartAppsflyerSdk(AppsflyerMode mode);
    // The player did not agree: stops the kit, empties the queue and drops later events.
    static void StopAppsflyerSdk();
    // Sends every queued event, newest first, once sending is allowed and the
    // player has a user id of at least 1.
    static void TrySendQueue();

    // Event operations; each queues one event.
    static void AppOpen();
    static void AppLoad(float loadTimeInSeconds);
    static void AppUpdate(const std::string& version);
    static void BeginFtue(bool isFirstTime);
    static void CompleteFtue();
    static void BeginChapterAttempt(const std::string& chapter);
    static void EndChapterAttempt(const std::string& chapter, int level, bool successfulRun);
    static void NewStageReached(const std::string& chapterTag, int chapterId, int stage);
    static void EarthStageStarted(const std::string& chapterTag, int stage);
    static void GearFused(std::int64_t fusionSequenceId, const std::string& gear, int tier);
    static void StoreOpened();
    static void AdViewed(const std::string& placementId, int adId);
    static void SecondaryEquipped(const std::string& weaponTag);
    static void Purchase(const InAppPurchasing::StoreProduct& product);
    static void AchievementUnlocked(const std::string& achievementName);
    static void JoinedGuild(bool firstTime);

    static const std::vector<QueuedEvent>& EventQueue();
    static bool KeepEventQueue();
    static bool AllowSendEvents();
    static AppsFlyerController* Instance();
    // Restores the start-up state (tests).
    static void ResetForTests();

    static void Describe(Engine::Content::TypeBuilder<AppsFlyerController>& type);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static void Queue(std::string name, Parameters parameters);

    // Authored: the attribution service's keys of this build.
    std::string devKey;
    std::string appID;
    bool getConversionData = false;
};

}  // namespace Quor
