// The player state the game controller keeps, against the local game server.

#include "player_state_fixture.h"

#include "devserver/storage/inbox_store.h"
#include "server/api/methods/auth_api.h"
#include "server/rewards/idle_rewards_controller.h"
#include "services/attribution/apps_flyer_controller.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Quor::GameController;
using Quor::GameApi::DataObjects::CurrencyResourceModel;
using Quor::GameApi::DataObjects::Messages::MessageInteraction;
using PlayerStateTesting::PlayerStateFixture;

// Each test posts messages straight into the in-process server, has the controller fetch them,
// then compares the controller's list with the number of update events raised.
class InboxStateTest : public PlayerStateFixture {
protected:
    void SetUp() override {
        PlayerStateFixture::SetUp();
        // Subscribed after the base set-up, so the count starts once the player is registered.
        updated = GameController::InboxUpdated.Subscribe([this] { ++updates; });
    }
    // The event is static and so outlives the fixture, and its callback captures this. The
    // subscription is dropped first so that nothing raised during the base tear-down reaches the
    // counter.
    void TearDown() override {
        updated.Reset();
        PlayerStateFixture::TearDown();
    }
    // Puts a message on the server, valid for an hour of server time, and returns its id. The
    // controller knows nothing of it until the next Fetch.
    std::int64_t Post(const char* title) {
        Quor::DevServer::NewMessage message;
        message.title = title;
        message.published = serverNow;
        message.expires = serverNow + 3600;
        return server->PostMessage(userId, message);
    }
    void Fetch() {
        bool done = false;
        controller->FetchInboxData([&] { done = true; });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
    }
    // An id that is not in the list gives a value-initialised state instead of a failure, so a
    // test for absence has to look at Mail() itself.
    MessageInteraction StateOf(std::int64_t id) const {
        for (const auto& m : controller->Mail())
            if (m.id == id) return m.interactionState;
        return MessageInteraction{};
    }

    Engine::Subscription updated;
    int updates = 0;
};

TEST_F(InboxStateTest, FetchReplacesTheListInServerOrderAndLocalMarks) {
    const std::int64_t first = Post("first");
    const std::int64_t second = Post("second");
    Fetch();
    ASSERT_EQ(controller->Mail().size(), 2u);
    EXPECT_EQ(controller->Mail()[0].id, first);
    EXPECT_EQ(controller->Mail()[1].title, "second");
    EXPECT_EQ(updates, 1);

    // From here the count covers the two local changes alone, one event each.
    updates = 0;
    controller->SetLocalMailAsClaimed(second);
    controller->ChangeMailState(first, MessageInteraction::Archived);
    EXPECT_EQ(StateOf(second), MessageInteraction::Claimed);
    EXPECT_EQ(StateOf(first), MessageInteraction::Archived) << "changed at once";
    EXPECT_EQ(updates, 2);
    // Gives any request the two changes might have queued time to reach the server. Without this
    // wait, the fetch below could not show that nothing was sent.
    Settle();
    Fetch();
    EXPECT_EQ(StateOf(first), MessageInteraction::Unread) << "no request was sent; the server's state wins";
    EXPECT_EQ(StateOf(second), MessageInteraction::Unread);
}

TEST_F(InboxStateTest, ReadingTellsTheScreensAtOnceAndTheReplyMarksTheMessageRead) {
    const std::int64_t id = Post("news");
    Fetch();
    updates = 0;
    controller->ReadMailMessage(id);
    EXPECT_EQ(updates, 1) << "raised before any reply";
    // The event comes before the state changes, so a listener that looks at the message during it
    // still sees it unread.
    EXPECT_EQ(StateOf(id), MessageInteraction::Unread);
    Settle();
    EXPECT_EQ(StateOf(id), MessageInteraction::Read);
    EXPECT_EQ(updates, 1) << "the reply raises nothing more";
}

TEST_F(InboxStateTest, AFailedReadLeavesTheMessageUnreadAndShowsTheNetworkError) {
    const std::int64_t id = Post("news");
    Fetch();
    FailPath("game/inbox/read");
    updates = 0;
    controller->ReadMailMessage(id);
    Settle();
    // This one event is raised by the call itself; the failed reply adds none.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(StateOf(id), MessageInteraction::Unread);
    EXPECT_TRUE(controller->IsShowingNetworkError());
}

