// The state endpoints the launch reads: store, daily and idle rewards, inbox, adverts.

#include "devserver/server_fixture.h"
#include "devserver/storage/inbox_store.h"
#include "devserver/time_format.h"

namespace Quor::DevServer::Testing {
namespace {

using LaunchStateTest = ServerFixture;

TEST_F(LaunchStateTest, StoreListsActiveOffersWithoutDropTableDetails) {
    const std::string token = Login();
    const auto reply = Call("game/store/get-items", token);
    ASSERT_EQ(reply["code"], 1000);
    ASSERT_EQ(reply["store_items"].size(), 2u);
    EXPECT_EQ(reply["store_items"][0]["id"], 1);
    EXPECT_EQ(reply["store_items"][0]["cost"], nlohmann::json::parse(R"([{"rid":3,"amount":50}])"));
    // The listing leaves out the rolls behind a purchase but still carries the display type, so
    // both halves are checked on the same contents object.
    EXPECT_FALSE(reply["store_items"][0]["contents"].contains("drop_table_rolls"));
    EXPECT_EQ(reply["store_items"][0]["contents"]["display_type"], 4);
    ASSERT_EQ(reply["iap_items"].size(), 1u);
    EXPECT_EQ(reply["iap_items"][0]["cost"]["platform_skus"][0]["platform_id"], 4);
    ASSERT_EQ(reply["ad_items"].size(), 1u);
    // An advert item's cost is a bare number, unlike the rid and amount list of a store item or
    // the platform_skus object of an iap item.
    EXPECT_EQ(reply["ad_items"][0]["cost"], 4);
}

// The first read lists the week, then the clock jumps two days with nothing claimed. The day
// window must move while the day number and the listed rewards stay.
TEST_F(LaunchStateTest, DailyTrackListsTheWeekAndWaitsOnAnUnclaimedDay) {
    now = kStartTime + 3600;  // 01:00 on the first day, reset hour 0
    std::string token = Login();
    const auto first = Call("game/daily-rewards/get-state", token);
    ASSERT_EQ(first["code"], 1000);
    // This refers into first, which lives to the end of the test, so the later reply can still be
    // compared with it.
    const auto& state = first["state"];
    EXPECT_EQ(state["day"], 1);
    EXPECT_EQ(state["last_claim"], 0);
    EXPECT_EQ(state["day_start"], kStartTime);
    EXPECT_EQ(state["day_end"], kStartTime + kSecondsPerDay);
    ASSERT_EQ(state["pending"].size(), 3u);
    EXPECT_EQ(state["pending"][0]["resources"], nlohmann::json::parse(R"([{"rid":1,"amount":200}])"));
    EXPECT_EQ(state["pending"][2]["mystery_resources"].size(), 1u);
    EXPECT_TRUE(state["claimed"].empty());

    Advance(2 * kSecondsPerDay);
    token = Reauthenticate();
    // The reply is a temporary, so the state is copied here. A reference into it would dangle
    // after this statement.
    const auto later = Call("game/daily-rewards/get-state", token)["state"];
    EXPECT_EQ(later["day"], 1) << "an unclaimed day does not advance";
    // The clock stands at 01:00 two days on. The window starts at the reset hour, so the extra
    // hour does not show.
    EXPECT_EQ(later["day_start"], kStartTime + 2 * kSecondsPerDay);
    EXPECT_EQ(later["pending"], state["pending"]) << "rewards are fixed when the week is listed";
    // The brief inside the player record has to report the same moved window as the state
    // endpoint.
    EXPECT_EQ(Call("game/auth/user-data", token)["user_data"]["daily_reward_brief"]["day_start"],
              kStartTime + 2 * kSecondsPerDay);
}

TEST_F(LaunchStateTest, IdleStateCountsDownFromRegistration) {
    const std::string token = Login();
    Advance(4 * 60);
    const auto state = Call("game/idle-rewards/get-state", token)["state"];
    EXPECT_EQ(state["last_claim"], kStartTime);
    // next_claim is the number of seconds left, while last_claim is a point in time. Four of the
    // ten minutes have passed, which leaves 360.
    EXPECT_EQ(state["next_claim"], 6 * 60);  // cool-down 10 minutes
    EXPECT_EQ(state["boost_available"], 0);
    EXPECT_EQ(state["idle_generation"], nlohmann::json::parse(R"([{"rid":1,"amount":5},{"rid":2,"amount":1}])"));
    Advance(7 * 60);
    // Eleven minutes have passed in all. The wait stops at 0 and does not go on to -60.
    EXPECT_EQ(Call("game/idle-rewards/get-state", token)["state"]["next_claim"], 0);
}

TEST_F(LaunchStateTest, InboxListsOnlyTheCallersLiveMessages) {
    const std::string token = Login();
    // Each Login replaces the shared account, so this id must be read before the second player
    // logs in.
    const std::int64_t userId = account["user_id"];
    const std::string otherToken = Login();
    const std::int64_t otherId = account["user_id"];

    const nlohmann::json gift = nlohmann::json::parse(R"([{"rid":3,"amount":5}])");
    // The message holds a pointer to gift, so gift has to outlive the PostMessage calls. This one
    // ends 600 seconds after the start, which the last step relies on.
    NewMessage live{1, "Welcome", "Here is a gift", kStartTime, kStartTime + 600, &gift};
    NewMessage plain{2, "News", "Text only", kStartTime, kStartTime + 7200, nullptr};
    // This ended one second before the current time, so it must be missing from the very first
    // listing.
    NewMessage expired{1, "Old", "Gone", kStartTime - 7200, kStartTime - 1, nullptr};
    const std::int64_t liveId = server->PostMessage(userId, live);
    server->PostMessage(userId, plain);
    server->PostMessage(userId, expired);
    server->PostMessage(otherId, live);

    const auto messages = Call("game/inbox/get-messages", token)["messages"];
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]["id"], liveId);
    EXPECT_EQ(messages[0]["state"], 1);
    EXPECT_EQ(messages[0]["title"], "Welcome");
    EXPECT_EQ(messages[0]["resources"], gift);
    // A message without a gift has no resources key at all, not a null or an empty list.
    EXPECT_FALSE(messages[1].contains("resources"));
    // The second player sees the one message posted to them and none of the three posted to the
    // first.
    EXPECT_EQ(Call("game/inbox/get-messages", otherToken)["messages"].size(), 1u);

