// The idle, daily and inbox requests against the local game server: what
// the server grants and refuses matches what the client keeps locally.

#include "e2e/server/e2e_fixture.h"

#include "devserver/dev_server.h"
#include "devserver/storage/inbox_store.h"
#include "server/api/methods/ad_api.h"
#include "server/api/methods/daily_reward_api.h"
#include "server/api/methods/idle_reward_api.h"
#include "server/api/methods/inbox_api.h"
#include "server/data/game_data.h"
#include "server/rewards/daily_reward_claim.h"
#include "server/rewards/idle_rewards_controller.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

using Quor::GameApi::ResponseCode;
using Quor::GameApi::DataObjects::CurrencyResourceModel;
using Quor::GameApi::DataObjects::GearResourceModel;
using Quor::GameApi::Methods::AdApi;
using Quor::GameApi::Methods::AuthApi;
using Quor::GameApi::Methods::DailyRewardApi;
using Quor::GameApi::Methods::IdleRewardApi;
using Quor::GameApi::Methods::InboxApi;
using Quor::IdleRewards::IdleRewardsController;
using Quor::IdleRewards::ResourceList;

// Adds up every currency record with this rid, so an amount split over several records still
// counts in full. Gear and other kinds fail the cast and are skipped, and a list without the rid
// gives 0.
std::int64_t AmountOf(const ResourceList& resources, int rid) {
    std::int64_t total = 0;
    for (const auto& r : resources)
        if (auto currency = std::dynamic_pointer_cast<CurrencyResourceModel>(r); currency && currency->rid == rid)
            total += currency->amount;
    return total;
}

class RewardsServerTest : public QuorTest::E2e::ServerE2eTest {
protected:
    void SetUp() override {
        // The base set-up comes first because registering and downloading both need its running
        // server and client.
        ServerE2eTest::SetUp();
        userId = Register().userId;
        catalogue = DownloadCatalogue();
        // IdleController dereferences the catalogue unchecked. A fatal failure in SetUp keeps the
        // test body from running, so no test gets that far without one.
        ASSERT_TRUE(catalogue);
    }

    // Moves the server clock on with a heartbeat at least every 800 s, so the
    // session outlives the wait as the game's 60 s heartbeat keeps it.
    void AdvanceKeepingSession(std::int64_t seconds) {
        // The last step takes whatever is left: 5430 s becomes six steps of 800 and one of 630,
        // each followed by a heartbeat.
        while (seconds > 0) {
            const std::int64_t step = std::min<std::int64_t>(seconds, 800);
            Advance(step);
            seconds -= step;
            // A failed assertion leaves only this helper. The calling test carries on with the
            // clock short of the time it asked for.
            ASSERT_EQ(Call(AuthApi::Heartbeat()).Code(), ResponseCode::Success);
        }
    }

    // Asks the server for the balance on each call, so it shows what was really granted or charged
    // and not what the client counted. A failed request gives -1, which can't be mistaken for the
    // 0 of an account that lacks the currency.
    std::int64_t Currency(int rid) {
        auto outcome = Call(AuthApi::GetUserData());
        EXPECT_TRUE(outcome.reply);
        if (!outcome.reply) return -1;
        for (const auto& c : outcome.reply->userData.Currencies())
            if (c && c->rid == rid) return c->amount;
        return 0;
    }

    // A controller on this test's queue and clock, holding the server's state.
    std::unique_ptr<IdleRewardsController> IdleController() {
        // addResources stays unset here, so tests read a grant from the success callback and the
        // resulting balance from the server.
        Quor::IdleRewards::IdleRewardsServices services;
        services.requestHandler = [this] { return client.get(); };
        services.consumeResource = [this](const Quor::GameApi::DataObjects::ResourceModel& r) {
            consumed[r.rid] += static_cast<const CurrencyResourceModel&>(r).amount;
        };
        services.cancelAdToken = [this](const auto& token) { cancelledTokens.push_back(token.id); };
        services.unixNow = [this] { return now.load(); };
        // The settings come from the downloaded catalogue, so cooldowns, limits and costs are the
        // served ones and not figures written into the test.
        auto controller = std::make_unique<IdleRewardsController>(*catalogue, std::move(services));
        auto state = Call(IdleRewardApi::GetState());
        EXPECT_TRUE(state.reply);
        if (state.reply) controller->SetIdleRewardState(state.reply->state);
        return controller;
    }