TEST_F(InboxStateTest, DeletingRemovesTheMessageOnlyWhenTheServerAgrees) {
    const std::int64_t id = Post("old");
    Fetch();
    // An id this test never posted.
    controller->DeleteMailMessage(987654);
    Settle();
    EXPECT_EQ(controller->Mail().size(), 1u) << "an unknown id removes nothing";
    controller->DeleteMailMessage(id);
    Settle();
    EXPECT_TRUE(controller->Mail().empty());
    // The list was already empty locally. A fetch replaces it with the server's, so staying empty
    // shows that the server has dropped the message too.
    Fetch();
    EXPECT_TRUE(controller->Mail().empty());
}

// Feeds the legal gate hand-made acceptance records. Every data-use event is kept in order, so
// comparing the whole list checks both the values and how many were raised.
class LegalStateTest : public PlayerStateFixture {
protected:
    void SetUp() override {
        PlayerStateFixture::SetUp();
        subscription = GameController::DataUseOptInStatusChanged.Subscribe([this](bool v) { heard.push_back(v); });
    }
    void TearDown() override {
        subscription.Reset();
        PlayerStateFixture::TearDown();
    }
    // Asks the server for the stored legal data with a separate request, so a test can tell what
    // was saved from what the controller holds. Without a reply it records a failure and returns
    // default data; EXPECT is used because ASSERT cannot return from a function that has a result.
    Quor::GameApi::DataObjects::LegalData ServerLegal() {
        std::optional<Quor::GameApi::DataObjects::LegalData> legal;
        Quor::GameApi::Methods::AuthApi::GetUserData()
            .SetCallback([&](const auto& reply) { legal = reply.userData.Legal; })
            .Send(*controller->RequestHandler());
        EXPECT_TRUE(PumpUntil([&] { return legal.has_value(); }));
        return legal.value_or(Quor::GameApi::DataObjects::LegalData{});
    }
    // The first flag ends up as DataUseOptIn and the second as PersonalizedOfferOptIn. Both are
    // plain bools, so swapping them still compiles.
    static Quor::GameApi::DataObjects::LegalData Accepted(int tos, int pp, int eula, bool sharing, bool personal) {
        Quor::GameApi::DataObjects::LegalData legal;
        legal.tosVersionAccepted = tos;
        legal.ppVersionAccepted = pp;
        legal.eulaVersionAccepted = eula;
        legal.allowThirdPartySharing = sharing;
        legal.allowPersonalization = personal;
        return legal;
    }

    Engine::Subscription subscription;
    std::vector<bool> heard;
};

TEST_F(LegalStateTest, ACurrentAcceptancePassesTheGateWithTheRecordedConsents) {
    // No frames run before the checks: a current acceptance is settled inside this call.
    controller->ApplyLegalGate(Accepted(1, 1, 1, true, false));
    EXPECT_TRUE(controller->TermsOfServiceAccepted());
    EXPECT_TRUE(controller->DataUseOptIn());
    EXPECT_FALSE(controller->PersonalizedOfferOptIn());
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    EXPECT_TRUE(Quor::AppsFlyerController::AllowSendEvents());
}

TEST_F(LegalStateTest, WithoutDataUseConsentTheAttributionStopsAndListenersHearFalse) {
    // Versions above the 1 used in the previous test pass as well, so the gate does not ask for an
    // exact match. Personalisation is on here to show that it does not stand in for data-use
    // consent.
    controller->ApplyLegalGate(Accepted(3, 3, 3, false, true));
    EXPECT_TRUE(controller->TermsOfServiceAccepted());
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    EXPECT_FALSE(Quor::AppsFlyerController::AllowSendEvents());
    EXPECT_TRUE(Quor::AppsFlyerController::EventQueue().empty());
}

TEST_F(LegalStateTest, AnOutdatedAcceptanceHoldsTheGateUntilTheServerHasTheUpdate) {
    // A single outdated version, the second, is enough to hold the gate although the other two are
    // current.
    controller->ApplyLegalGate(Accepted(1, 0, 1, true, true));
    EXPECT_FALSE(controller->TermsOfServiceAccepted());
    Settle();
    EXPECT_FALSE(controller->TermsOfServiceAccepted()) << "no prompt answered: the gate stays shut";
    EXPECT_TRUE(heard.empty());

    // The answer differs from the record above, which had both consents on, so the checks below
    // can tell the new choice from the old one.
    controller->AcceptTermsOfService(false, true);
    EXPECT_FALSE(controller->TermsOfServiceAccepted()) << "consents are kept only once the server confirms";
    ASSERT_TRUE(PumpUntil([&] { return controller->TermsOfServiceAccepted(); }));
    EXPECT_FALSE(controller->DataUseOptIn());
    EXPECT_TRUE(controller->PersonalizedOfferOptIn());
    const auto stored = ServerLegal();
    EXPECT_EQ(stored.tosVersionAccepted, 1);
    EXPECT_EQ(stored.ppVersionAccepted, 1);
    EXPECT_EQ(stored.eulaVersionAccepted, 1);
    EXPECT_FALSE(stored.allowThirdPartySharing);
    EXPECT_TRUE(stored.allowPersonalization);
}

