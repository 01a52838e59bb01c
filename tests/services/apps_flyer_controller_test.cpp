/*
 * Checks how AppsFlyerController holds attribution events in a static queue and when it hands them
 * to the AttributionKit. An event leaves the queue once the kit has been started and the identity
 * source supplies a player with a user id; until then it waits, and after a stop it is dropped.
 * The tests raise events through static methods, then compare the queue with the kit's list of
 * sent events. Since that state outlives a fixture object, it is reset around every test and
 * between the cases of a loop.
 */
#include "services/attribution/apps_flyer_controller.h"

#include "engine/runtime/runtime.h"
#include "services/attribution/attribution_kit.h"
#include "services/iap/store_product.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Quor {
namespace {

using Mode = AppsFlyerController::AppsflyerMode;

class AppsFlyerControllerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Runtime::Get().Reset(); }
    void TearDown() override { Engine::Runtime::Get().Reset(); }

    // A game controller whose player the server knows (or not yet: userId -1).
    void KnowPlayer(std::int64_t userId, std::string accountId = "") {
        identity = AppsFlyerController::Identity{userId, "analytics-7", std::move(accountId)};
        // The source reads the member when asked, so calling KnowPlayer again changes the player
        // in effect.
        AppsFlyerController::SetIdentitySource([this] { return identity; });
    }
    static std::vector<std::string> SentNames() {
        std::vector<std::string> names;
        for (const auto& [name, parameters] : AttributionKit::Get().SentEvents()) names.push_back(name);
        return names;
    }
    static std::vector<std::string> QueuedNames() {
        std::vector<std::string> names;
        for (const auto& [name, parameters] : AppsFlyerController::EventQueue()) names.push_back(name);
        return names;
    }

    std::optional<AppsFlyerController::Identity> identity;
};

TEST_F(AppsFlyerControllerTest, StartUpEventsWaitInTheQueueUntilTheKitRuns) {
    AppsFlyerController::AppOpen();
    // 6.9 is cut to a whole number, not rounded, which gives "6" below.
    AppsFlyerController::AppLoad(6.9f);
    AppsFlyerController::TrySendQueue();
    const auto& queue = AppsFlyerController::EventQueue();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].first, "af_app_open");
    EXPECT_TRUE(queue[0].second.empty());
    EXPECT_EQ(queue[1].first, "af_app_load");
    EXPECT_EQ(queue[1].second.at("af_load_duration"), "6");
}

// A value that fits no int must not be cast to one. NaN is printed as nan, 1e20f as the whole
// number the float really holds, and -3.5 is cut towards zero to -3.
TEST_F(AppsFlyerControllerTest, LoadDurationsOutsideTheIntRangeStayReadable) {
    AppsFlyerController::AppLoad(std::numeric_limits<float>::quiet_NaN());
    AppsFlyerController::AppLoad(1e20f);
    AppsFlyerController::AppLoad(-3.5f);
    const auto& queue = AppsFlyerController::EventQueue();
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0].second.at("af_load_duration"), "nan");
    EXPECT_EQ(queue[1].second.at("af_load_duration"), "100000002004087734272");
    EXPECT_EQ(queue[2].second.at("af_load_duration"), "-3");
}

TEST_F(AppsFlyerControllerTest, EarlyEventsAreSentNewestFirstOnceAgreedAndThePlayerIsKnown) {
    AppsFlyerController::AppOpen();
    KnowPlayer(-1);
    // Starting the kit is not enough: with user id -1 the queue is kept, and the update event
    // joins it.
    AppsFlyerController::StartAppsflyerSdk(Mode::Enabled);
    AppsFlyerController::AppUpdate("1.2.3");
    EXPECT_TRUE(AttributionKit::Get().IsStarted());
    EXPECT_TRUE(SentNames().empty()) << "no user id yet";
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"af_app_open", "af_update"}));

    KnowPlayer(42, "0f8fad5b-d9cb-469f-a165-70867728950e");
    AppsFlyerController::TrySendQueue();
    // The queue is drained from its newest end, so af_update, queued second, is sent first and is
    // the entry read at index 0.
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"af_update", "af_app_open"}));
    EXPECT_TRUE(AppsFlyerController::EventQueue().empty());
    const auto& update = AttributionKit::Get().SentEvents()[0].second;
    EXPECT_EQ(update.at("af_app_version"), "1.2.3");
    // Identity is added when an event is sent, not when it is queued: this one was raised while
    // the user id was -1 and still carries 42.
    EXPECT_EQ(update.at("quor_user_id"), "42");
    EXPECT_EQ(update.at("puuid"), "analytics-7");
    EXPECT_EQ(update.at("zanit"), "0f8fad5b-d9cb-469f-a165-70867728950e");

    KnowPlayer(42);
    AppsFlyerController::StoreOpened();
    EXPECT_EQ(SentNames().back(), "af_store_opened") << "later events go at once";
    EXPECT_EQ(AttributionKit::Get().SentEvents().back().second.at("zanit"), "") << "no account kit";
}

// With no identity source the event is kept rather than dropped, even after a debug start.
TEST_F(AppsFlyerControllerTest, NothingIsSentWithoutAGameController) {
    AppsFlyerController::StartAppsflyerSdk(Mode::EnabledDebug);
    AppsFlyerController::AppOpen();
    EXPECT_TRUE(AttributionKit::Get().IsDebug());
    EXPECT_TRUE(SentNames().empty());
    EXPECT_EQ(AppsFlyerController::EventQueue().size(), 1u);
}

