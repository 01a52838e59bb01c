/*
 * Runs the launch's server steps as one coroutine and spreads their results over the parts it was
 * given. Most steps wrap a request in a Launch::Send whose Done is called from the reply, and Run
 * waits on that before going on. The catalogue has to be applied before the player record, because
 * the inventory, chapters and tutorials that the record fills come from it. The request queue must
 * be set through Init before Run starts.
 */
#include "launch/server_data_steps.h"

#include "launch/build_config.h"
#include "launch/inbox_state.h"
#include "launch/launch_data.h"
#include "launch/launch_step.h"
#include "launch/legal_consent.h"
#include "launch/reward_state.h"
#include "launch/server_session.h"
#include "launch/store_state.h"
#include "engine/http/http_client.h"
#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "server/api/methods/ad_api.h"
#include "server/api/methods/auth_api.h"
#include "server/api/methods/inventory_api.h"
#include "server/api/network_request_handler.h"
#include "server/attributes/brakk_attributes.h"
#include "server/data/game_data.h"
#include "server/data/user_data.h"
#include "server/inventory/inventory.h"
#include "server/registries/entity_list_assets.h"
#include "core/local_config/local_config.h"
#include "services/ads/ad_controller.h"
#include "services/analytics/ftue_events.h"
#include "services/analytics/gear_telemetry.h"
#include "services/analytics/telemetry.h"
#include "services/attribution/apps_flyer_controller.h"

#include <memory>
#include <utility>