TEST_F(LegalStateTest, HeadlessRunsAcceptAtThePromptWithBothConsentsOff) {
    // Set before the gate is applied, since that call is what brings up the prompt. The record has
    // both consents on, yet both end up off, so the old choices are not carried over.
    controller->SetAcceptTermsHeadless(true);
    controller->ApplyLegalGate(Accepted(0, 0, 0, true, true));
    ASSERT_TRUE(PumpUntil([&] { return controller->TermsOfServiceAccepted(); }));
    EXPECT_FALSE(controller->DataUseOptIn());
    EXPECT_FALSE(controller->PersonalizedOfferOptIn());
}

TEST_F(LegalStateTest, AFailedUpdateKeepsTheGateShutAndShowsTheNetworkError) {
    FailPath("game/auth/update-legal");
    controller->ApplyLegalGate(Accepted(0, 0, 0, false, false));
    // Both consents are given as true, so DataUseOptIn staying false below shows that the refused
    // update was not kept.
    controller->AcceptTermsOfService(true, true);
    Settle();
    EXPECT_FALSE(controller->TermsOfServiceAccepted());
    EXPECT_FALSE(controller->DataUseOptIn());
    EXPECT_TRUE(controller->IsShowingNetworkError());
}

using StoreStateTest = PlayerStateFixture;

TEST_F(StoreStateTest, TheStoreStepKeepsTheOffersAndGivesEveryCrateOfferItsChances) {
    EXPECT_FALSE(controller->StoreItemOffers());
    // Empty until the callback runs, which keeps a missing reply apart from a reply with no items.
    std::optional<std::size_t> iapCount;
    controller->FetchStoreData([&](const auto& iapItems) { iapCount = iapItems.size(); });
    ASSERT_TRUE(PumpUntil([&] { return iapCount.has_value(); }));
    ASSERT_TRUE(controller->StoreItemOffers());
    ASSERT_TRUE(controller->AdStoreItems());
    EXPECT_GT(*iapCount, 0u);

    int crates = 0;
    for (const auto& catalog : gameData->StoreCatalogs)
        for (const auto& item : catalog.storeItems) {
            // Only active items in active catalogues that roll on a drop table are expected to
            // have chances.
            if (item.contents.dropTableRolls.empty() || !catalog.isActive || !item.isActive) continue;
            ++crates;
            const auto found = controller->DropTableChances().find(item.id);
            ASSERT_NE(found, controller->DropTableChances().end()) << "crate " << item.id;
            const float sum = std::accumulate(found->second.begin(), found->second.end(), 0.0f,
                                              [](float total, const auto& pair) { return total + pair.second; });
            // The chances are floats added one by one, so the sum may miss 1 by a rounding error.
            EXPECT_NEAR(sum, 1.0f, 1e-5f);
        }
    // Without a single crate the loop would check nothing and still pass.
    EXPECT_GT(crates, 0);
}

TEST_F(StoreStateTest, ChancesFollowTheWeightsInEntryOrderOnlyForOfferedItems) {
    using namespace Quor::GameApi::DataObjects;
    DropTables::DropTable table;
    table.id = 9;
    // The weights add up to 4, so the expected chances are 1/4, 1/4 and 2/4, in this order.
    for (int weight : {1, 1, 2}) table.entries.push_back({weight, std::make_shared<CurrencyResourceModel>(1, weight)});
    Stores::StoreCatalog catalog;
    for (int id : {70, 71}) {
        Stores::StoreItem item;
        item.id = id;
        item.contents.dropTableRolls.push_back({9, 1});
        catalog.storeItems.push_back(item);
    }
    // The offers must be in place before the chances are built, because items are matched against
    // them.
    std::optional<std::size_t> done;
    controller->FetchStoreData([&](const auto& iap) { done = iap.size(); });
    ASSERT_TRUE(PumpUntil([&] { return done.has_value(); }));
    // Item 70 is not offered; an offer of 71 is made up from the server's first one.
    controller->BuildDropTableData({catalog}, {table});
    EXPECT_TRUE(controller->DropTableChances().empty()) << "neither item is among the player's offers";

    Stores::StoreCatalog offered = catalog;
    // Gives the second item the id of a real offer. Item 70 still matches none, so exactly one
    // entry is expected.
    offered.storeItems[1].id = controller->StoreItemOffers()->front().id;
    controller->BuildDropTableData({offered}, {table});
    ASSERT_EQ(controller->DropTableChances().size(), 1u);
    const auto& chances = controller->DropTableChances().begin()->second;
    ASSERT_EQ(chances.size(), 3u);
    EXPECT_FLOAT_EQ(chances[0].second, 0.25f);
    EXPECT_FLOAT_EQ(chances[1].second, 0.25f);
    EXPECT_FLOAT_EQ(chances[2].second, 0.5f);
}

