// Every reply the launch reads from the local game server fits the game's
// reply class: one value of the wrong type would turn a whole reply into
// code 0, so each call here must reach its success callback.

#include "e2e/server/e2e_fixture.h"

#include "devserver/storage/inbox_store.h"
#include "server/api/methods/ad_api.h"
#include "server/api/methods/auth_api.h"
#include "server/api/methods/daily_reward_api.h"
#include "server/api/methods/idle_reward_api.h"
#include "server/api/methods/inbox_api.h"
#include "server/api/methods/store_api.h"
#include "server/api/methods/tutorial_progression_api.h"
#include "server/data/user_data.h"

#include <nlohmann/json.hpp>

namespace QuorTest::E2e {
namespace {

using Quor::GameApi::ResponseCode;
using Quor::GameApi::DataObjects::Ads::AdRewardType;
using Quor::GameApi::DataObjects::Messages::MessageInteraction;
using Quor::GameApi::Methods::AdApi;
using Quor::GameApi::Methods::AuthApi;
using Quor::GameApi::Methods::DailyRewardApi;
using Quor::GameApi::Methods::IdleRewardApi;
using Quor::GameApi::Methods::InboxApi;
using Quor::GameApi::Methods::StoreApi;
using Quor::GameApi::Methods::TutorialProgressionApi;

// Every test here starts with a registered account and a loaded catalogue, and sends its calls
// with that account's session.
class E2eLaunchRepliesTest : public ServerE2eTest {
protected:
    // The order matters: the base class creates the client, Register gives it a session, and the
    // catalogue token is requested with that session. The catalogue must be loaded before a user
    // record is read.
    void SetUp() override {
        ServerE2eTest::SetUp();
        account = Register();
        ASSERT_TRUE(DownloadCatalogue()) << "the record's models are typed by the catalogue";
    }
    // On a refused call this records a failure and returns an empty record, so the test goes on.
    // Tests must check that a list has entries before they index into it.
    Quor::GameApi::DataObjects::UserData ReadUserData() {
        auto reply = Call(AuthApi::GetUserData());
        EXPECT_TRUE(reply.reply) << "user data: code " << static_cast<int>(reply.Code());
        return reply.reply ? reply.reply->userData : Quor::GameApi::DataObjects::UserData();
    }
    RegisterResponse account;
};

TEST_F(E2eLaunchRepliesTest, ANewPlayersRecordReadsWhole) {
    auto record = ReadUserData();
    EXPECT_FALSE(record.Weapons().empty());
    EXPECT_FALSE(record.Currencies().empty());
    // ASSERT and not EXPECT, because the next line reads element 0.
    ASSERT_FALSE(record.Energies().empty());
    EXPECT_GT(record.Energies()[0]->amount, 0);
    EXPECT_EQ(record.Player.level.current, 1);
    EXPECT_EQ(record.TutorialProgression, 0);
    EXPECT_EQ(record.Legal.tosVersionAccepted, 0) << "the terms popup runs for a new player";
}

// Writes through four separate calls, then reads the record once, so the values checked come from
// the server and not from the replies to the writes.
TEST_F(E2eLaunchRepliesTest, TheRecordKeepsWhatTheLaunchSends) {
    // The two flags are sent with different values, so swapping them on either side would fail the
    // checks below.
    EXPECT_EQ(Call(AuthApi::UpdateLegal(1, 1, 1, true, false)).Code(), ResponseCode::Success);
    EXPECT_EQ(Call(TutorialProgressionApi::SaveTutorialProgress(1)).Code(), ResponseCode::Success);
    // Parse can fail, so its result is asserted before it is dereferenced.
    const auto zanit = Engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    ASSERT_TRUE(zanit);
    EXPECT_EQ(Call(AuthApi::LinkVosk(*zanit, "account-service-session")).Code(), ResponseCode::Success);
    EXPECT_EQ(Call(AuthApi::SetPushToken("push-token")).Code(), ResponseCode::Success);

    auto record = ReadUserData();
    EXPECT_EQ(record.Legal.tosVersionAccepted, 1);
    EXPECT_EQ(record.Legal.ppVersionAccepted, 1);
    EXPECT_EQ(record.Legal.eulaVersionAccepted, 1);
    EXPECT_TRUE(record.Legal.allowPersonalization);
    EXPECT_FALSE(record.Legal.allowThirdPartySharing);
    EXPECT_EQ(record.TutorialProgression, 1);
    // Compares with the parsed value's own text form, so the test does not depend on how the
    // literal above is written.
    EXPECT_EQ(record.Vosk.Zanit, zanit->ToString());
}

// Reads the three states one after another on the same new account. Each reply is asserted first,
// as a reply that does not fit its class leaves the optional empty.
TEST_F(E2eLaunchRepliesTest, TheMenuStatesRead) {
    auto store = Call(StoreApi::GetItems());
    ASSERT_TRUE(store.reply) << static_cast<int>(store.Code());
    EXPECT_FALSE(store.reply->storeItems.empty());
    // Names the item's tag on failure, since the loop would otherwise not tell which of the items
    // has no cost.
    for (const auto& item : store.reply->storeItems) EXPECT_FALSE(item.cost.empty()) << item.tag;

    auto daily = Call(DailyRewardApi::GetState());
    ASSERT_TRUE(daily.reply) << static_cast<int>(daily.Code());
    // Nothing has been claimed and the test clock has not moved, so the account is still on its
    // first day, with rewards pending.
    EXPECT_EQ(daily.reply->state.day, 1);
    EXPECT_FALSE(daily.reply->state.pendingRewards.empty());
    EXPECT_TRUE(daily.reply->utcTimestamp.has_value()) << "the daily clock correction reads it";

    auto idle = Call(IdleRewardApi::GetState());
    ASSERT_TRUE(idle.reply) << static_cast<int>(idle.Code());
    EXPECT_FALSE(idle.reply->state.idleGenerationPerMinute.empty());
}

TEST_F(E2eLaunchRepliesTest, InboxMessagesReadWithTheirResources) {
    // The nested braces build an array holding one object: [{"rid": 1, "amount": 250}].
    const nlohmann::json resources = nlohmann::json::array({{{"rid", 1}, {"amount", 250}}});
    Quor::DevServer::NewMessage message;
    message.title = "Welcome";
    message.body = "A gift";
    message.published = kStartTime;
    // Seven days are 604800 seconds. The server's clock stays at kStartTime in this test, so the
    // message is published and not yet expired when it is read.
    message.expires = kStartTime + 7 * 24 * 3600;
    // The message stores only a pointer, so resources has to stay alive until PostMessage has run.
    message.resources = &resources;
    // Posts straight into the server, past the request queue, and keeps the id to compare with
    // what the client receives.
    const std::int64_t id = server->PostMessage(account.userId, message);

    auto inbox = Call(InboxApi::GetMessages());
    ASSERT_TRUE(inbox.reply) << static_cast<int>(inbox.Code());
    // Exactly one message also shows that a new account's inbox holds nothing else.
    ASSERT_EQ(inbox.reply->messages.size(), 1u);
    const auto& received = inbox.reply->messages[0];
    EXPECT_EQ(received.id, id);
    EXPECT_EQ(received.title, "Welcome");
    EXPECT_EQ(received.interactionState, MessageInteraction::Unread);
    ASSERT_TRUE(received.resources.has_value());
    EXPECT_EQ(received.resources->size(), 1u);
}

// Follows one token through its life: begun, listed by GetState, cancelled, then gone from the
// list.
TEST_F(E2eLaunchRepliesTest, AnAdvertTokenIsListedUntilItsCancel) {
    auto watch = Call(AdApi::BeginWatch(AdRewardType::StoreItemGold));
    ASSERT_TRUE(watch.reply) << static_cast<int>(watch.Code());
    // The id is kept as text because the same string is compared with the listed token and sent in
    // both cancels.
    const std::string tokenId = watch.reply->rewardToken.id;
    EXPECT_TRUE(Engine::Guid::Parse(tokenId)) << tokenId;

    auto state = Call(AdApi::GetState());
    ASSERT_TRUE(state.reply) << static_cast<int>(state.Code());
    // The size is asserted before element 0 is read; the account began a single watch, so one
    // token is expected.
    ASSERT_EQ(state.reply->state.rewardTokens.size(), 1u);
    EXPECT_EQ(state.reply->state.rewardTokens[0].id, tokenId);
    EXPECT_FALSE(state.reply->state.allotment.availableRewards.empty());

    // The launch cancels each listed token; a second cancel is stale.
    EXPECT_EQ(Call(AdApi::CancelWatch(tokenId)).Code(), ResponseCode::Success);
    // The first cancel used up the token, so the same id now gets StateError instead of a second
    // success.
    EXPECT_EQ(Call(AdApi::CancelWatch(tokenId)).Code(), ResponseCode::StateError);
    // Asks the server again, since the earlier reply still holds the token it listed before the
    // cancel.
    auto after = Call(AdApi::GetState());
    ASSERT_TRUE(after.reply);
    EXPECT_TRUE(after.reply->state.rewardTokens.empty());
}

}  // namespace
}  // namespace QuorTest::E2e
