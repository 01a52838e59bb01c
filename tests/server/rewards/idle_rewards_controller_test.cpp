/*
 * Drives IdleRewardsController through accrual, claims and boosts without a server or a real
 * clock. Make wires the controller's services to the fixture: requests land in a recording
 * handler, added and consumed amounts and cancelled tokens go into vectors, and the time is read
 * from a plain member. A test sets a state, starts an action, then has the handler dispatch a
 * success or a failure by hand and checks what changed. The service callbacks point back into the
 * fixture, and a request stays queued until a test answers it.
 */
#include "recording_request_handler.h"

#include "server/api/data_objects/ad_state.h"
#include "server/api/methods/idle_reward_api.h"
#include "server/rewards/idle_rewards_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Quor::GameApi::ResponseCode;
using Quor::GameApi::DataObjects::CurrencyResourceModel;
using Quor::GameApi::DataObjects::ResourceModel;
using Quor::GameApi::Methods::IdleRewardApi;
using Quor::IdleRewards::IdleRewardsController;
using Quor::IdleRewards::ResourceList;
using RewardsTesting::RecordingRequestHandler;

constexpr std::int64_t kNow = 1'735'689'600;  // 2025-01-01T00:00:00Z

// The expectations below are worked out from these figures: a cooldown of 10 minutes (600 s),
// accrual capped at 480 minutes, a boost worth 120 minutes of income, a boost period of 1440
// minutes, and a cost of 20 of rid 3.
IdleRewardsController::Config ShippedConfig() {
    IdleRewardsController::Config config;
    config.idleCooldownMinutes = 10;
    config.idleLimitMinutes = 480;
    config.boostTimeMinutes = 120;
    config.boostPeriodMinutes = 1440;
    config.boostCost = std::make_shared<CurrencyResourceModel>(3, std::int64_t{20});
    return config;
}

// The last claim is an absolute epoch, while the two waits are seconds counted from the moment the
// state is set. Rates are pairs of rid and amount per minute; their order and any duplicates are
// kept, which the test on repeated records relies on.
IdleRewardsController::State StateOf(std::int64_t lastClaim, std::int64_t untilClaim, std::int64_t untilBoost,
                                     std::vector<std::pair<int, std::int64_t>> rates) {
    IdleRewardsController::State state;
    state.lastClaimEpoch = lastClaim;
    state.secondsUntilClaimAvailable = untilClaim;
    state.secondsUntilBoostAvailable = untilBoost;
    for (auto [rid, amount] : rates) state.idleGenerationPerMinute.push_back(std::make_shared<CurrencyResourceModel>(rid, amount));
    return state;
}

class IdleRewardsControllerTest : public ::testing::Test {
protected:
    // Controllers made in one test share the handler, the clock and the result vectors, so a test
    // that makes several and checks those has to clear them in between.
    std::unique_ptr<IdleRewardsController> Make(IdleRewardsController::Config config = ShippedConfig()) {
        Quor::IdleRewards::IdleRewardsServices services;
        services.requestHandler = [this] { return &handler; };
        services.addResources = [this](const ResourceList& list) {
            // The unchecked cast holds because Grant puts nothing but currency records into a
            // reply.
            for (const auto& r : list) added.push_back(static_cast<const CurrencyResourceModel&>(*r).amount);
        };
        services.consumeResource = [this](const ResourceModel& r) {
            consumed.push_back(static_cast<const CurrencyResourceModel&>(r).amount);
        };
        services.cancelAdToken = [this](const auto& token) { cancelled.push_back(token.id); };
        // The member is read at each call, so a test moves the controller's time just by adding to
        // now.
        services.unixNow = [this] { return now; };
        return std::make_unique<IdleRewardsController>(std::move(config), std::move(services));
    }
    // The amounts are fixed whatever the controller worked out itself. In the paid boost test its
    // own figure would be 10 * 120 = 1200 gold, so seeing 600 added shows that the reply's list is
    // what counts.
    static void Grant(IdleRewardApi::CurrencyList& list) {
        list = {std::make_shared<CurrencyResourceModel>(1, std::int64_t{600}),
                std::make_shared<CurrencyResourceModel>(2, std::int64_t{120})};
    }

    std::int64_t now = kNow;
    RecordingRequestHandler handler;
    std::vector<std::int64_t> added;
    std::vector<std::int64_t> consumed;
    std::vector<std::string> cancelled;
};