    // Runs one controller request to its end.
    template <class Start>
    std::optional<ResourceList> Run(Start start) {
        bool done = false;
        // Stays empty when the request is refused. A grant sets it even if the list has no
        // entries, so callers test the optional itself and not its size.
        std::optional<ResourceList> granted;
        start([&](const ResourceList& list) { granted = list; done = true; }, [&] { done = true; });
        // Both callbacks write to locals of this function, so it has to wait here until one of
        // them has run.
        PumpUntil([&] { return done; });
        EXPECT_TRUE(done);
        return granted;
    }

    std::int64_t userId = 0;
    std::shared_ptr<Quor::GameApi::DataObjects::GameData> catalogue;
    std::map<int, std::int64_t> consumed;
    std::vector<std::string> cancelledTokens;
};

TEST_F(RewardsServerTest, IdleClaimGrantsWhatTheClientShowsAfterTheCooldown) {
    auto controller = IdleController();
    EXPECT_FALSE(controller->IsClaimAvailable()) << "a new account's cooldown starts at registration";
    // The lambda refers to the variable, not to the controller it holds now, so it goes on working
    // after controller is replaced further down.
    auto claim = [&](auto ok, auto failed) { controller->Claim(ok, failed); };
    EXPECT_FALSE(Run(claim)) << "refused before the cooldown";

    // The extra 30 s put the clock in the middle of a minute, so a few seconds between the
    // client's reading and the server's don't change the count of 90 whole minutes.
    AdvanceKeepingSession(90 * 60 + 30);
    // A fresh controller takes over the state as the server reports it after the wait.
    controller = IdleController();
    ASSERT_TRUE(controller->IsClaimAvailable());
    // The amounts are copied before the claim because the controller refreshes its records in
    // place, and a successful claim restarts the accrual.
    const std::int64_t shownGold = controller->GoldGained()->amount;
    const std::int64_t shownXp = controller->XpGained()->amount;
    const std::int64_t goldBefore = Currency(1);
    const auto granted = Run(claim);
    ASSERT_TRUE(granted);
    EXPECT_EQ(AmountOf(*granted, 1), shownGold);
    EXPECT_EQ(AmountOf(*granted, 2), shownXp);
    // The starting rate is 5 gold a minute, so 90 minutes give 450; the 30 s left over pay
    // nothing.
    EXPECT_EQ(shownGold, 5 * 90);
    EXPECT_EQ(Currency(1), goldBefore + shownGold);
    EXPECT_FALSE(controller->IsClaimAvailable());
    EXPECT_FALSE(Run(claim)) << "a second claim within the cooldown";
}

TEST_F(RewardsServerTest, PaidBoostChargesTheSameCostTheClientConsumes) {
    auto controller = IdleController();
    // Unlike the claim, a boost is open to a new account straight away.
    ASSERT_TRUE(controller->IsBoostAvailable());
    const std::int64_t gems = Currency(3);
    const std::int64_t shownGold = controller->GoldGainedBoost()->amount;
    auto boost = [&](auto ok, auto failed) { controller->Boost(ok, failed); };
    const auto granted = Run(boost);
    ASSERT_TRUE(granted);
    EXPECT_EQ(AmountOf(*granted, 1), shownGold);
    // Two separate tallies must agree: consumed holds what the controller took off locally,
    // Currency what the server charged.
    EXPECT_EQ(consumed[3], 20);
    EXPECT_EQ(Currency(3), gems - 20);
    EXPECT_FALSE(controller->IsBoostAvailable());
    EXPECT_FALSE(Run(boost)) << "a second boost within the boost period";
    // The refused second boost must not be charged, so the balance is still down by a single cost.
    EXPECT_EQ(Currency(3), gems - 20);
}