namespace Quor {

using GameApi::ErrorHandlerResult;
using namespace GameApi::Methods;

namespace {

// Cancels a catalogue transfer still running when the launch step that
// started it is abandoned, so its completion never lands in a later launch.
struct TransferGuard {
    // A null client or an id of 0 means that no transfer was started, so there is nothing to
    // cancel.
    Engine::Http::Client* client = nullptr;
    Engine::Http::RequestId id = 0;
    // Shared with the completion callback, which can then mark the end without touching a guard
    // that may already be destroyed.
    std::shared_ptr<bool> finished = std::make_shared<bool>(false);
    // Runs when the coroutine frame goes, whether the download ended or the step was abandoned;
    // the flag keeps a finished transfer from being cancelled.
    ~TransferGuard() {
        if (client && id && !*finished) client->Cancel(id);
    }
};

}  // namespace

// Parts holds references, so copying it copies no part, and the parts must outlive this object.
ServerDataSteps::ServerDataSteps(Engine::Component& owner, Parts parts, Hooks hooks)
    : owner(owner), parts(parts), hooks(std::move(hooks)) {}

void ServerDataSteps::Init(NetworkRequestHandler* requestQueue) { queue = requestQueue; }

Engine::Routine ServerDataSteps::Run() {
    // 1. Catalogue token; the reply is shared with the callback, which must
    // not reach into this frame.
    hooks.countStep();
    auto location = std::make_shared<AuthApi::GetGameDataTokenResponse>();
    Launch::Send fetchToken = [this, location](Launch::Done done) {
        AuthApi::GetGameDataToken()
            .SetCallback([location, done](const AuthApi::GetGameDataTokenResponse& reply) {
                *location = reply;
                // Called after the copy, because the code that waits on done reads location next.
                done();
            })
            .SetErrorHandler(hooks.restartLaunch)
            .Send(*queue);
    };
    co_await Launch::Step(std::move(fetchToken));

    // 2. Catalogue download, applied as it arrives.
    hooks.countStep();
    // The authorization value is the session token and the catalogue token joined by a dot, so
    // "abc" and "xyz" give "abc.xyz". The session must therefore have its token before Run gets
    // here.
    co_await DownloadGameData(location->gameDataUrl,
                              parts.session.SessionToken() + "." + location->gameDataAccessToken);

    // 3. Player record; a terms prompt holds the launch here until accepted.
    hooks.countStep();
    Launch::Send fetchUserData = [this](Launch::Done done) {
        AuthApi::GetUserData()
            .SetCallback([this, done](const AuthApi::GetUserDataResponse& reply) {
                // Copied because the reply is const and ProcessUserData takes a reference it may
                // change.
                GameApi::DataObjects::UserData userData = reply.userData;
                ProcessUserData(userData);
                done();
            })
            .SetErrorHandler(hooks.restartLaunch)
            .Send(*queue);
    };
    // ProcessUserData applies the legal gate before done is called, so this condition is judged on
    // the record just received.
    Launch::Condition termsPending = [this] { return !parts.legal.TermsOfServiceAccepted(); };
    co_await Launch::Step(std::move(fetchUserData), std::move(termsPending));

    // 4. Account-kit sign-in: builds without the kit have no controller, so
    // the step only counts its progress.
    hooks.countStep();

    // 5. Store offers, then the purchase client, which always ends up
    // initialised (its own time limit covers a store that never answers).
    hooks.countStep();
    Launch::Send fetchStore = [this](Launch::Done done) {
        // The purchase client is created before done, so the readiness wait below already has a
        // client to ask about.
        parts.store.FetchStoreData([this, done](const std::vector<StoreState::IapStoreItemModel>& iapItems) {
            parts.store.CreatePurchaseClient(iapItems);
            done();
        });
    };
    co_await Launch::Step(std::move(fetchStore));
    {
        // done only tells that the offers have arrived; the client's own start-up is waited for
        // separately here.
        Engine::Until initialised{[this] { return parts.store.PurchaseClientReady(); }};
        co_await initialised;
    }

    // 6. Daily rewards.
    hooks.countStep();
    // FetchDailyRewardData drops done when RewardState has no queue, so that part needs its own
    // Init before this step. The idle-reward step has the same need.
    Launch::Send fetchDaily = [this](Launch::Done done) { parts.rewards.FetchDailyRewardData(std::move(done)); };
    co_await Launch::Step(std::move(fetchDaily));

    // 7. Idle rewards.
    hooks.countStep();
    Launch::Send fetchIdle = [this](Launch::Done done) { parts.rewards.FetchIdleRewardData(std::move(done)); };
    co_await Launch::Step(std::move(fetchIdle));

    // 8. Inbox.
    hooks.countStep();
    Launch::Send fetchInbox = [this](Launch::Done done) { parts.inbox.FetchInboxData(std::move(done)); };
    co_await Launch::Step(std::move(fetchInbox));

    // 9. Advert state; a failed refresh reaches the default popup.
    hooks.countStep();
    Launch::Send fetchAdState = [this](Launch::Done done) {
        Ads::AdController& ads = EnsureAdController();
        const BuildConfig* buildConfig = owner.GetComponent<BuildConfig>();
        // An owner without a BuildConfig runs with adverts set to None. The service is still
        // initialised and its state still fetched.
        ads.Init(buildConfig ? buildConfig->AdMode() : Ads::AdMode::None);
        ads.UpdateAdState([done](const AdApi::GetStateResponse&) { done(); }, true);
    };
    co_await Launch::Step(std::move(fetchAdState));

    // 10. End.
    hooks.countStep();
}

// Both strings are taken by value so that they live in the coroutine frame; the lambda below
// refers to them while the frame is suspended.
Engine::Routine ServerDataSteps::DownloadGameData(std::string url, std::string authorization) {
    TransferGuard guard;
    // queue is dereferenced without a check, so Init must have supplied one.
    guard.client = &queue->HttpClient();
    // The lambda moves authorization into the request headers, so it can be run only once for each
    // download.
    Launch::Send download = [this, &guard, &url, &authorization](Launch::Done done) {
        // The completion holds its own share of the flag, not a reference to guard.
        std::shared_ptr<bool> finished = guard.finished;
        // The transfer is bounded by the HTTP client's time-outs; a download
        // that ends without a body gives the empty text, which is no catalogue.
        guard.id = guard.client->Get(
            url, {{"authorization", std::move(authorization)}}, [this, done, finished](Engine::Http::Result&& result) {
                *finished = true;
                if (!result.transportOk) Engine::Log::Warning("Catalogue download failed: {0}", result.error);
                // A failed transfer is passed on as empty text, so it takes the same restart path
                // as a body that does not parse.
                if (!ProcessGameData(result.transportOk ? result.body : std::string())) {
                    // This transfer did not go through the request queue, so a request and a reply
                    // are made up here to fit the handler's signature.
                    hooks.restartLaunch(GameApi::Request("game-data"),
                                        GameApi::Response(GameApi::ResponseCode::NotReceived, "No catalogue"));
                    // Leaves without calling done, so the launch does not go on to the player
                    // record without a catalogue.
                    return;
                }
                done();
            });
    };
    co_await Launch::Step(std::move(download));
}

bool ServerDataSteps::ProcessGameData(std::string_view json) {
    InventoryServices services;
    services.attributes = &parts.attributes;
    // The equip callback gets plain pointers instead of this object. They are fixed here, so a
    // later Init does not change the queue that this inventory's equips use.
    NetworkRequestHandler* equipQueue = queue;
    LaunchData* data = &parts.data;
    // Telemetry goes out only once the server has replied. A failure is answered with Handled, so
    // a failed equip does not bring up the network-error popup.
    services.sendEquip = [equipQueue, data](Equipment::GearSlotType slot, std::int64_t uid) {
        if (!equipQueue) return;
        // The local change stands whatever the server says.
        InventoryApi::Equip(static_cast<std::int32_t>(slot), uid)
            .SetCallback([data](const InventoryApi::EquipResponse& reply) {
                // Looked up when the reply arrives, since the inventory at that time is the one to
                // report on.
                if (const Inventory* inventory = data->GetInventory())
                    Analytics::Telemetry::Send("item_equipped", Analytics::ItemEquippedParams(*inventory, reply.sequenceId));
            })
            .SetErrorHandler([](const GameApi::Request&, const GameApi::Response&) { return ErrorHandlerResult::Handled; })
            .Send(*equipQueue);
    };
    services.requests = queue;
    services.gearUpgradeTelemetry = [](const Inventories::GearUpgradeEventData& event) {
        Analytics::Telemetry::Send("gear_upgrade", Analytics::GearUpgradeParams(event));
    };
    services.gearFusionTelemetry = [](const Inventories::GearFusionEventData& event) {
        Analytics::Telemetry::Send("gear_fusion", Analytics::GearFusionParams(event));
    };
    services.gearFusedAttribution = [](std::int64_t sequenceId, const std::string& tag, int tier) {
        AppsFlyerController::GearFused(sequenceId, tag, tier);
    };
    // Holds a copy of the hook and asks it for the settings at each save, so no reference to them
    // is kept.
    services.saveLocalSettings = [localConfig = hooks.localConfig] { localConfig().Save(); };
    // Has to succeed before anything below runs: CurrentGameData is dereferenced next, and the
    // rewards, store and tutorials are filled from it. services is moved from here and must not be
    // used again.
    if (!parts.data.ApplyCatalogue(json, hooks.listAssets(), std::move(services))) return false;

    const GameApi::DataObjects::GameData& gameData = *parts.data.CurrentGameData();
    // Made here so that the controller exists when the idle-reward step delivers its state.
    parts.rewards.CreateIdleRewardsController(gameData);
    parts.store.KeepStoreCatalogue(gameData);
    parts.data.Tutorials().LoadTutorialStates(gameData);
    Engine::Log::Info("Catalogue applied: {0} resources, {1} chapters", gameData.Resources.size(),
                      parts.data.Chapters().size());
    return true;
}

// The account kit comes with its own area; this applies what the launch
// needs of the record.
void ServerDataSteps::ProcessUserData(GameApi::DataObjects::UserData& userData) {
    // Talents first: their equipment boost applies to the gear the inventory then equips.
    parts.data.InitTalents(userData);
    if (Inventory* inventory = parts.data.GetInventory()) inventory->PopulateUserData(userData.Inventory);
    parts.data.BuildUnlockDisplayData(userData.ChapterProgression.Chapters);
    // Matches the run against the catalogue's chapters, so the catalogue must already be applied.
    OfferToResumeOpenRun(userData.ChapterProgression);
    parts.rewards.SetPlayerLevelData(userData.Player.level);
    parts.data.SetAnalyticsId(userData.Vosk.AnalyticsId);
    parts.legal.ApplyLegalGate(userData.Legal);
    parts.data.Tutorials().SetProgress(static_cast<Levels::TutorialProgress::Progress>(userData.TutorialProgression),
                                       parts.data.GetInventory());
    parts.rewards.SetRecordedAccountAge(userData.AccountAge);
    // Placed after SetProgress, so IsFirstPlay is asked once this record's tutorial progress is in
    // place.
    Analytics::FtueEvents::LoadProgress(parts.data.IsFirstPlay());
    Analytics::FtueEvents::SendFinishedLoadingEvent();
    Engine::Log::Info("Player record applied (tutorial progress {0})", parts.data.TutorialProgression());
}

void ServerDataSteps::OfferToResumeOpenRun(const GameApi::DataObjects::Chapters::ChapterModeProgression& progression) {
    using ChapterState = GameApi::DataObjects::Chapters::ChapterProgress::ChapterState;
    const auto& run = progression.CurrentRun;
    // No run, or one in a state other than InProgress, is passed over without a log.
    if (!run || run->Progress.State != ChapterState::InProgress) return;
    for (const auto& chapter : parts.data.Chapters()) {
        // Null entries are skipped. With chapters 3 and 7 and a run in chapter 7, the first entry
        // is passed over and the second is offered.
        if (!chapter || chapter->id != run->ChapterId) continue;
        // The prompt takes the chapter pointer and the run by value, so it can outlast the player
        // record, which is local to the reply callback.
        if (hooks.promptToResume) hooks.promptToResume(chapter, *run);
        // A match ends the search even when no prompt hook is set, so the warning below is logged
        // only for a chapter that was not found.
        return;
    }
    Engine::Log::Warning("The open run's chapter {0} is not in the catalogue; it is not offered", run->ChapterId);
}

Ads::AdController& ServerDataSteps::EnsureAdController() {
    Ads::AdController* ads = owner.GetComponent<Ads::AdController>();
    // The scene may not author one; the service is the same either way.
    if (!ads) ads = &owner.GetGameObject().AddComponent<Ads::AdController>();
    // Set on each call, so a component that was already there also gets the current queue.
    ads->SetRequestHandler(queue);
    return *ads;
}

}  // namespace Quor
