// GameController: the launch's data steps, in their fixed order (catalogue
// token and download, player record, account-kit sign-in, store, daily and
// idle rewards, inbox, advert state), and how the catalogue and the player
// record are applied.

#include "core/game_controller.h"

#include "core/launch/build_config.h"
#include "core/launch/game_registries.h"
#include "core/launch/launch_waits.h"
#include "engine/http/http_client.h"
#include "engine/log/log.h"
#include "server/api/methods/ad_api.h"
#include "server/api/methods/auth_api.h"
#include "server/api/methods/inventory_api.h"
#include "server/api/network_request_handler.h"
#include "server/attributes/brakk_attributes.h"
#include "server/data/game_data.h"
#include "server/data/user_data.h"
#include "server/inventory/inventory.h"
#include "server/local_config/local_config.h"
#include "server/registries/chapter_registry.h"
#include "services/ads/ad_controller.h"
#include "services/analytics/ftue_events.h"
#include "services/iap/iap_controller.h"

#include <memory>

namespace Quor {

using GameApi::ErrorHandlerResult;
using namespace GameApi::Methods;

namespace {

// Cancels a catalogue transfer still running when the launch step that
// started it is abandoned, so its completion never lands in a later launch.
struct TransferGuard {
    Engine::Http::Client* client = nullptr;
    Engine::Http::RequestId id = 0;
    std::shared_ptr<bool> finished = std::make_shared<bool>(false);
    ~TransferGuard() {
        if (client && id && !*finished) client->Cancel(id);
    }
};

}  // namespace

Engine::Routine GameController::GetServerData() {
    // 1. Catalogue token.
    IncrementLoadProgress();
    Launch::Flag waiting = Launch::RaisedFlag();
    // Shared with the callback, which must not reach into this frame.
    auto location = std::make_shared<AuthApi::GetGameDataTokenResponse>();
    AuthApi::GetGameDataToken()
        .SetCallback([waiting, location](const AuthApi::GetGameDataTokenResponse& reply) {
            *location = reply;
            *waiting = false;
        })
        .SetErrorHandler([this](const GameApi::Request& request, const GameApi::Response& reply) {
            return RestartConnectionHandler(request, reply);
        })
        .Send(*networkRequestHandler);
    co_await Launch::WhileRaised(waiting);

    // 2. Catalogue download, applied as it arrives.
    IncrementLoadProgress();
    co_await DownloadGameData(location->gameDataUrl, sessionToken + "." + location->gameDataAccessToken);

    // 3. Player record; a terms prompt holds the launch here until accepted.
    IncrementLoadProgress();
    waiting = Launch::RaisedFlag();
    AuthApi::GetUserData()
        .SetCallback([this, waiting](const AuthApi::GetUserDataResponse& reply) {
            GameApi::DataObjects::UserData userData = reply.userData;
            ProcessUserData(userData);
            *waiting = false;
        })
        .SetErrorHandler([this](const GameApi::Request& request, const GameApi::Response& reply) {
            return RestartConnectionHandler(request, reply);
        })
        .Send(*networkRequestHandler);
    {
        Engine::While pending{[this, waiting] { return *waiting || !TermsOfServiceAccepted(); }};
        co_await pending;
    }

    // 4. Account-kit sign-in: builds without the kit have no controller, so
    // the step only counts its progress.
    IncrementLoadProgress();

    // 5. Store offers, then the purchase client, which always ends up
    // initialised (its own time limit covers a store that never answers).
    IncrementLoadProgress();
    waiting = Launch::RaisedFlag();
    FetchStoreData([this, waiting](const std::vector<IapStoreItemModel>& iapItems) {
        iapController = std::make_shared<InAppPurchasing::IapController>(iapItems);
        *waiting = false;
    });
    co_await Launch::WhileRaised(waiting);
    {
        Engine::Until initialised{[this] { return !iapController || iapController->Initialized(); }};
        co_await initialised;
    }

    // 6. Daily rewards.
    IncrementLoadProgress();
    waiting = Launch::RaisedFlag();
    FetchDailyRewardData([waiting] { *waiting = false; });
    co_await Launch::WhileRaised(waiting);

    // 7. Idle rewards.
    IncrementLoadProgress();
    waiting = Launch::RaisedFlag();
    FetchIdleRewardData([waiting] { *waiting = false; });
    co_await Launch::WhileRaised(waiting);

    // 8. Inbox.
    IncrementLoadProgress();
    waiting = Launch::RaisedFlag();
    FetchInboxData([waiting] { *waiting = false; });
    co_await Launch::WhileRaised(waiting);

    // 9. Advert state; a failed refresh reaches the default popup.
    IncrementLoadProgress();
    waiting = Launch::RaisedFlag();
    Ads::AdController& ads = EnsureAdController();
    const BuildConfig* buildConfig = GetComponent<BuildConfig>();
    ads.Init(buildConfig ? buildConfig->AdMode() : Ads::AdMode::None);
    ads.UpdateAdState([waiting](const AdApi::GetStateResponse&) { *waiting = false; }, true);
    co_await Launch::WhileRaised(waiting);

    // 10. End.
    IncrementLoadProgress();
}

Engine::Routine GameController::DownloadGameData(std::string url, std::string authorization) {
    Launch::Flag waiting = Launch::RaisedFlag();
    TransferGuard guard;
    guard.client = &networkRequestHandler->HttpClient();
    std::shared_ptr<bool> finished = guard.finished;
    // The transfer is bounded by the HTTP client's time-outs; a download that
    // ends without a body gives the empty text, which is no catalogue.
    guard.id = guard.client->Get(
        url, {{"authorization", std::move(authorization)}}, [this, waiting, finished](Engine::Http::Result&& result) {
            *finished = true;
            if (!result.transportOk) Engine::Log::Warning("Catalogue download failed: {0}", result.error);
            if (!ProcessGameData(result.transportOk ? result.body : std::string())) {
                RestartConnectionHandler(GameApi::Request("game-data"),
                                         GameApi::Response(GameApi::ResponseCode::NotReceived, "No catalogue"));
                return;
            }
            *waiting = false;
        });
    co_await Launch::WhileRaised(waiting);
}

bool GameController::ProcessGameData(std::string_view json) {
    std::shared_ptr<GameApi::DataObjects::GameData> parsed = GameApi::DataObjects::GameData::ConstructFromJson(json);
    if (!parsed) {
        Engine::Log::Error("The downloaded catalogue could not be read");
        return false;
    }
    gameData = std::move(parsed);
    // The inventory reads the registries, so it goes first.
    inventory.reset();
    registries = std::make_unique<GameRegistries>(AuthoredListAssets(), *gameData);

    InventoryServices services;
    registries->FillInventoryServices(services);
    services.attributes = brakkAttributes.get();
    services.sendEquip = [this](Equipment::GearSlotType slot, std::int64_t uid) {
        if (!networkRequestHandler) return;
        // The local change stands whatever the server says.
        InventoryApi::Equip(static_cast<std::int32_t>(slot), uid)
            .SetErrorHandler([](const GameApi::Request&, const GameApi::Response&) { return ErrorHandlerResult::Handled; })
            .Send(*networkRequestHandler);
    };
    services.saveLocalSettings = [this] { GetLocalConfig().Save(); };
    inventory = std::make_unique<Quor::Inventory>(*gameData, std::move(services));
    inventory->AttachToFrameLoop();

    CreateIdleRewardsController(*gameData);
    KeepStoreCatalogue(*gameData);

    chapters.clear();
    for (const auto& info : gameData->ChapterMode.chapters)
        if (auto chapter = registries->Chapters().GetChapter(info.id)) chapters.push_back(std::move(chapter));
    Engine::Log::Info("Catalogue applied: {0} resources, {1} chapters", gameData->Resources.size(), chapters.size());
    return true;
}

// Talents, the chapter unlock model, the resume prompt and the account kit
// come with their own areas; this applies what the launch needs of the record.
void GameController::ProcessUserData(GameApi::DataObjects::UserData& userData) {
    if (inventory) inventory->PopulateUserData(userData.Inventory);
    SetPlayerLevelData(userData.Player.level);
    if (!userData.Vosk.AnalyticsId.empty()) analyticsId = userData.Vosk.AnalyticsId;
    ApplyLegalGate(userData.Legal);
    tutorialProgression = userData.TutorialProgression;
    recordedAccountAge = userData.AccountAge;
    Analytics::FtueEvents::LoadProgress(IsFirstPlay());
    Analytics::FtueEvents::SendFinishedLoadingEvent();
    Engine::Log::Info("Player record applied (tutorial progress {0})", tutorialProgression);
}

Ads::AdController& GameController::EnsureAdController() {
    Ads::AdController* ads = GetComponent<Ads::AdController>();
    // The scene may not author one; the service is the same either way.
    if (!ads) ads = &GetGameObject().AddComponent<Ads::AdController>();
    ads->SetRequestHandler(networkRequestHandler.get());
    return *ads;
}

}  // namespace Quor
