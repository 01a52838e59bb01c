/*
 * Collects the game's attribution events and passes them to the attribution kit once sending is
 * allowed and the player is known. Event methods build a name and string parameters and go through
 * Queue, which stores the event and tries to send at once. StartAppsflyerSdk opens the gate,
 * StopAppsflyerSdk closes it and empties the queue, and TrySendQueue adds the player's ids and
 * drains it. Queue, flags, identity source and instance live in one process-wide state, so the
 * queue does not depend on the component's Start.
 */
#include "services/attribution/apps_flyer_controller.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/runtime/runtime.h"
#include "services/attribution/attribution_kit.h"
#include "services/iap/store_product.h"

#include <fmt/format.h>

#include <array>
#include <algorithm>
#include <cmath>

namespace Quor {

namespace {

struct QueueState {
    std::vector<AppsFlyerController::QueuedEvent> events;
    bool keepEventQueue = true;
    bool allowSendEvents = false;
    AppsFlyerController::IdentitySource identity;
    Engine::Ref<AppsFlyerController> instance;
};

QueueState& State() {
    static QueueState state;
    // The static's initialiser runs once, so the hook is registered on the first use of the state
    // and not again.
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("AppsFlyerController", &AppsFlyerController::ResetForTests), true);
    return state;
}

const char* Bool(bool value) { return value ? "true" : "false"; }

// The first chapter's own stage milestones.
constexpr std::array<int, 10> kEarthStages = {1, 2, 3, 5, 7, 10, 15, 20, 25, 30};

}  // namespace

void AppsFlyerController::Describe(Engine::Content::TypeBuilder<AppsFlyerController>& type) {
    type.Field("devKey", &AppsFlyerController::devKey)
        .Field("appID", &AppsFlyerController::appID)
        .Field("getConversionData", &AppsFlyerController::getConversionData);
}

void AppsFlyerController::Start() {
    // The first component to start stays the instance; a later one does not replace it.
    if (!State().instance) State().instance = this;
    AttributionKit::Get().Initialize(devKey, appID, getConversionData);
    Engine::DontDestroyOnLoad(GetGameObject());
}

void AppsFlyerController::OnDestroy() {
    // Only the registered component clears the reference, so destroying another one leaves
    // Instance() intact.
    if (State().instance.Get() == this) State().instance.Reset();
}

AppsFlyerController* AppsFlyerController::Instance() { return State().instance.Get(); }

// Only stores the source; events already waiting go out at the next TrySendQueue.
void AppsFlyerController::SetIdentitySource(IdentitySource source) { State().identity = std::move(source); }

void AppsFlyerController::StartAppsflyerSdk(AppsflyerMode mode) {
    if (mode == AppsflyerMode::Disabled) return;
    AttributionKit& kit = AttributionKit::Get();
    kit.SetIsDebug(mode == AppsflyerMode::EnabledDebug);
    kit.Start();
    // Set after the kit has started, so no event reaches a kit that is not running, and before
    // TrySendQueue, which would otherwise return at once. Setting keepEventQueue again lets events
    // in after an earlier stop.
    State().allowSendEvents = true;
    State().keepEventQueue = true;
    TrySendQueue();
}

// Waiting events are discarded, and Queue drops new ones until StartAppsflyerSdk runs again.
void AppsFlyerController::StopAppsflyerSdk() {
    AttributionKit::Get().Stop();
    State().keepEventQueue = false;
    State().allowSendEvents = false;
    State().events.clear();
}

// An early return loses nothing: without permission, an identity source or a user id of at least
// 1, the events stay queued for the next call.
void AppsFlyerController::TrySendQueue() {
    QueueState& state = State();
    if (!state.allowSendEvents || !state.identity) return;
    const std::optional<Identity> identity = state.identity();
    if (!identity || identity->userId < 1) return;
    // Newest first; each event leaves the queue as it is handed to the kit.
    while (!state.events.empty()) {
        // Taken out before SendEvent, so an event raised during that call could not send this one
        // a second time.
        QueuedEvent event = std::move(state.events.back());
        state.events.pop_back();
        // The ids are added at sending time because an event may have been queued before the
        // player was known.
        event.second["zanit"] = identity->accountId;
        event.second["quor_user_id"] = fmt::format("{}", identity->userId);
        event.second["puuid"] = identity->analyticsId;
        AttributionKit::Get().SendEvent(event.first, event.second);
    }
}

void AppsFlyerController::AppOpen() { Queue("af_app_open", {}); }

