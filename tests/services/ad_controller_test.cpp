/*
 * Runs an AdController against a recording request handler, so each test plays the server by
 * answering or failing requests by their index in the order sent. Control usually goes from Load,
 * which starts the controller and answers its first refresh with an allotment, to Show, whose
 * begin-watch request the test then answers. Outcomes are read from the controller's records, the
 * requests it adds, and the fixture's counters and list of show results. The AdKit and
 * AppsFlyerController are reached through static calls, so their state is shared within a test.
 */
#include "services/ads/ad_controller.h"

#include "engine/engine_fixture.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "server/data/utc_clock.h"
#include "services/attribution/apps_flyer_controller.h"
#include "services/recording_request_handler.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

namespace Quor::Ads {
namespace {

using GameApi::ErrorHandlerResult;
using GameApi::DataObjects::UtcClock;

constexpr std::int64_t kNow = 1'735'689'600;  // 2025-01-01T00:00:00Z
constexpr std::int64_t kPeriodEnd = kNow + 3600;

constexpr const char* kTokenA = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* kTokenB = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

// Gives the state member without enclosing braces, the form of the non-empty reply bodies in these
// tests. The period runs from 600 seconds before kNow to kPeriodEnd, so kNow lies inside it;
// doubled braces are fmt's escape for single ones.
std::string Allotment(const std::string& rewards, const std::string& tokens = "") {
    return fmt::format(R"("state":{{"allotment":{{"start_time":{0},"end_time":{1},"rewards":[{2}]}},"tokens":[{3}]}})",
                       kNow - 600, kPeriodEnd, rewards, tokens);
}
// The number in reward ties a token to an ad kind. The same text serves as an entry of the tokens
// list and as the reward_token of a begin-watch reply.
std::string Token(const char* id, int kind) {
    return fmt::format(R"({{"id":"{0}","reward":{1},"iat":{2},"exp":{3}}})", id, kind, kNow, kNow + 300);
}

class AdControllerTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        stateSubscription = AdController::AdStateUpdated.Subscribe([this] { ++stateUpdates; });
        // The lambda reads now on every call, so a test moves the clock just by assigning the
        // member; now is in Unix seconds and is scaled to ticks here.
        UtcClock::SetOverride([this] { return UtcClock::UnixEpochTicks + now * UtcClock::TicksPerSecond; });
        requests.SetDefaultErrorHandler([this](const GameApi::Request&, const GameApi::Response&) {
            ++defaultErrors;
            return ErrorHandlerResult::Handled;
        });
        controller = &Engine::GameObject::Create("GameController").AddComponent<AdController>();
        controller->SetRequestHandler(&requests);
    }
    // The clock override and the subscription both capture this, so they are removed before the
    // fixture object goes away.
    void TearDown() override {
        UtcClock::SetOverride(nullptr);
        stateSubscription.Reset();
        EngineFixture::TearDown();
    }
    // Returns -999 for a kind without a record, so a missing record can't be mistaken for one with
    // zero watches.
    int Watches(AdId id) const {
        const AdData* record = controller->Find(id);
        return record ? record->adWatchesAvailable : -999;
    }
    // Init, refresh, and answer the refresh with the allotment.
    void Load(AdMode mode, const std::string& rewards, const std::string& tokens = "") {
        controller->Init(mode);
        controller->UpdateAdState([this](const GameApi::Methods::AdApi::GetStateResponse&) { ++refreshCallbacks; },
                                  true);
        // The refresh just sent is the newest request, so its index is Count() - 1 even when
        // earlier rounds have left requests behind. Cancels for listed tokens are sent while this
        // reply is handled and come after it.
        requests.Reply(requests.Count() - 1, Allotment(rewards, tokens));
    }
    void Show(AdId id) {
        // Stores a copy of the record, so later changes to the controller's data don't alter what
        // a test checks.
        controller->ShowAd(id, [this](AdShowResult result, const AdData& data) { shown.emplace_back(result, data); });
    }

