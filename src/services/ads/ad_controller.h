#pragma once
// AdController: the rewarded-advert service, a component on the game
// controller's object for the whole process. It keeps, per reward kind, how
// many advert watches the game server still allows in the current period,
// opens watches with the server (which hands out reward tokens), plays
// adverts through the advert kit and reports each outcome to its caller.

#include "engine/event/multicast_event.h"
#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/routine/routine.h"
#include "server/api/methods/ad_api.h"
#include "services/ads/ad_kit.h"
#include "services/ads/ad_mode.h"
#include "services/ads/ad_types.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Quor::GameApi {
class IRequestHandler;
}

namespace Quor::Ads {

class AdController : public Engine::Component, private IAdKitListener {
public:
    using StateCallback = std::function<void(const GameApi::Methods::AdApi::GetStateResponse& reply)>;
    using ShowCallback = std::function<void(AdShowResult result, const AdData& data)>;

    // How long a show waits for the kit to have an advert ready, in real seconds.
    static constexpr double AdTimeoutTime = 5.0;

    // Raised after every allotment refresh, successful or not.
    static inline Engine::MulticastEvent<> AdStateUpdated;

    // Where the requests go (the game controller's queue); nothing is sent without one.
    void SetRequestHandler(GameApi::IRequestHandler* handler) { requestHandler = handler; }

    // Forgets the advert data and brings the kit up for the mode (None: no kit).
    void Init(AdMode mode);
    // Refreshes the allotment from "game/ads/get-state". On success the
    // callback (may be empty) gets the reply;
    // outstanding tokens are counted off and given back. On failure only
    // AdStateUpdated is raised and the default error handler follows.
    // clearTokens changes nothing: every refresh treats tokens alike.
    void UpdateAdState(StateCallback callback, bool clearTokens);
    // Whether a watch of that kind may be offered now; a kind whose period
    // has ended answers true and starts a refresh.
    bool AdWatchRewardAvailable(AdId adId);
    // Runs one rewarded watch; the callback is called once, unless a later
    // ShowAd replaces this one.
    void ShowAd(AdId adId, ShowCallback callback);
    // Gives an unredeemed reward token back to the server; failures are silent.
    void CancelToken(const GameApi::DataObjects::Ads::AdRewardToken& token);

    AdMode Mode() const { return adMode; }
    const std::string& AndroidGameId() const { return androidGameId; }
    const std::string& IosGameId() const { return iosGameId; }
    const std::map<int, AdData>& Data() const { return adData; }
    const AdData* Find(AdId adId) const;
    bool WaitingOnAdServer() const { return waitingOnAdServer; }
    bool HasPendingAd() const { return pendingAd.has_value(); }
    bool AdListenerActive() const { return adListenerActive; }

    static void Describe(Engine::Content::TypeBuilder<AdController>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PendingAd {
        int adKind = 0;
        AdData record;  // as it was when the show began; used when a refresh dropped the kind
        ShowCallback callback;
    };

    void OnAdReady(const std::string& placementId) override;
    void OnAdError(const std::string& message) override;
    void OnAdStarted(const std::string& placementId) override;
    void OnAdFinished(const std::string& placementId, AdShowResult result) override;

    void RebuildAdData(const GameApi::DataObjects::Ads::AdState& state);
    void RegisterListener();
    Engine::Routine ShowAdRoutine(int adKind, ShowCallback callback);
    void FinishAd(const std::string& placementId, AdShowResult result);
    static std::int64_t UtcNowSeconds();

    // Authored: the advert service's game ids of the two store platforms.
    std::string androidGameId;
    std::string iosGameId;

    GameApi::IRequestHandler* requestHandler = nullptr;
    std::map<int, AdData> adData;
    std::optional<PendingAd> pendingAd;
    bool waitingOnAdServer = false;
    AdMode adMode = AdMode::None;
    bool adListenerActive = false;
    Engine::RoutineHandle showRoutine;
};

}  // namespace Quor::Ads