    // The clock now equals the end time of the first message exactly. It is already gone, so the
    // end time itself lies outside a message's life.
    Advance(600);
    EXPECT_EQ(Call("game/inbox/get-messages", token)["messages"].size(), 1u);
}

TEST_F(LaunchStateTest, AdvertTokensCanBeCancelledOnlyOnceAndOnlyByTheirOwner) {
    // Starting an hour into the day keeps the issue time apart from the start of the allotment, so
    // the two cannot be mixed up unnoticed.
    now = kStartTime + 3600;
    const std::string token = Login();
    const std::string otherToken = Login();

    const auto issued = Call("game/ads/begin-watch", token, {{"type", 4}});
    ASSERT_EQ(issued["code"], 1000);
    const auto& rewardToken = issued["reward_token"];
    const std::string id = rewardToken["id"];
    // This is the length of a GUID in text form: 32 hex digits and 4 hyphens.
    EXPECT_EQ(id.size(), 36u);
    // The lambda lowers a copy of the id. The two are equal only if the id had no capital letters
    // to begin with.
    EXPECT_EQ(id, [&] { std::string lower = id; for (auto& c : lower) c = static_cast<char>(std::tolower(c)); return lower; }());
    EXPECT_EQ(rewardToken["reward"], 4);
    EXPECT_EQ(rewardToken["iat"], now.load());
    EXPECT_GT(rewardToken["exp"].get<std::int64_t>(), now.load());

    const auto state = Call("game/ads/get-state", token)["state"];
    EXPECT_EQ(state["allotment"]["start_time"], kStartTime);
    EXPECT_EQ(state["allotment"]["end_time"], kStartTime + kSecondsPerDay);
    // Type 3 has no entry here, and asking for a token of a type without one is refused with 2311.
    EXPECT_EQ(state["allotment"]["rewards"], nlohmann::json::parse(
        R"([{"type":1,"amount":3},{"type":2,"amount":1},{"type":4,"amount":2}])"));
    ASSERT_EQ(state["tokens"].size(), 1u);
    EXPECT_EQ(state["tokens"][0], rewardToken);

    // Another player's token gets the same answer as an id that was never issued. This try comes
    // before the owner's cancel, whose success then shows that the token was left open.
    EXPECT_EQ(Call("game/ads/cancel-watch", otherToken, {{"token", id}})["code"], 2310);
    EXPECT_EQ(Call("game/ads/cancel-watch", token, {{"token", "00000000-0000-4000-8000-000000000000"}})["code"], 2310);
    EXPECT_EQ(Call("game/ads/cancel-watch", token, {{"token", id}})["code"], 1000);
    // A closed token is still known to the server: it gives 2300, where an unknown id gives 2310.
    EXPECT_EQ(Call("game/ads/cancel-watch", token, {{"token", id}})["code"], 2300);
    EXPECT_TRUE(Call("game/ads/get-state", token)["state"]["tokens"].empty());
}

