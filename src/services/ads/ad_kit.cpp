/*
 * Keeps the process-wide list of advert listeners and shown placements, and passes advert notices
 * to those listeners. Show hands a routine to the scheduler, which reports back through the same
 * singleton a frame later, so a notice goes to whoever listens then, not to whoever listened when
 * Show was called. Runtime::Reset returns the kit to its defaults.
 */
#include "services/ads/ad_kit.h"

#include "engine/log/log.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/runtime/runtime.h"

#include <algorithm>

namespace Quor::Ads {

namespace {

// The stand-in's advert: nothing to watch, it starts and ends a frame later.
Engine::Routine PlayNextFrame(std::string placementId, AdShowResult result) {
    co_await Engine::NextFrame{};
    AdKit::Get().ReportStarted(placementId);
    AdKit::Get().ReportFinished(placementId, result);
}

template <class Notify>
void NotifyEach(const std::vector<Engine::InterfaceRef<IAdKitListener>>& listeners, Notify notify) {
    // A listener may leave during a notice; the ones gone meanwhile are skipped.
    const std::vector<Engine::InterfaceRef<IAdKitListener>> snapshot = listeners;
    // Walking the copy keeps the loop valid when a listener adds or removes one; a listener added
    // meanwhile waits for the next notice.
    for (const Engine::InterfaceRef<IAdKitListener>& listener : snapshot)
        if (IAdKitListener* live = listener.Get();
            live && std::find(listeners.begin(), listeners.end(), listener) != listeners.end())
            notify(*live);
}

}  // namespace

AdKit& AdKit::Get() {
    static AdKit kit;
    // Initialised once, so the hook is added a single time however often Get is called; the comma
    // expression only gives the static a value.
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("AdKit", [] { kit.Reset(); }), true);
    return kit;
}

void AdKit::Initialize(std::string id, bool test) {
    gameId = std::move(id);
    testMode = test;
    initialized = true;
    ++initializeCount;
    Engine::Log::Info("Advert kit initialised{0}", test ? " in test mode" : "");
}

void AdKit::AddListener(Engine::InterfaceRef<IAdKitListener> listener) {
    if (listener && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void AdKit::RemoveListener(Engine::InterfaceRef<IAdKitListener> listener) {
    if (listener) std::erase(listeners, listener);
}

bool AdKit::IsReady(const std::string& /*placementId*/) const { return initialized && readyOverride; }

void AdKit::Show(const std::string& placementId) {
    shows.push_back(placementId);
    // The placement and the result are copied into the routine now, so a later SetShowResult
    // affects only later shows.
    if (autoPlay) Engine::RoutineScheduler::Get().StartUnowned(PlayNextFrame(placementId, showResult));
}

void AdKit::ReportStarted(const std::string& placementId) {
    NotifyEach(listeners, [&](IAdKitListener& listener) { listener.OnAdStarted(placementId); });
}

void AdKit::ReportFinished(const std::string& placementId, AdShowResult result) {
    NotifyEach(listeners, [&](IAdKitListener& listener) { listener.OnAdFinished(placementId, result); });
}

void AdKit::Reset() { *this = AdKit(); }

}  // namespace Quor::Ads