TEST_F(IdleRewardsControllerTest, AccruesWholeMinutesUpToTheIdleLimit) {
    struct Case {
        const char* name;
        std::int64_t secondsSinceClaim;
        std::int64_t expectedGold;
        std::int64_t expectedSpanSeconds;
    };
    // Amounts use whole minutes while the time span keeps its seconds: 90 s pays one minute, 10
    // gold, yet reports 90. The cap applies to both, so 172800 s becomes 28800 s, or 480 minutes
    // and 4800 gold.
    const Case cases[] = {
        {"90 s is one whole minute", 90, 10, 90},
        {"just under a minute is none", 59, 0, 59},
        {"two days is capped at 480 minutes", 2 * 86'400, 4800, 480 * 60},
        {"exactly the limit", 480 * 60, 4800, 480 * 60},
    };
    for (const Case& c : cases) {
        auto controller = Make();
        controller->SetIdleRewardState(StateOf(kNow - c.secondsSinceClaim, 0, 0, {{1, 10}, {2, 3}}));
        EXPECT_EQ(controller->GoldGained()->amount, c.expectedGold) << c.name;
        // Dividing by the gold rate of 10 gives back the whole minutes, which are then multiplied
        // by the experience rate of 3.
        EXPECT_EQ(controller->XpGained()->amount, c.expectedGold / 10 * 3) << c.name;
        EXPECT_EQ(controller->GeneratedIdleRewardTimeSpan().count(), c.expectedSpanSeconds) << c.name;
    }
}

TEST_F(IdleRewardsControllerTest, RatesTakeTheLastRecordOfGoldAndExperienceAndIgnoreOthers) {
    auto controller = Make();
    // Rid 1 comes twice and the later 7 replaces the 5 instead of adding up to 12; rid 3 affects
    // neither rate.
    controller->SetIdleRewardState(StateOf(kNow, 0, 0, {{1, 5}, {2, 1}, {3, 99}, {1, 7}}));
    EXPECT_EQ(controller->GoldPerMinute(), 7);
    EXPECT_EQ(controller->XpPerMinute(), 1);
    // A boost is worth the rate times boostTimeMinutes, 7 * 120 = 840, although no time has passed
    // since the last claim.
    EXPECT_EQ(controller->GoldGainedBoost()->amount, 7 * 120);
    EXPECT_EQ(controller->XpGainedBoost()->amount, 120);
}

TEST_F(IdleRewardsControllerTest, AccrualRecordsAreTheSameObjectsRefreshedOnEachRead) {
    auto controller = Make();
    controller->SetIdleRewardState(StateOf(kNow, 0, 0, {{1, 10}}));
    const CurrencyResourceModel* first = controller->GoldGained().get();
    EXPECT_EQ(first->amount, 0);
    now += 3 * 60;
    // The second read returns the same record with its amount now 3 * 10 = 30. A caller that needs
    // an earlier figure must copy the amount, not keep the pointer.
    EXPECT_EQ(controller->GoldGained().get(), first);
    EXPECT_EQ(first->amount, 30);
    EXPECT_EQ(first->rid, IdleRewardsController::GoldRid);
}

TEST_F(IdleRewardsControllerTest, AvailabilityComesFromTheClockOnEveryRead) {
    auto controller = Make();
    controller->SetIdleRewardState(StateOf(kNow, 0, 300, {}));
    EXPECT_TRUE(controller->IsClaimAvailable()) << "0 s until the claim: available at once";
    EXPECT_FALSE(controller->IsBoostAvailable());
    EXPECT_EQ(controller->NextBoostTimeSpan().count(), 300);
    // One second past the 300 s wait shows that the remaining time runs on to 300 - 301 = -1
    // instead of stopping at zero.
    now += 301;
    EXPECT_TRUE(controller->IsBoostAvailable());
    EXPECT_EQ(controller->NextBoostTimeSpan().count(), -1) << "negative once available";
}

TEST_F(IdleRewardsControllerTest, ClaimAddsTheGrantAndRestartsTheCooldown) {
    auto controller = Make();
    controller->SetIdleRewardState(StateOf(kNow - 3600, 0, 0, {{1, 10}}));
    ResourceList received;
    controller->Claim([&](const ResourceList& granted) { received = granted; });
    ASSERT_EQ(handler.queued.size(), 1u);
    EXPECT_EQ(handler.Address(0), "game/idle-rewards/claim");
    // The reply is dispatched within this call, so the callback and the services have already run
    // when the checks below are made.
    handler.Succeed<IdleRewardApi::ClaimResponse>(0, [](auto& reply) { Grant(reply.resources); });

    EXPECT_EQ(added, (std::vector<std::int64_t>{600, 120}));
    EXPECT_TRUE(consumed.empty());
    ASSERT_EQ(received.size(), 2u);
    // The clock has not moved since the claim, so the full cooldown of 10 * 60 seconds remains.
    EXPECT_EQ(controller->GetSecondsUntilClaimAvailable(), 600);
    EXPECT_EQ(controller->GoldGained()->amount, 0) << "the accrual starts again from now";
}

TEST_F(IdleRewardsControllerTest, PaidBoostConsumesItsCostAndLeavesTheClaimAlone) {
    auto controller = Make();
    // The claim is still 120 s away while the boost is ready, so an unchanged 120 afterwards shows
    // that the boost leaves the claim's cooldown alone.
    controller->SetIdleRewardState(StateOf(kNow - 3600, 120, 0, {{1, 10}}));
    controller->Boost();
    handler.Succeed<IdleRewardApi::BoostResponse>(0, [](auto& reply) { Grant(reply.resources); });

    EXPECT_EQ(handler.Address(0), "game/idle-rewards/boost");
    EXPECT_EQ(consumed, (std::vector<std::int64_t>{20}));
    EXPECT_EQ(added, (std::vector<std::int64_t>{600, 120}));
    EXPECT_EQ(controller->GetSecondsUntilBoostAvailable(), 1440 * 60);
    EXPECT_EQ(controller->GetSecondsUntilClaimAvailable(), 120);
    EXPECT_EQ(controller->GoldGained()->amount, 600) << "a boost does not reset the accrual";
}

TEST_F(IdleRewardsControllerTest, AdvertBoostPaysNothingAndSendsTheTokenAsAnIdentifier) {
    auto controller = Make();
    controller->SetIdleRewardState(StateOf(kNow, 0, 0, {{1, 10}}));
    Quor::GameApi::DataObjects::Ads::AdRewardToken token;
    // The upper-case text is sent in lower case, which shows that the token is read as an
    // identifier and written out again, not passed through as it stands.
    token.id = "0F8FAD5B-D9CB-469F-A165-70867728950E";
    controller->AdBoost(token);
    ASSERT_EQ(handler.queued.size(), 1u);
    EXPECT_EQ(handler.Address(0), "game/idle-rewards/ad-boost");
    EXPECT_EQ(Quor::GameApi::Parameters::ParameterWriter::Write(handler.queued[0]->GetRequest().GetParameters()),
              R"({"token":"0f8fad5b-d9cb-469f-a165-70867728950e"})");
    handler.Succeed<IdleRewardApi::AdBoostResponse>(0, [](auto& reply) { Grant(reply.resources); });
    EXPECT_TRUE(consumed.empty());
    EXPECT_EQ(added.size(), 2u);
    // A token that was redeemed is not cancelled; cancelAdToken is kept for boosts that fail.
    EXPECT_TRUE(cancelled.empty());
}

TEST_F(IdleRewardsControllerTest, FailuresChangeNothingCallTheFailureThenTheDefaultPopup) {
    struct Case {
        const char* name;
        bool advert;
    };
    for (const Case c : {Case{"claim", false}, Case{"advert boost", true}}) {
        // The queue and vectors outlive a round, and Fail(0) must reach the request queued in this
        // one.
        handler.queued.clear();
        added.clear();
        cancelled.clear();
        auto controller = Make();
        controller->SetIdleRewardState(StateOf(kNow - 600, 0, 0, {{1, 10}}));
        std::vector<std::string> order;
        // This replaces the handler's counting default and refers to this round's order vector, so
        // it has to be set afresh before each Fail.
        handler.defaultErrorHandler = [&](const Quor::GameApi::Request&, const Quor::GameApi::Response&) {
            order.push_back("default popup");
            return Quor::GameApi::ErrorHandlerResult::Handled;
        };
        auto failed = [&] { order.push_back("failed"); };
        if (c.advert) {
            Quor::GameApi::DataObjects::Ads::AdRewardToken token;
            token.id = "0f8fad5b-d9cb-469f-a165-70867728950e";
            controller->AdBoost(token, {}, failed);
        } else {
            controller->Claim({}, failed);
        }
        handler.Fail(0, ResponseCode::InsufficientTimePassed);
        EXPECT_EQ(order, (std::vector<std::string>{"failed", "default popup"})) << c.name;
        EXPECT_TRUE(added.empty()) << c.name;
        // The last claim time is untouched, so 600 s at 10 a minute still shows 100.
        EXPECT_EQ(controller->GoldGained()->amount, 100) << c.name;
        EXPECT_EQ(cancelled.size(), c.advert ? 1u : 0u) << c.name;
    }
}

TEST_F(IdleRewardsControllerTest, AnUnreadableAdvertTokenFailsWithoutARequest) {
    auto controller = Make();
    bool failed = false;
    Quor::GameApi::DataObjects::Ads::AdRewardToken token;
    token.id = "not-an-id";
    controller->AdBoost(token, {}, [&] { failed = true; });
    EXPECT_TRUE(handler.queued.empty());
    // No reply is involved here: the failure callback runs before AdBoost returns, and the token
    // is still cancelled under its original text.
    EXPECT_TRUE(failed);
    EXPECT_EQ(cancelled, (std::vector<std::string>{"not-an-id"}));
}

TEST_F(IdleRewardsControllerTest, AReplyAfterTheControllerIsGoneTouchesNothing) {
    auto controller = Make();
    bool succeeded = false;
    controller->Claim([&](const ResourceList&) { succeeded = true; });
    // The handler shares ownership of the queued request, so the request outlives the controller
    // and its reply is still dispatched. Neither the caller's callback nor addResources may run at
    // that point.
    controller.reset();
    handler.Succeed<IdleRewardApi::ClaimResponse>(0, [](auto& reply) { Grant(reply.resources); });
    EXPECT_FALSE(succeeded);
    EXPECT_TRUE(added.empty());
}

}  // namespace