TEST_F(StoreStateTest, TheTransactionMarkSpansOnePurchase) {
    EXPECT_FALSE(controller->ProcessingInventoryTransaction());
    controller->StartInventoryTransaction();
    EXPECT_TRUE(controller->ProcessingInventoryTransaction());
    controller->EndInventoryTransaction();
    EXPECT_FALSE(controller->ProcessingInventoryTransaction());
}

using RewardStateTest = PlayerStateFixture;

TEST_F(RewardStateTest, DailyStateIsMovedOntoTheDeviceClock) {
    int updates = 0;
    const auto subscription = GameController::DailyRewardsUpdated.Subscribe([&] { ++updates; });
    bool done = false;
    controller->FetchDailyRewardData([&] { done = true; });
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    ASSERT_TRUE(controller->DailyRewardState());
    const std::int64_t serverStart = controller->DailyRewardState()->dayStartEpoch;
    // The device clock equals the server's here, so nothing is shifted, and the start time is
    // itself midnight UTC.
    EXPECT_EQ(serverStart, PlayerStateTesting::kStartTime);
    EXPECT_EQ(updates, 0) << "the launch step raises no event";

    // Puts the device two minutes ahead. The same server day, starting at 1735689600, must now
    // read as starting at 1735689720, and its end moves by the same 120 seconds.
    deviceAhead = 120;
    controller->UpdateDailyRewardData();
    ASSERT_TRUE(PumpUntil([&] { return updates == 1; }));
    EXPECT_EQ(controller->DailyRewardState()->dayStartEpoch, serverStart + 120);
    EXPECT_EQ(controller->DailyRewardState()->dayEndEpoch, serverStart + 86'400 + 120);
}

TEST_F(RewardStateTest, IdleStateReachesTheControllerAndLevelUpStoresTheNewLevel) {
    int updates = 0;
    const auto subscription = GameController::IdleRewardsUpdated.Subscribe([&] { ++updates; });
    serverNow += 100 * 60;  // 100 minutes idle: 100 experience at 1 a minute
    bool fetched = false;
    controller->FetchIdleRewardData([&] { fetched = true; });
    ASSERT_TRUE(PumpUntil([&] { return fetched; }));
    // Unlike the daily rewards step, fetching the idle state does raise its event.
    EXPECT_EQ(updates, 1);
    auto* idle = controller->GetIdleRewardsController();
    ASSERT_NE(idle, nullptr);
    ASSERT_TRUE(idle->HasState());
    EXPECT_EQ(idle->XpGained()->amount, 100);

    // The claim is awaited so that the 100 experience is collected before the level-up is asked
    // for.
    bool claimed = false;
    idle->Claim([&](const auto&) { claimed = true; });
    ASSERT_TRUE(PumpUntil([&] { return claimed; }));

    controller->TryLevelUp();
    // The level data may still be null while frames run, so it is tested before it is read.
    ASSERT_TRUE(PumpUntil([&] { return controller->PlayerLevelData() && controller->PlayerLevelData()->current == 2; }));
    controller->NotifyIdleRewardStateChange();
    // One event from the fetch and one from the explicit notification, so neither the claim nor
    // the level-up raised any.
    EXPECT_EQ(updates, 2);
}

TEST_F(RewardStateTest, AccountAgeAddsTheRoundedTimeSinceStartUp) {
    // The set-up's login takes a machine-dependent number of frames, so the
    // check is on what 10.5 s more add: 10 or 11 whole seconds, never more.
    const int before = controller->AccountAgeSeconds() - controller->RecordedAccountAge();
    // Taking off the recorded age leaves the whole seconds counted since start-up.
    EXPECT_GE(before, 0);
    Frames(42, 0.25);  // 10.5 s
    // The total is rounded, not the growth. From 3.4 s to 13.9 s the count goes from 3 to 14,
    // which is 11 more; from 3.6 s to 14.1 s it goes from 4 to 14, which is 10.
    const int grown = controller->AccountAgeSeconds() - controller->RecordedAccountAge() - before;
    EXPECT_GE(grown, 10);
    EXPECT_LE(grown, 11);
}

}  // namespace