TEST_F(RewardsServerTest, AdvertBoostRedeemsItsTokenOnce) {
    // The server issues the token when the watch begins, and for one reward type, so this has to
    // come before the boost that redeems it.
    auto watch = Call(AdApi::BeginWatch(Quor::GameApi::DataObjects::Ads::AdRewardType::IdleRewardBoost));
    ASSERT_TRUE(watch.reply);
    const auto token = watch.reply->rewardToken;
    auto controller = IdleController();
    const std::int64_t gems = Currency(3);
    auto adBoost = [&](auto ok, auto failed) { controller->AdBoost(token, ok, failed); };
    ASSERT_TRUE(Run(adBoost));
    EXPECT_EQ(Currency(3), gems) << "nothing is charged";
    EXPECT_TRUE(consumed.empty());

    // A day's wait sets this attempt apart from a boost repeated straight away. It uses the same
    // token and is refused, and that failure is what cancels the token; the successful first run
    // left cancelledTokens empty.
    AdvanceKeepingSession(24 * 3600);
    EXPECT_FALSE(Run(adBoost)) << "the token was redeemed";
    EXPECT_EQ(cancelledTokens, (std::vector<std::string>{token.id}));
}

TEST_F(RewardsServerTest, DailyClaimGrantsTodayOnceAndTheNextDayMovesOn) {
    auto state = Call(DailyRewardApi::GetState());
    ASSERT_TRUE(state.reply);
    ASSERT_EQ(state.reply->state.day, 1);
    const std::int64_t goldBefore = Currency(1);

    Quor::DailyRewards::DailyRewardClaimServices services;
    services.requestHandler = [this] { return client.get(); };
    bool refreshed = false;
    // The flag and the grant are captured by reference, so both must live until the reply has been
    // pumped through. The same services are used again for the second attempt below.
    services.refreshState = [&] { refreshed = true; };
    std::optional<ResourceList> granted;
    // True means only that a request was sent. The grant arrives with the reply, which is why the
    // test pumps before it looks at any result.
    ASSERT_TRUE(Quor::DailyRewards::DailyRewardClaim::TryClaimReward(
        state.reply->state, services, [&](const ResourceList& list) { granted = list; }));
    PumpUntil([&] { return granted.has_value(); });
    ASSERT_TRUE(granted);
    EXPECT_TRUE(refreshed);
    EXPECT_EQ(AmountOf(*granted, 1), 200);
    EXPECT_EQ(Currency(1), goldBefore + 200);

    auto after = Call(DailyRewardApi::GetState());
    ASSERT_TRUE(after.reply);
    EXPECT_EQ(after.reply->state.lastClaim, 1);
    ASSERT_EQ(after.reply->state.claimedRewards.size(), 1u);
    // The client decides this from the state alone: lastClaim has caught up with day, so it
    // returns false without a request.
    EXPECT_FALSE(Quor::DailyRewards::DailyRewardClaim::TryClaimReward(after.reply->state, services))
        << "nothing is sent once today is claimed";
    // Calling the API directly goes round the client's own check, so it is the server that has to
    // refuse here.
    EXPECT_EQ(Call(DailyRewardApi::Claim()).Code(), ResponseCode::InsufficientTimePassed) << "a double tap";

    AdvanceKeepingSession(24 * 3600);
    auto nextDay = Call(DailyRewardApi::GetState());
    ASSERT_TRUE(nextDay.reply);
    EXPECT_EQ(nextDay.reply->state.day, 2);
    EXPECT_EQ(Call(DailyRewardApi::Claim()).Code(), ResponseCode::Success);
}

class InboxServerTest : public RewardsServerTest {
protected:
    // Posts straight to the server's store, not through a client request. An owner of 0 stands for
    // this test's account, expiresIn counts seconds from the server's present time, and null
    // resources make a message without rewards. Other text must be valid JSON, because parse
    // throws on anything else.
    std::int64_t Post(const char* resources, std::int64_t expiresIn = 3600, std::int64_t owner = 0) {
        Quor::DevServer::NewMessage message;
        message.title = "Welcome";
        message.body = "A gift";
        message.published = now;
        message.expires = now + expiresIn;
        // The message takes only a pointer to the list, so the list needs a named variable that
        // lives until PostMessage returns.
        const nlohmann::json list = resources ? nlohmann::json::parse(resources) : nlohmann::json();
        message.resources = resources ? &list : nullptr;
        return server->PostMessage(owner ? owner : userId, message);
    }
    // An empty result means that the message is not listed, which is how the tests recognise a
    // deleted one. A failed listing gives the same result but also records a test failure.
    std::optional<Quor::GameApi::DataObjects::Messages::MessageInteraction> StateOf(std::int64_t id) {
        auto listed = Call(InboxApi::GetMessages());
        EXPECT_TRUE(listed.reply);
        if (listed.reply)
            for (const auto& m : listed.reply->messages)
                if (m.id == id) return m.interactionState;
        return std::nullopt;
    }
};