    QuorTest::Services::RecordingRequestHandler requests;
    AdController* controller = nullptr;
    std::int64_t now = kNow;
    int stateUpdates = 0;
    Engine::Subscription stateSubscription;
    int refreshCallbacks = 0;
    int defaultErrors = 0;
    std::vector<std::pair<AdShowResult, AdData>> shown;
};

TEST_F(AdControllerTest, InitBringsTheKitUpForTheMode) {
    struct Case {
        AdMode mode;
        bool kitInitialised;
        bool testMode;
        bool listening;
    };
    for (const Case& c : {Case{AdMode::None, false, false, false}, Case{AdMode::Debug, true, true, true},
                          Case{AdMode::Live, true, false, true}}) {
        // The kit is one shared object, so its state from the previous mode has to be cleared
        // before the next Init.
        AdKit::Get().Reset();
        auto& other = Engine::GameObject::Create("Other").AddComponent<AdController>();
        other.Init(c.mode);
        EXPECT_EQ(AdKit::Get().IsInitialized(), c.kitInitialised) << static_cast<int>(c.mode);
        EXPECT_EQ(AdKit::Get().TestMode(), c.testMode);
        EXPECT_EQ(other.AdListenerActive(), c.listening);
        EXPECT_EQ(AdKit::Get().ListenerCount(), c.listening ? 1u : 0u);
        other.GetGameObject().SetActive(false);
        EXPECT_EQ(AdKit::Get().ListenerCount(), 0u) << "a disabled controller stops listening";
        other.GetGameObject().SetActive(true);
        EXPECT_EQ(AdKit::Get().ListenerCount(), c.listening ? 1u : 0u);
        Engine::Destroy(other.GetGameObject());
        Frames(1);
    }
}

// Kind 2 is listed with 5 and then 4: the 4 stands, two outstanding tokens bring it to 2, and one
// accepted cancel raises it to 3. A watch comes back only when the server confirms the cancel, not
// when the request is sent.
TEST_F(AdControllerTest, ARefreshSetsTheAllotmentAndGivesOutstandingTokensBack) {
    Load(AdMode::None, R"({"type":1,"amount":3},{"type":2,"amount":5},{"type":2,"amount":4})",
         Token(kTokenA, 2) + "," + Token(kTokenB, 2) + "," + Token("3f2504e0-4f89-41d3-9a0c-0305e82c3301", 4));
    ASSERT_EQ(requests.Count(), 4u);
    EXPECT_EQ(requests.Address(0), "game/ads/get-state");
    EXPECT_EQ(refreshCallbacks, 1);
    EXPECT_EQ(stateUpdates, 1);
    EXPECT_EQ(Watches(AdId::Revive), 3);
    EXPECT_EQ(Watches(AdId::IdleRewardBoost), 2) << "the last entry of a kind wins, then two tokens off";
    EXPECT_EQ(controller->Find(AdId::StoreItemGold), nullptr) << "a token of an absent kind creates no record";
    const AdData& boost = *controller->Find(AdId::IdleRewardBoost);
    EXPECT_EQ(boost.placementId, "rewardedVideo");
    EXPECT_EQ(boost.resetTimeStamp, kPeriodEnd);
    EXPECT_EQ(boost.adId, 2);

    EXPECT_EQ(requests.Address(1), "game/ads/cancel-watch");
    EXPECT_EQ(requests.Body(1), fmt::format(R"({{"token":"{0}"}})", kTokenA));
    requests.Reply(1, "");
    EXPECT_EQ(Watches(AdId::IdleRewardBoost), 3);
    requests.Fail(2, GameApi::ResponseCode::StateError);
    EXPECT_EQ(Watches(AdId::IdleRewardBoost), 3) << "a refused cancel changes nothing";
    requests.Reply(3, "");
    EXPECT_EQ(defaultErrors, 0) << "cancel failures are silent";
}