void AppsFlyerController::AppLoad(float loadTimeInSeconds) {
    // Cut, not rounded: 12.7 seconds is sent as "12".
    Queue("af_app_load", {{"af_load_duration", fmt::format("{:.0f}", std::trunc(loadTimeInSeconds))}});
}

void AppsFlyerController::AppUpdate(const std::string& version) {
    Queue("af_update", {{"af_app_version", version}});
}

void AppsFlyerController::BeginFtue(bool isFirstTime) {
    Queue("af_begin_ftue", {{"af_first_time", Bool(isFirstTime)}});
}

void AppsFlyerController::CompleteFtue() { Queue("af_complete_ftue", {{"af_complete", "true"}}); }

void AppsFlyerController::BeginChapterAttempt(const std::string& chapter) {
    Queue("af_begin_chapter_attempt", {{"af_chapter", chapter}});
}

void AppsFlyerController::EndChapterAttempt(const std::string& chapter, int level, bool successfulRun) {
    const std::string stage = fmt::format("{}", level);
    Queue("af_end_chapter_attempt", {{"af_chapter", chapter},
                                     {"af_chapter_level", stage},
                                     {"af_account_level", stage},
                                     {"af_success", Bool(successfulRun)}});
}

void AppsFlyerController::NewStageReached(const std::string& chapterTag, int chapterId, int stage) {
    // Stage 1 and multiples of 10 count for any chapter; chapter 1 also has its own list. There,
    // stage 10 queues both events, stage 7 only af_earth_stage7, and stage 40 only the one with
    // the chapter tag.
    if (stage == 1 || stage % 10 == 0) Queue(fmt::format("af_{0}_stage{1}", chapterTag, stage), {});
    if (chapterId == 1) EarthStageStarted(chapterTag, stage);
}

void AppsFlyerController::EarthStageStarted(const std::string& /*chapterTag*/, int stage) {
    if (std::find(kEarthStages.begin(), kEarthStages.end(), stage) == kEarthStages.end()) return;
    Queue(fmt::format("af_earth_stage{0}", stage), {});
}

void AppsFlyerController::GearFused(std::int64_t fusionSequenceId, const std::string& gear, int tier) {
    // Ids of 2 and above are ignored, so the event stands for the first fusion only as long as the
    // caller's sequence starts at 1.
    if (fusionSequenceId > 1) return;
    Queue("af_first_fusion", {{"af_gear", gear}, {"af_tier", fmt::format("{}", tier)}});
}

void AppsFlyerController::StoreOpened() { Queue("af_store_opened", {}); }

void AppsFlyerController::AdViewed(const std::string& placementId, int adId) {
    Queue("af_ad_viewed", {{"af_ad_placementId", placementId}, {"af_ad_internalId", fmt::format("{}", adId)}});
}

void AppsFlyerController::SecondaryEquipped(const std::string& weaponTag) {
    Queue("af_secondary_equipped", {{"af_weapon_tag", weaponTag}});
}

void AppsFlyerController::Purchase(const InAppPurchasing::StoreProduct& product) {
    // Queue may send at once, so the kit has to be given the currency first.
    AttributionKit::Get().SetCurrencyCode(product.metadata.isoCurrencyCode);
    Queue("af_purchase", {{"af_currency", product.metadata.isoCurrencyCode},
                          {"af_revenue", fmt::format("{}", product.metadata.localizedPrice)},
                          {"af_quantity", "1"},
                          {"af_content_type", "category_a"}});
}

void AppsFlyerController::AchievementUnlocked(const std::string& achievementName) {
    Queue("af_achievement_unlocked", {{"af_achievement_name", achievementName}});
}

void AppsFlyerController::JoinedGuild(bool firstTime) { Queue("af_joined_guild", {{"af_first_time", Bool(firstTime)}}); }

// A reference to the live queue: sending or stopping empties it, so copy it to keep the events.
const std::vector<AppsFlyerController::QueuedEvent>& AppsFlyerController::EventQueue() { return State().events; }
bool AppsFlyerController::KeepEventQueue() { return State().keepEventQueue; }
bool AppsFlyerController::AllowSendEvents() { return State().allowSendEvents; }

void AppsFlyerController::ResetForTests() {
    // The identity source and the instance go too, so a test that needs sending must set the
    // source again.
    State() = QueueState{};
    AttributionKit::Get().Reset();
}

// With sending allowed and the player known, the event leaves within this call; otherwise it
// waits, and after a stop it is dropped.
void AppsFlyerController::Queue(std::string name, Parameters parameters) {
    if (!State().keepEventQueue) return;
    State().events.emplace_back(std::move(name), std::move(parameters));
    TrySendQueue();
}

}  // namespace Quor