TEST_F(LaunchStateTest, CancelAndRedeemTakeTheTokenIdInAnyCase) {
    const std::string token = Login();
    const auto upper = [](std::string id) {
        // toupper is undefined for negative values, and a plain char may be negative, hence the
        // cast to unsigned char first.
        for (auto& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return id;
    };
    const std::string cancelled = Call("game/ads/begin-watch", token, {{"type", 4}})["reward_token"]["id"];
    // An id made only of digits would read the same in both cases and the test would prove
    // nothing, so stop here if that happens.
    ASSERT_NE(upper(cancelled), cancelled);
    EXPECT_EQ(Call("game/ads/cancel-watch", token, {{"token", upper(cancelled)}})["code"], 1000);
    // The code is 2300 and not 2310, so the lower-case spelling finds the very token that the
    // upper-case one closed.
    EXPECT_EQ(Call("game/ads/cancel-watch", token, {{"token", cancelled}})["code"], 2300) << "already closed";

    const std::string redeemed = Call("game/ads/begin-watch", token, {{"type", 2}})["reward_token"]["id"];
    EXPECT_EQ(Call("game/idle-rewards/ad-boost", token, {{"token", upper(redeemed)}})["code"], 1000);
    // Redeeming closes a token just as cancelling does, so a cancel afterwards gets the same code.
    EXPECT_EQ(Call("game/ads/cancel-watch", token, {{"token", redeemed}})["code"], 2300) << "already redeemed";
    EXPECT_TRUE(Call("game/ads/get-state", token)["state"]["tokens"].empty());
}

TEST_F(LaunchStateTest, ARevivalTokenDoesNotPayForTheIdleBoost) {
    const std::string token = Login();
    const std::string revival = Call("game/ads/begin-watch", token, {{"type", 1}})["reward_token"]["id"];
    const auto refused = Call("game/idle-rewards/ad-boost", token, {{"token", revival}});
    EXPECT_EQ(refused["code"], 2300);
    EXPECT_FALSE(refused.contains("resources"));

    // Nothing was spent: the boost is still due and the revival token still open.
    const std::string boost = Call("game/ads/begin-watch", token, {{"type", 2}})["reward_token"]["id"];
    const auto boosted = Call("game/idle-rewards/ad-boost", token, {{"token", boost}});
    EXPECT_EQ(boosted["code"], 1000);
    EXPECT_FALSE(boosted["resources"].empty());
    // The cancel succeeds only on an open token. Had the refused boost used this one up, the code
    // would be 2300.
    EXPECT_EQ(Call("game/ads/cancel-watch", token, {{"token", revival}})["code"], 1000);
}

TEST_F(LaunchStateTest, BeginWatchStopsWhenOutstandingTokensUseTheAllotment) {
    const std::string token = Login();
    EXPECT_EQ(Call("game/ads/begin-watch", token, {{"type", 2}})["code"], 1000);  // allotment 1
    // The first token was neither redeemed nor cancelled. Being outstanding is enough to count
    // against the allotment of 1.
    EXPECT_EQ(Call("game/ads/begin-watch", token, {{"type", 2}})["code"], 2311);
    EXPECT_EQ(Call("game/ads/begin-watch", token, {{"type", 3}})["code"], 2311);  // not allotted at all
}

}  // namespace
}  // namespace Quor::DevServer::Testing