// Of the two state updates, one comes from the successful load and one from the failure, so
// listeners hear about a refresh that brought no data.
TEST_F(AdControllerTest, AFailedRefreshKeepsTheDataAndReachesTheDefaultHandler) {
    Load(AdMode::None, R"({"type":1,"amount":3})");
    controller->UpdateAdState([this](const GameApi::Methods::AdApi::GetStateResponse&) { ++refreshCallbacks; }, true);
    requests.Fail(1);
    EXPECT_EQ(refreshCallbacks, 1) << "the failed refresh's callback is not called";
    EXPECT_EQ(stateUpdates, 2);
    EXPECT_EQ(defaultErrors, 1);
    EXPECT_EQ(Watches(AdId::Revive), 3);
}

TEST_F(AdControllerTest, AvailabilityByKindAndPeriod) {
    Load(AdMode::None, R"({"type":1,"amount":1},{"type":3,"amount":0})");
    EXPECT_TRUE(controller->AdWatchRewardAvailable(AdId::Revive));
    EXPECT_FALSE(controller->AdWatchRewardAvailable(AdId::StoreItemCrate));
    EXPECT_FALSE(controller->AdWatchRewardAvailable(AdId::StoreItemGold)) << "absent from the allotment";
    EXPECT_EQ(requests.Count(), 1u);

    now = kPeriodEnd;
    EXPECT_FALSE(controller->AdWatchRewardAvailable(AdId::StoreItemCrate)) << "the period ends after its last second";
    // Kind 3 has zero watches left in the old period, yet the query answers true once the period
    // is past and sends the refresh itself as a side effect.
    now = kPeriodEnd + 1;
    EXPECT_TRUE(controller->AdWatchRewardAvailable(AdId::StoreItemCrate)) << "a new period is offered at once";
    ASSERT_EQ(requests.Count(), 2u);
    EXPECT_EQ(requests.Address(1), "game/ads/get-state");
    // Written out by hand because Allotment fixes its period around kNow, and the new one must
    // cover the moved clock. It has no tokens member, and the counts still load.
    requests.Reply(1, fmt::format(R"("state":{{"allotment":{{"start_time":{0},"end_time":{1},"rewards":[{{"type":3,"amount":2}}]}}}})",
                                  kPeriodEnd, kPeriodEnd + 86400));
    EXPECT_EQ(Watches(AdId::StoreItemCrate), 2);
    EXPECT_TRUE(controller->AdWatchRewardAvailable(AdId::StoreItemCrate));
    EXPECT_EQ(refreshCallbacks, 1) << "the expiry refresh has no callback";
}

TEST_F(AdControllerTest, WithoutAnAdvertKitAWatchFinishesAsSoonAsTheServerOpensIt) {
    Load(AdMode::None, R"({"type":2,"amount":2})");
    Show(AdId::IdleRewardBoost);
    ASSERT_EQ(requests.Count(), 2u);
    EXPECT_EQ(requests.Address(1), "game/ads/begin-watch");
    EXPECT_EQ(requests.Body(1), R"({"type":2})");
    requests.Reply(1, "\"reward_token\":" + Token(kTokenA, 2));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, AdShowResult::Finished);
    // The token in the reply takes one of the two watches, and the record handed to the callback
    // already shows the lower count along with that token.
    EXPECT_EQ(shown[0].second.adWatchesAvailable, 1);
    ASSERT_TRUE(shown[0].second.adToken);
    EXPECT_EQ(shown[0].second.adToken->id, kTokenA);
    EXPECT_EQ(Watches(AdId::IdleRewardBoost), 1);
    EXPECT_TRUE(AdKit::Get().Shows().empty());
    ASSERT_EQ(AppsFlyerController::EventQueue().size(), 1u);
    EXPECT_EQ(AppsFlyerController::EventQueue()[0].first, "af_ad_viewed");
    EXPECT_FALSE(controller->HasPendingAd());
}

TEST_F(AdControllerTest, ARefusedWatchFailsWithoutAPopup) {
    Load(AdMode::None, R"({"type":1,"amount":2})");
    Show(AdId::Revive);
    requests.Fail(1, GameApi::ResponseCode::InsufficientResources);
    Show(AdId::StoreItemGold);
    requests.Fail(2);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, AdShowResult::Failed);
    EXPECT_EQ(shown[0].second.adWatchesAvailable, 2) << "the kind's own record";
    EXPECT_EQ(shown[1].first, AdShowResult::Failed);
    EXPECT_EQ(shown[1].second.adId, 4);
    EXPECT_EQ(shown[1].second.adWatchesAvailable, 0) << "a zero-watch record for a kind without one";
    EXPECT_EQ(controller->Find(AdId::StoreItemGold), nullptr) << "and it is not kept";
    EXPECT_EQ(defaultErrors, 0);
}

