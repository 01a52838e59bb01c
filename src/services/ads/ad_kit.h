#pragma once
// AdKit: the rewarded-video advert kit. The desktop build has no advert
// network, so the kit is a local stand-in: it keeps what it is asked
// (initialisation, listeners, shows) and plays every advert at once,
// reporting its start and its end on the next frame with the result set by
// SetShowResult (Finished unless told otherwise). Tests may also hold
// readiness back and report notices themselves.

#include "engine/object/interface_ref.h"
#include "services/ads/ad_types.h"

#include <string>
#include <vector>

namespace Quor::Ads {

class IAdKitListener {
public:
    virtual ~IAdKitListener() = default;
    virtual void OnAdReady(const std::string& placementId) = 0;
    virtual void OnAdError(const std::string& message) = 0;
    virtual void OnAdStarted(const std::string& placementId) = 0;
    virtual void OnAdFinished(const std::string& placementId, AdShowResult result) = 0;
};

class AdKit {
public:
    static AdKit& Get();

    void Initialize(std::string gameId, bool testMode);
    // A listener is held once; one destroyed while listening is skipped.
    void AddListener(Engine::InterfaceRef<IAdKitListener> listener);
    void RemoveListener(Engine::InterfaceRef<IAdKitListener> listener);
    // An initialised kit has an advert ready unless SetReady(false).
    bool IsReady(const std::string& placementId) const;
    void Show(const std::string& placementId);

    // Notices to every listener (the deferred show uses them; so may tests).
    void ReportStarted(const std::string& placementId);
    void ReportFinished(const std::string& placementId, AdShowResult result);

    void SetReady(bool ready) { readyOverride = ready; }
    void SetShowResult(AdShowResult result) { showResult = result; }
    // Plays shows on the next frame (default); off, a show only records.
    void SetAutoPlay(bool on) { autoPlay = on; }

    bool IsInitialized() const { return initialized; }
    bool TestMode() const { return testMode; }
    const std::string& GameId() const { return gameId; }
    int InitializeCount() const { return initializeCount; }
    const std::vector<std::string>& Shows() const { return shows; }
    std::size_t ListenerCount() const { return listeners.size(); }

    // Forgets everything (Runtime::Reset calls it).
    void Reset();

private:
    bool initialized = false;
    bool testMode = false;
    bool readyOverride = true;
    bool autoPlay = true;
    int initializeCount = 0;
    AdShowResult showResult = AdShowResult::Finished;
    std::string gameId;
    std::vector<Engine::InterfaceRef<IAdKitListener>> listeners;
    std::vector<std::string> shows;
};

}  // namespace Quor::Ads
