/*
 * Runs rewarded adverts between the game server and the advert kit. UpdateAdState fills adData
 * with a record per reward kind; ShowAd first gets a token from the server, then ShowAdRoutine
 * waits for the kit and shows the placement. The kit's finish report, or the routine itself when
 * no kit is used, leads to FinishAd, which updates the record and runs the caller's callback.
 * Server answers may arrive after the controller is gone, so their handlers test a Ref before
 * touching it. Refreshing and watching both need a request handler.
 */
#include "services/ads/ad_controller.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/runtime/time.h"
#include "server/api/i_request_handler.h"
#include "server/api/pending_request.h"
#include "server/data/utc_clock.h"
#include "services/attribution/apps_flyer_controller.h"

namespace Quor::Ads {

namespace {

using GameApi::ErrorHandlerResult;
using GameApi::Request;
using GameApi::Response;
using GameApi::DataObjects::Ads::AdRewardToken;
using GameApi::DataObjects::Ads::AdRewardType;
using GameApi::DataObjects::Ads::AdState;
using GameApi::Methods::AdApi;

// The record a failed watch reports for a kind the allotment does not list.
AdData ZeroWatchRecord(int adKind) {
    // Only the kind and the placement are filled in; the other fields keep the defaults of AdData.
    AdData record;
    record.adId = adKind;
    record.placementId = RewardedVideoPlacement;
    return record;
}

}  // namespace

void AdController::Describe(Engine::Content::TypeBuilder<AdController>& type) {
    type.Field("androidGameId", &AdController::androidGameId).Field("iosGameId", &AdController::iosGameId);
}

std::int64_t AdController::UtcNowSeconds() {
    using GameApi::DataObjects::UtcClock;
    // Moves the clock's ticks to the Unix epoch and then drops fractions of a second, giving the
    // unit that resetTimeStamp is compared in.
    return (UtcClock::NowTicks() - UtcClock::UnixEpochTicks) / UtcClock::TicksPerSecond;
}

void AdController::Init(AdMode mode) {
    adMode = mode;
    // With the records gone, AdWatchRewardAvailable answers false until a refresh has filled them
    // again.
    adData.clear();
    // The Android id is the one passed on every platform.
    if (mode == AdMode::Live) AdKit::Get().Initialize(androidGameId, false);
    else if (mode == AdMode::Debug) AdKit::Get().Initialize(androidGameId, true);
    // The flag is shared with OnEnable and OnDisable, so whichever of Init and OnEnable comes
    // first registers the listener and the other does not add it twice.
    if (mode != AdMode::None && !adListenerActive) RegisterListener();
}

void AdController::OnEnable() {
    if (adMode != AdMode::None && !adListenerActive) RegisterListener();
}

void AdController::OnDisable() {
    if (!adListenerActive) return;
    // Has to name the same owner and listener pair as RegisterListener.
    AdKit::Get().RemoveListener({*this, static_cast<IAdKitListener&>(*this)});
    adListenerActive = false;
}

void AdController::RegisterListener() {
    AdKit::Get().AddListener({*this, static_cast<IAdKitListener&>(*this)});
    adListenerActive = true;
}

const AdData* AdController::Find(AdId adId) const {
    const auto it = adData.find(static_cast<int>(adId));
    return it == adData.end() ? nullptr : &it->second;
}

void AdController::UpdateAdState(StateCallback callback, bool /*clearTokens*/) {
    if (!requestHandler) {
        Engine::Log::Error("The advert state cannot be refreshed: there is no request handler");
        // The event is raised on this path, on success and on a failed request, so a listener
        // waiting for the refresh to end is released each time. The callback runs only on success.
        AdStateUpdated.Raise();
        return;
    }
    Engine::Ref<AdController> self = this;
    AdApi::GetState()
        .SetCallback([self, callback = std::move(callback)](const AdApi::GetStateResponse& reply) {
            // Rebuilt before the callback and the event, so both see the new counts. The callback
            // still runs when the controller is gone.
            if (AdController* controller = self.Get()) controller->RebuildAdData(reply.state);
            if (callback) callback(reply);
            AdStateUpdated.Raise();
        })
        .SetErrorHandler([](const Request&, const Response&) {
            AdStateUpdated.Raise();
            return ErrorHandlerResult::Unhandled;
        })
        .Send(*requestHandler);
}

void AdController::RebuildAdData(const AdState& state) {
    // Kinds missing from the new state disappear, and tokens stored by earlier watches go with the
    // old records. Iterators and references into adData do not survive this call.
    adData.clear();
    for (const auto& reward : state.allotment.availableRewards) {
        const int kind = static_cast<int>(reward.rewardType);
        AdData& record = adData[kind];
        record.adWatchesAvailable = reward.amount;
        record.placementId = RewardedVideoPlacement;
        record.adId = kind;
        record.resetTimeStamp = state.allotment.endEpoch;
    }
    // Watches opened earlier and never redeemed: counted off now, given back by each accepted cancel.
    for (const AdRewardToken& token : state.rewardTokens) {
        // With 5 watches in the allotment and two leftover tokens of that kind, the count starts
        // at 3 and returns to 5 once both cancels are accepted. A token of an unlisted kind is
        // cancelled without touching a count.
        if (auto it = adData.find(token.rewardType); it != adData.end()) --it->second.adWatchesAvailable;
        CancelToken(token);
    }
}

void AdController::CancelToken(const AdRewardToken& token) {
    if (!requestHandler) return;
    Engine::Ref<AdController> self = this;
    const int kind = token.rewardType;
    AdApi::CancelWatch(token.id)
        .SetCallback([self, kind](const AdApi::CancelWatchResponse&) {
            AdController* controller = self.Get();
            if (!controller) return;
            // The kind is looked up again instead of keeping an iterator, because a refresh may
            // have rebuilt the map while the request was under way.
            if (auto it = controller->adData.find(kind); it != controller->adData.end())
                ++it->second.adWatchesAvailable;
        })
        .SetErrorHandler([](const Request&, const Response&) { return ErrorHandlerResult::Handled; })
        .Send(*requestHandler);
}

bool AdController::AdWatchRewardAvailable(AdId adId) {
    const auto it = adData.find(static_cast<int>(adId));
    // Also the answer before the first refresh, when there are no records yet.
    if (it == adData.end()) return false;
    if (UtcNowSeconds() > it->second.resetTimeStamp) {
        // The period is over: offer the watch and let the refresh bring the new count.
        UpdateAdState({}, false);
        // True even if the stored count is 0, since that count belongs to the period that has
        // ended.
        return true;
    }
    return it->second.adWatchesAvailable > 0;
}

void AdController::ShowAd(AdId adId, ShowCallback callback) {
    const int kind = static_cast<int>(adId);
    if (!requestHandler) {
        Engine::Log::Error("No advert can be watched: there is no request handler");
        // The caller hears of the failure before ShowAd returns, so the callback must be ready to
        // run at once.
        if (callback) callback(AdShowResult::Failed, ZeroWatchRecord(kind));
        return;
    }
    Engine::Ref<AdController> self = this;
    AdApi::BeginWatch(static_cast<AdRewardType>(kind))
        .SetCallback([self, kind, callback](const AdApi::BeginWatchResponse& reply) {
            AdController* controller = self.Get();
            if (!controller) return;
            // The record is chosen by the kind in the returned token, not by the kind that was
            // asked for.
            const auto it = controller->adData.find(reply.rewardToken.rewardType);
            if (it == controller->adData.end()) {
                // Nothing to show against: the caller learns that the watch failed.
                Engine::Log::Warning("Advert token of kind {0} has no allotment", reply.rewardToken.rewardType);
                if (callback) callback(AdShowResult::Failed, ZeroWatchRecord(kind));
                return;
            }
            // Stored before the routine starts, because the routine copies the record and that
            // copy should carry the token.
            it->second.adToken = reply.rewardToken;
            // Only the latest routine is tracked, so an earlier one is stopped before its handle
            // is replaced.
            controller->StopRoutine(controller->showRoutine);
            controller->showRoutine = controller->StartRoutine(controller->ShowAdRoutine(it->first, callback));
        })
        .SetErrorHandler([self, kind, callback](const Request&, const Response&) {
            AdData record = ZeroWatchRecord(kind);
            // Reports the current record if there is one, so the caller sees the real remaining
            // count with the failure.
            if (AdController* controller = self.Get())
                if (auto it = controller->adData.find(kind); it != controller->adData.end()) record = it->second;
            if (callback) callback(AdShowResult::Failed, record);
            return ErrorHandlerResult::Handled;
        })
        .Send(*requestHandler);
}

Engine::Routine AdController::ShowAdRoutine(int adKind, ShowCallback callback) {
    waitingOnAdServer = true;
    const auto it = adData.find(adKind);
    // A copy, because a refresh during the wait below can clear adData and leave a reference or
    // iterator dangling.
    const AdData record = it != adData.end() ? it->second : ZeroWatchRecord(adKind);
    if (adMode == AdMode::None) {
        // No advert kit: every watch counts as finished at once.
        waitingOnAdServer = false;
        pendingAd = PendingAd{adKind, record, std::move(callback)};
        // Goes through the same end as a kit report, so the count, the attribution call and the
        // callback behave alike in this mode.
        FinishAd(record.placementId, AdShowResult::Finished);
        co_return;
    }
    // Real time, so that the wait also runs out while the game is paused.
    const double deadline = Engine::Time::RealtimeSinceStartup() + AdTimeoutTime;
    const std::string placementId = record.placementId;
    // A named awaiter: g++ 12 destroys a temporary one in co_await twice.
    Engine::Until readyOrTimedOut{[this, deadline, placementId] {
        return !waitingOnAdServer || AdKit::Get().IsReady(placementId) ||
               Engine::Time::RealtimeSinceStartup() >= deadline;
    }};
    co_await readyOrTimedOut;
    // Asked again because the wait may have ended by timeout; a placement that is ready at the
    // deadline is still shown.
    const bool ready = AdKit::Get().IsReady(placementId);
    waitingOnAdServer = false;
    if (!ready) {
        // The opened token stays outstanding; the next refresh cancels it.
        const auto current = adData.find(adKind);
        if (callback) callback(AdShowResult::Failed, current != adData.end() ? current->second : record);
        co_return;
    }
    // Pending before the show, so that a kit answering at once still finds it.
    pendingAd = PendingAd{adKind, record, std::move(callback)};
    AdKit::Get().Show(placementId);
}

void AdController::FinishAd(const std::string& /*placementId*/, AdShowResult result) {
    // Each watch is settled once: a repeated finish report, or one with no watch pending, finds
    // nothing here and is ignored.
    if (!pendingAd) return;
    // Taken out first: the callback may start the next watch.
    PendingAd pending = std::move(*pendingAd);
    pendingAd.reset();
    const auto it = adData.find(pending.adKind);
    // If a refresh removed the kind during the show, the copy taken at the start is updated
    // instead, so the callback still gets a filled record.
    AdData& record = it != adData.end() ? it->second : pending.record;
    // A skipped advert uses up a watch just as a finished one does: 3 available become 2.
    if (result == AdShowResult::Skipped || result == AdShowResult::Finished) {
        --record.adWatchesAvailable;
        AppsFlyerController::AdViewed(record.placementId, record.adId);
    } else if (record.adToken) {
        CancelToken(*record.adToken);
    }
    // Copied before the callback runs, since the callback may start a refresh that destroys the
    // record behind the reference.
    const AdData reported = record;
    if (pending.callback) pending.callback(result, reported);
}

void AdController::OnAdReady(const std::string& /*placementId*/) {}
// Errors are only logged; a pending watch stays pending until a finish report arrives.
void AdController::OnAdError(const std::string& message) { Engine::Log::Warning("Advert kit error: {0}", message); }
void AdController::OnAdStarted(const std::string& /*placementId*/) {}
void AdController::OnAdFinished(const std::string& placementId, AdShowResult result) { FinishAd(placementId, result); }

}  // namespace Quor::Ads