// The record is looked up by the kind in the token, 3, not by the requested kind, 1. Kind 3 has no
// record, so the watch fails and the two watches of Revive stay untouched.
TEST_F(AdControllerTest, ATokenOfAKindWithoutARecordEndsTheWatchAsFailed) {
    Load(AdMode::None, R"({"type":1,"amount":2})");
    Show(AdId::Revive);
    requests.Reply(1, "\"reward_token\":" + Token(kTokenA, 3));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, AdShowResult::Failed);
    EXPECT_EQ(Watches(AdId::Revive), 2);
}

// A skipped advert costs a watch just like a finished one, 3 down to 2, while a failed show sends
// a cancel and reads 3 although that cancel is never answered here.
TEST_F(AdControllerTest, KitOutcomes) {
    struct Case {
        AdShowResult result;
        int watchesAfter;
        bool cancelled;
        bool attributed;
    };
    for (const Case& c : {Case{AdShowResult::Finished, 2, false, true}, Case{AdShowResult::Skipped, 2, false, true},
                          Case{AdShowResult::Failed, 3, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.result));
        shown.clear();
        AppsFlyerController::ResetForTests();
        // Requests pile up over the cases, so indexes count from here: the refresh is first, the
        // begin-watch first + 1 and a cancel first + 2. In the last case first is 4 and the cancel
        // is request 6.
        const std::size_t first = requests.Count();
        const std::size_t showsBefore = AdKit::Get().Shows().size();
        Load(AdMode::Debug, R"({"type":3,"amount":3})");
        AdKit::Get().SetShowResult(c.result);
        Show(AdId::StoreItemCrate);
        requests.Reply(first + 1, "\"reward_token\":" + Token(kTokenB, 3));
        EXPECT_TRUE(shown.empty());
        Frames(2);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].first, c.result);
        ASSERT_EQ(AdKit::Get().Shows().size(), showsBefore + 1);
        EXPECT_EQ(AdKit::Get().Shows().back(), "rewardedVideo");
        EXPECT_EQ(Watches(AdId::StoreItemCrate), c.watchesAfter);
        // The count is tested first, so Address is not asked for an index that was never recorded.
        const bool cancelSent = requests.Count() == first + 3 && requests.Address(first + 2) == "game/ads/cancel-watch";
        EXPECT_EQ(cancelSent, c.cancelled);
        EXPECT_EQ(AppsFlyerController::EventQueue().size(), c.attributed ? 1u : 0u);
    }
}

TEST_F(AdControllerTest, AKitWithNoAdvertReadyFailsTheWatchAfterFiveRealSeconds) {
    Load(AdMode::Live, R"({"type":1,"amount":1})");
    AdKit::Get().SetReady(false);
    Show(AdId::Revive);
    requests.Reply(1, "\"reward_token\":" + Token(kTokenA, 1));
    EXPECT_TRUE(controller->WaitingOnAdServer());
    Engine::Time::SetTimeScale(0.0);  // paused game: the wait runs on real time
    // 290 frames of 1/60 second make about 4.83 seconds, just short of the limit; the 20 that
    // follow bring it to about 5.17.
    Frames(290, 1.0 / 60.0);
    EXPECT_TRUE(shown.empty());
    Frames(20, 1.0 / 60.0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, AdShowResult::Failed);
    EXPECT_FALSE(controller->WaitingOnAdServer());
    EXPECT_TRUE(AdKit::Get().Shows().empty());
    EXPECT_EQ(requests.Count(), 2u) << "the token is left for the next refresh to cancel";
    EXPECT_EQ(Watches(AdId::Revive), 1);
    Engine::Time::SetTimeScale(1.0);
}

}  // namespace
}  // namespace Quor::Ads