TEST_F(InboxServerTest, ReadClaimAndDeleteFollowTheMessageState) {
    using Quor::GameApi::DataObjects::Messages::MessageInteraction;
    // One message carries both kinds of reward, a currency amount and a piece of gear, so a single
    // claim covers both.
    const std::int64_t gift = Post(R"([{"rid":3,"amount":5},{"rid":4,"tier":1,"level":1}])");
    EXPECT_EQ(StateOf(gift), MessageInteraction::Unread);
    EXPECT_EQ(Call(InboxApi::ReadMessage(gift)).Code(), ResponseCode::Success);
    EXPECT_EQ(StateOf(gift), MessageInteraction::Read);
    EXPECT_EQ(Call(InboxApi::DeleteMessage(gift)).Code(), ResponseCode::StateError) << "rewards still unclaimed";

    const std::int64_t gems = Currency(3);
    auto claim = Call(InboxApi::ClaimMessage(gift));
    ASSERT_TRUE(claim.reply);
    ASSERT_EQ(claim.reply->resources.size(), 2u);
    // The reply keeps the order of the posted list, so the gear is at index 1. The cast gives null
    // for any other kind, which the next line catches.
    auto weapon = std::dynamic_pointer_cast<GearResourceModel>(claim.reply->resources[1]);
    ASSERT_TRUE(weapon);
    EXPECT_GT(weapon->uid, 0) << "granted gear gets a fresh uid";
    EXPECT_EQ(Currency(3), gems + 5);
    EXPECT_EQ(StateOf(gift), MessageInteraction::Claimed);
    EXPECT_EQ(Call(InboxApi::ClaimMessage(gift)).Code(), ResponseCode::StateError) << "a double tap";
    // The refused second claim adds nothing, so the balance is still up by one grant of 5.
    EXPECT_EQ(Currency(3), gems + 5);

    EXPECT_EQ(Call(InboxApi::DeleteMessage(gift)).Code(), ResponseCode::Success);
    EXPECT_FALSE(StateOf(gift));
    // A deleted message gets the same code as one that belongs to another account or never
    // existed.
    EXPECT_EQ(Call(InboxApi::ReadMessage(gift)).Code(), ResponseCode::ResourceNotOwned) << "deleted";
}

TEST_F(InboxServerTest, RefusalsForForeignExpiredAndEmptyMessages) {
    const std::int64_t plain = Post(nullptr);
    // Expires after 60 s, while the other messages here keep the default hour or ask for it, so
    // the clock can later be moved past this one alone.
    const std::int64_t expiring = Post(R"([{"rid":3,"amount":5}])", 60);
    // Another account's message.
    auto otherClient = MakeClient(server->BaseUrl());
    // Registering through a second client leaves the fixture's client signed in as the test's own
    // account, which the calls below depend on.
    auto other = Call(*otherClient, AuthApi::Register(QuorTest::E2e::kPlatformId, QuorTest::E2e::kClientVersion));
    ASSERT_TRUE(other.reply);
    const std::int64_t foreign = Post(R"([{"rid":3,"amount":5}])", 3600, other.reply->userId);

    EXPECT_EQ(Call(InboxApi::ClaimMessage(plain)).Code(), ResponseCode::StateError) << "no rewards";
    EXPECT_EQ(Call(InboxApi::DeleteMessage(plain)).Code(), ResponseCode::Success) << "nothing to lose";
    EXPECT_EQ(Call(InboxApi::ClaimMessage(foreign)).Code(), ResponseCode::ResourceNotOwned);
    EXPECT_EQ(Call(InboxApi::ReadMessage(foreign)).Code(), ResponseCode::ResourceNotOwned);
    EXPECT_EQ(Call(InboxApi::DeleteMessage(foreign)).Code(), ResponseCode::ResourceNotOwned);
    EXPECT_EQ(Call(InboxApi::ClaimMessage(987654)).Code(), ResponseCode::ResourceNotOwned) << "unknown id";
    // 120 s is past the 60 s expiry but well under the 800 s step between heartbeats, so a plain
    // Advance is enough to keep the session.
    Advance(120);
    EXPECT_EQ(Call(InboxApi::ClaimMessage(expiring)).Code(), ResponseCode::Expired);
}

}  // namespace