// A known player alone doesn't release events; a disabled start keeps them waiting, whereas a
// stop, tested next, discards them.
TEST_F(AppsFlyerControllerTest, DisabledModeLeavesTheKitStoppedAndTheQueueGrowing) {
    KnowPlayer(42);
    AppsFlyerController::StartAppsflyerSdk(Mode::Disabled);
    AppsFlyerController::AppOpen();
    AppsFlyerController::CompleteFtue();
    EXPECT_FALSE(AttributionKit::Get().IsStarted());
    EXPECT_FALSE(AppsFlyerController::AllowSendEvents());
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"af_app_open", "af_complete_ftue"}));
    EXPECT_TRUE(SentNames().empty());
}

TEST_F(AppsFlyerControllerTest, WithdrawnAgreementEmptiesTheQueueAndLosesLaterEvents) {
    // User id -1 holds the event in the queue, so the stop has something to discard.
    KnowPlayer(-1);
    AppsFlyerController::StartAppsflyerSdk(Mode::Enabled);
    AppsFlyerController::AppOpen();
    AppsFlyerController::StopAppsflyerSdk();
    EXPECT_FALSE(AttributionKit::Get().IsStarted());
    EXPECT_TRUE(AppsFlyerController::EventQueue().empty());
    AppsFlyerController::StoreOpened();
    EXPECT_TRUE(AppsFlyerController::EventQueue().empty());

    // A later agreement accepts events again.
    KnowPlayer(5);
    AppsFlyerController::StartAppsflyerSdk(Mode::Enabled);
    AppsFlyerController::StoreOpened();
    // Only the event raised after the second start is sent; the two raised earlier are gone for
    // good.
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"af_store_opened"}));
}

// Two rules overlap. Among these cases an event named after the tag is raised at stages 1, 10, 20
// and 40, and chapter 1 adds one named earth at 1, 7 and 10. So tag jungle in chapter 1 gives two
// names at stage 10, only the jungle one at 40 and only the earth one at 7.
TEST_F(AppsFlyerControllerTest, StageMilestones) {
    struct Case {
        int chapterId;
        int stage;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {1, 1, {"af_earth_stage1", "af_earth_stage1"}},
        {1, 4, {}},
        {1, 7, {"af_earth_stage7"}},
        {1, 10, {"af_earth_stage10", "af_earth_stage10"}},
        {1, 40, {"af_earth_stage40"}},
        {2, 7, {}},
        {2, 20, {"af_earth_stage20"}},
    };
    for (const Case& c : cases) {
        AppsFlyerController::ResetForTests();
        AppsFlyerController::NewStageReached("earth", c.chapterId, c.stage);
        // With the tag "earth" the tag-named event and the first chapter's own event share a name.
        EXPECT_EQ(QueuedNames(), c.events) << "chapter " << c.chapterId << " stage " << c.stage;
    }
    AppsFlyerController::ResetForTests();
    AppsFlyerController::NewStageReached("jungle", 1, 10);
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"af_jungle_stage10", "af_earth_stage10"}));
    AppsFlyerController::ResetForTests();
    AppsFlyerController::NewStageReached("jungle", 1, 40);
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"af_jungle_stage40"}));
    AppsFlyerController::ResetForTests();
    AppsFlyerController::NewStageReached("jungle", 1, 7);
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"af_earth_stage7"}));
}

TEST_F(AppsFlyerControllerTest, EventParameters) {
    AppsFlyerController::BeginFtue(true);
    AppsFlyerController::EndChapterAttempt("earth", 12, false);
    AppsFlyerController::GearFused(1, "helmet_t2", 3);
    // Only the call with a first argument of 1 raises an event, so seven calls leave six.
    AppsFlyerController::GearFused(2, "helmet_t3", 4);
    AppsFlyerController::AdViewed("rewardedVideo", 2);
    AppsFlyerController::SecondaryEquipped("shotgun");
    InAppPurchasing::StoreProduct product;
    product.metadata.localizedPrice = 4.99;
    product.metadata.isoCurrencyCode = "EUR";
    AppsFlyerController::Purchase(product);

    const auto& queue = AppsFlyerController::EventQueue();
    ASSERT_EQ(queue.size(), 6u) << "a second fusion sends nothing";
    // Whole maps are compared, so a stray parameter fails the test; none of the identity fields
    // are present, since these events are still queued.
    EXPECT_EQ(queue[0].second, (AppsFlyerController::Parameters{{"af_first_time", "true"}}));
    EXPECT_EQ(queue[1].second, (AppsFlyerController::Parameters{{"af_chapter", "earth"},
                                                                {"af_chapter_level", "12"},
                                                                {"af_account_level", "12"},
                                                                {"af_success", "false"}}));
    EXPECT_EQ(queue[2].first, "af_first_fusion");
    EXPECT_EQ(queue[2].second, (AppsFlyerController::Parameters{{"af_gear", "helmet_t2"}, {"af_tier", "3"}}));
    EXPECT_EQ(queue[3].second,
              (AppsFlyerController::Parameters{{"af_ad_placementId", "rewardedVideo"}, {"af_ad_internalId", "2"}}));
    EXPECT_EQ(queue[4].second, (AppsFlyerController::Parameters{{"af_weapon_tag", "shotgun"}}));
    EXPECT_EQ(queue[5].first, "af_purchase");
    // Price and currency come from the product; the quantity and content type are filled in by
    // Purchase itself.
    EXPECT_EQ(queue[5].second, (AppsFlyerController::Parameters{{"af_currency", "EUR"},
                                                                {"af_revenue", "4.99"},
                                                                {"af_quantity", "1"},
                                                                {"af_content_type", "category_a"}}));
    // The kit learns the currency at once, though the purchase event is still waiting.
    EXPECT_EQ(AttributionKit::Get().CurrencyCode(), "EUR");
}

}  // namespace
}  // namespace Quor
