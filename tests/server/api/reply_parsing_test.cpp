/*
 * Feeds JSON reply bodies to ReadReply and checks the typed objects that come out, along with the
 * bodies it must refuse. The tests go through the fixture's Read helper or call ReadReply
 * directly, then compare members with the JSON values, whose names often differ from the member
 * names. Resource models depend on shared state: SetUp fills a static resource map, and the
 * category found there for a rid decides which model class is built. The map therefore has to be
 * filled before a body is read. Two tests also capture the log, to check what is and is not
 * written to it.
 */
#include "server/api/methods/ad_api.h"
#include "server/api/methods/auth_api.h"
#include "server/api/methods/chapter_mode_api.h"
#include "server/api/methods/daily_reward_api.h"
#include "server/api/methods/gear_api.h"
#include "server/api/methods/iap_api.h"
#include "server/api/methods/idle_reward_api.h"
#include "server/api/methods/inbox_api.h"
#include "server/api/methods/inventory_api.h"
#include "server/api/methods/player_api.h"
#include "server/api/methods/store_api.h"
#include "server/api/methods/talents_api.h"
#include "server/api/reply_reader.h"

#include "engine/json/json.h"
#include "engine/log/capture_sink.h"
#include "server/data/game_data.h"

#include <gtest/gtest.h>

namespace {

using namespace Quor::GameApi;
using namespace Quor::GameApi::Methods;
namespace Data = Quor::GameApi::DataObjects;

// Resource ids of a small catalogue: 1 gold, 3 gems, 4 a weapon, 100 a helmet, 20 energy.
class ReplyParsing : public ::testing::Test {
protected:
    // The map is reached without an instance, so the tests in this process share it. Writing
    // through operator[] replaces an entry that is already there, so running this before every
    // test leaves the same five entries. A rid outside them, such as 999 further down, reads as an
    // empty model pointer.
    void SetUp() override {
        auto& map = Data::GameData::ResourceMap();
        map[1] = {1, "gold", Data::ResourceCategory::Currency};
        map[3] = {3, "gems", Data::ResourceCategory::Currency};
        map[4] = {4, "rifle", Data::ResourceCategory::Weapon};
        map[100] = {100, "helmet_a", Data::ResourceCategory::Equipment};
        map[20] = {20, "energy", Data::ResourceCategory::Energy};
    }

    // Reads a body into a fresh reply, so a member the body lacks shows its default. The outcome
    // is compared with expectFits, which lets one helper serve accepted and refused bodies. The
    // check is an EXPECT, so the reply comes back even after a mismatch and the caller's own
    // checks still run.
    template <class T>
    T Read(const std::string& body, bool expectFits = true) {
        T reply;
        EXPECT_EQ(ReadReply(body, reply), expectFits) << body;
        return reply;
    }
};

TEST_F(ReplyParsing, TheEnvelopeAloneLeavesEveryMemberAtItsDefault) {
    // A body with nothing but a code still fits. Reading does not demand the other members; checks
    // such as HasAccount decide whether enough has arrived.
    auto reply = Read<AuthApi::RegisterResponse>(R"({"code":1000})");
    EXPECT_EQ(reply.responseCode, ResponseCode::Success);
    EXPECT_EQ(reply.message, "");
    EXPECT_FALSE(reply.utcTimestamp);
    EXPECT_EQ(reply.userId, 0);
    EXPECT_EQ(reply.token, "");

    // A missing code is no misfit either. It leaves NotReceived, which tells such a reply apart
    // from one that reported a result. The unknown member extra is ignored, and both timestamps
    // stay as the text that was sent.
    auto noCode = Read<Response>(R"({"message":"m","uts":"2025-01-01T12:00:00+00:00","lts":"x","extra":1})");
    EXPECT_EQ(noCode.responseCode, ResponseCode::NotReceived);
    EXPECT_EQ(noCode.message, "m");
    EXPECT_EQ(noCode.utcTimestamp, "2025-01-01T12:00:00+00:00");
    EXPECT_EQ(noCode.localTimestamp, "x");
}

TEST_F(ReplyParsing, UnreadableBodiesAreRefusedAndNeverLogged) {
    // The sink has to be in place before the first read, or messages from the earlier cases would
    // escape the check at the end.
    Engine::Log::CaptureSink sink;
    // The cases run from an empty text, through valid JSON that is not an object, to objects with
    // one member of the wrong type: code as a string, token as a number, session_id as a string.
    // The last body lacks its closing brace.
    for (const char* body : {"", "null", "[]", "5", R"({"code":"1000"})", R"({"code":1000,"token":5})",
                             R"({"code":1000,"session_id":"secret-session"})", "{\"token\":\"secret-token\""}) {
        AuthApi::AuthenticateResponse reply;
        EXPECT_FALSE(ReadReply(body, reply)) << body;
    }
    // Two of the refused bodies carry the word secret, one as a session id of the wrong type and
    // one in cut-off JSON. An error message that quoted the offending value or the raw body would
    // fail here.
    EXPECT_FALSE(sink.Contains("secret"));
}

TEST_F(ReplyParsing, AConnectReplyHoldsItsAccountOnlyWithEveryRequiredValue) {
    const std::string full = R"("user_id":12,"password":"pw","device_id":"dev","token":"tok","session_id":7)";
    EXPECT_TRUE(Read<AuthApi::RegisterResponse>("{\"code\":1000," + full + "}").HasAccount());
    // Each row spoils one of user id, password, device id and token, by leaving it out or by
    // sending 0 or an empty string. Absent and empty must count alike, since an absent member
    // reads as that same default.
    const char* lacking[] = {
        R"("password":"pw","device_id":"dev","token":"tok")",               // no user id
        R"("user_id":0,"password":"pw","device_id":"dev","token":"tok")",   // user id 0
        R"("user_id":12,"device_id":"dev","token":"tok")",                  // no password
        R"("user_id":12,"password":"","device_id":"dev","token":"tok")",    // empty password
        R"("user_id":12,"password":"pw","device_id":"","token":"tok")",     // empty device id
        R"("user_id":12,"password":"pw","device_id":"dev")",                // no session token
        R"("user_id":12,"password":"pw","device_id":"dev","token":"")",     // empty session token
    };
    // Read expects success here, so these bodies do fit; it is HasAccount that turns them down. A
    // successful read is therefore not enough to show that an account arrived.
    for (const char* members : lacking)
        EXPECT_FALSE(Read<AuthApi::RegisterResponse>(std::string("{\"code\":1000,") + members + "}").HasAccount())
            << members;

    // The session hangs on the token: session_id is 8 in all three bodies, yet a missing token and
    // an empty one both give false.
    EXPECT_TRUE(Read<AuthApi::AuthenticateResponse>(R"({"code":1000,"token":"t","session_id":8})").HasSession());
    EXPECT_FALSE(Read<AuthApi::AuthenticateResponse>(R"({"code":1000,"session_id":8})").HasSession());
    EXPECT_FALSE(Read<AuthApi::AuthenticateResponse>(R"({"code":1000,"token":"","session_id":8})").HasSession());
}

TEST_F(ReplyParsing, AccountReplies) {
    // The user id 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. Had
    // it passed through a double it would come back as 9007199254740992, so this pins reading as a
    // 64-bit integer.
    auto reg = Read<AuthApi::RegisterResponse>(
        R"({"code":1000,"user_id":9007199254740993,"password":"pw","device_id":"dev","token":"tok","session_id":7})");
    EXPECT_EQ(reg.userId, 9007199254740993);
    EXPECT_EQ(reg.password, "pw");
    EXPECT_EQ(reg.deviceId, "dev");
    EXPECT_EQ(reg.token, "tok");
    EXPECT_EQ(reg.sessionId, 7);

    auto auth = Read<AuthApi::AuthenticateResponse>(R"({"code":1000,"token":"t2","session_id":8})");
    EXPECT_EQ(auth.token, "t2");
    EXPECT_EQ(auth.sessionId, 8);

    // Here the JSON member token fills gameDataAccessToken, while in the authenticate reply above
    // the same name fills token.
    auto dataToken = Read<AuthApi::GetGameDataTokenResponse>(R"({"code":1000,"url":"http://h/c","token":"ct"})");
    EXPECT_EQ(dataToken.gameDataUrl, "http://h/c");
    EXPECT_EQ(dataToken.gameDataAccessToken, "ct");

    // The catalogue travels as a string that itself holds JSON. Reading the reply takes off one
    // level of escaping and leaves the inner document as text, which is the form
    // GameData::ConstructFromJson accepts.
    auto gameData = Read<AuthApi::GetGameDataResponse>(R"({"code":1000,"game_data":"{\"resources\":[]}"})");
    EXPECT_EQ(gameData.gameData, R"({"resources":[]})");

    auto user = Read<AuthApi::GetUserDataResponse>(
        R"({"code":1000,"user_data":{"tutorial_progression":3,"inventory":{"currencies":[{"rid":1,"amount":500}]}}})");
    EXPECT_EQ(user.userData.TutorialProgression, 3);
    // The size is asserted before the index is used: an ASSERT leaves the test on failure, while
    // an EXPECT would go on to read past the end of an empty list.
    ASSERT_EQ(user.userData.Currencies().size(), 1u);
    EXPECT_EQ(user.userData.Currencies()[0]->amount, 500);

    auto level = Read<PlayerApi::LevelUpResponse>(R"({"code":1000,"level":{"current":2,"max":5}})");
    EXPECT_EQ(level.level.current, 2);
    EXPECT_EQ(level.level.max, 5);
}

TEST_F(ReplyParsing, GearReplies) {
    // The output is held through a base pointer. Rid 100 has the category Equipment in the map, so
    // the object behind it must be an EquipmentResourceModel, and the cast gives null for an
    // unrelated class.
    auto fuse = Read<GearApi::FuseResponse>(
        R"({"code":1000,"output":{"rid":100,"uid":9001,"tier":2,"level":5},"refund":[{"rid":1,"amount":30}],"sequence_id":4})");
    ASSERT_TRUE(fuse.output);
    EXPECT_NE(dynamic_cast<Data::EquipmentResourceModel*>(fuse.output.get()), nullptr);
    EXPECT_EQ(fuse.output->uid, 9001);
    EXPECT_EQ(fuse.output->tier, 2);
    ASSERT_EQ(fuse.refund.size(), 1u);
    EXPECT_EQ(fuse.refund[0]->amount, 30);
    EXPECT_EQ(fuse.sequenceId, 4);

    // A currency where a gear item belongs does not fit.
    Read<GearApi::FuseResponse>(R"({"code":1000,"output":{"rid":1,"amount":3}})", false);

    EXPECT_EQ(Read<GearApi::UpgradeResponse>(R"({"code":1000,"sequence_id":12})").sequenceId, 12);
    EXPECT_EQ(Read<InventoryApi::EquipResponse>(R"({"code":1000,"sequence_id":13})").sequenceId, 13);
    EXPECT_EQ(Read<TalentsApi::BuyResponse>(R"({"code":1000,"talent":6})").talentId, 6);
}

TEST_F(ReplyParsing, StoreAndPurchaseReplies) {
    // One body covers three kinds of item that differ in their cost: a list of currency models for
    // store items, an optional record with platform SKUs for iap items, and a bare number for ad
    // items.
    auto items = Read<StoreApi::GetItemsResponse>(R"({"code":1000,
        "store_items":[{"id":1,"tag":"crate","contents":{"display_type":4,"priority":1,
            "mystery_resources":[{"hint":1,"amount":2,"tier":3}]},"cost":[{"rid":3,"amount":50}]}],
        "iap_items":[{"id":2,"tag":"gems","contents":{"display_type":2,"resources":[{"rid":3,"amount":500}]},
            "cost":{"iap_type":1,"platform_skus":[{"platform_id":4,"sku":"gems_small"}]}},{"id":5}],
        "ad_items":[{"id":3,"tag":"ad_gold","cost":4}]})");
    ASSERT_EQ(items.storeItems.size(), 1u);
    EXPECT_EQ(items.storeItems[0].contents.displayType, 4);
    ASSERT_EQ(items.storeItems[0].contents.mysteryResources.size(), 1u);
    EXPECT_EQ(items.storeItems[0].contents.mysteryResources[0].tier, 3);
    EXPECT_EQ(items.storeItems[0].cost[0]->amount, 50);
    ASSERT_EQ(items.iapItems.size(), 2u);
    ASSERT_TRUE(items.iapItems[0].cost);
    EXPECT_EQ(items.iapItems[0].cost->iapType, 1);
    // The second iap item is just an id. Its cost stays empty instead of turning into a default
    // record, so code has to test it before following it.
    EXPECT_FALSE(items.iapItems[1].cost);
    ASSERT_EQ(items.adItems.size(), 1u);
    // The 4 in the JSON is read as the enumerator with that value, so renumbering the enumeration
    // would change what a reply means.
    EXPECT_EQ(items.adItems[0].cost, Data::Ads::AdRewardType::StoreItemGold);

    // The null entry and the unmapped rid 999 each leave an empty pointer in place, so three
    // entries sent are three entries read. Positions stay in step with the reply, and callers have
    // to check each pointer before use.
    auto purchase = Read<StoreApi::PurchaseItemResponse>(
        R"({"code":1000,"resources":[{"rid":4,"uid":7,"tier":1,"level":1},null,{"rid":999}]})");
    ASSERT_EQ(purchase.resources.size(), 3u);
    EXPECT_NE(dynamic_cast<Data::WeaponResourceModel*>(purchase.resources[0].get()), nullptr);
    EXPECT_FALSE(purchase.resources[1]);
    EXPECT_FALSE(purchase.resources[2]);

    EXPECT_EQ(Read<StoreApi::AdPurchaseResponse>(R"({"code":1000,"resources":[{"rid":1,"amount":100}]})")
                  .resources.size(),
              1u);

    auto begin = Read<IapApi::BeginPurchaseResponse>(R"({"code":1000,"can_purchase":true,"purchase_id":"p"})");
    EXPECT_TRUE(begin.canPurchase);
    EXPECT_EQ(begin.purchaseId, "p");
    auto validate = Read<IapApi::ValidatePurchaseResponse>(
        R"({"code":1000,"purchase_id":"p","purchased_resources":[{"rid":3,"amount":500}]})");
    EXPECT_EQ(validate.purchaseId, "p");
    EXPECT_EQ(validate.purchasedResources.size(), 1u);
    EXPECT_EQ(Read<IapApi::RecoverPurchaseResponse>(R"({"code":1000,"purchase_id":"q"})").purchaseId, "q");
    EXPECT_EQ(Read<IapApi::ConfirmPurchaseResponse>(R"({"code":1000,"purchase_id":"r"})").purchaseId, "r");
}

TEST_F(ReplyParsing, AdvertAndRewardReplies) {
    // Several names change on the way in: start_time and end_time become startEpoch and endEpoch,
    // rewards becomes availableRewards, tokens becomes rewardTokens, and exp becomes expireEpoch.
    auto ads = Read<AdApi::GetStateResponse>(R"({"code":1000,"state":{"allotment":{"start_time":10,"end_time":20,
        "rewards":[{"type":1,"amount":3}]},"tokens":[{"id":"abc","reward":2,"iat":11,"exp":12}]}})");
    EXPECT_EQ(ads.state.allotment.startEpoch, 10);
    EXPECT_EQ(ads.state.allotment.endEpoch, 20);
    ASSERT_EQ(ads.state.allotment.availableRewards.size(), 1u);
    EXPECT_EQ(ads.state.allotment.availableRewards[0].amount, 3);
    ASSERT_EQ(ads.state.rewardTokens.size(), 1u);
    EXPECT_EQ(ads.state.rewardTokens[0].id, "abc");
    EXPECT_EQ(ads.state.rewardTokens[0].rewardType, 2);
    EXPECT_EQ(ads.state.rewardTokens[0].expireEpoch, 12);

    auto watch = Read<AdApi::BeginWatchResponse>(R"({"code":1000,"reward_token":{"id":"t","reward":4,"iat":1,"exp":2}})");
    EXPECT_EQ(watch.rewardToken.rewardType, 4);

    // The JSON names look alike, but last_claim lands in an epoch member while next_claim and
    // boost_available land in members that count seconds until something is available.
    auto idle = Read<IdleRewardApi::GetStateResponse>(R"({"code":1000,"state":{"last_claim":5,"boost_available":6,
        "next_claim":7,"idle_generation":[{"rid":1,"amount":5}]}})");
    EXPECT_EQ(idle.state.lastClaimEpoch, 5);
    EXPECT_EQ(idle.state.secondsUntilBoostAvailable, 6);
    EXPECT_EQ(idle.state.secondsUntilClaimAvailable, 7);
    ASSERT_EQ(idle.state.idleGenerationPerMinute.size(), 1u);
    EXPECT_EQ(idle.state.idleGenerationPerMinute[0]->amount, 5);
    EXPECT_EQ(Read<IdleRewardApi::ClaimResponse>(R"({"code":1000,"resources":[{"rid":1,"amount":1}]})").resources.size(), 1u);
    // An empty list is a proper result, not a misfit: the read succeeds and holds zero resources.
    EXPECT_EQ(Read<IdleRewardApi::BoostResponse>(R"({"code":1000,"resources":[]})").resources.size(), 0u);
    EXPECT_EQ(Read<IdleRewardApi::AdBoostResponse>(R"({"code":1000,"resources":[{"rid":1,"amount":2}]})").resources.size(), 1u);
    // A gear model in a list of currencies does not fit.
    Read<IdleRewardApi::ClaimResponse>(R"({"code":1000,"resources":[{"rid":4,"uid":1}]})", false);

    auto daily = Read<DailyRewardApi::GetStateResponse>(R"({"code":1000,"state":{"day_start":1,"day_end":2,"day":3,
        "last_claim":2,"pending":[{"mystery_resources":[{"hint":1,"amount":1,"tier":1}],"resources":[{"rid":3,"amount":5}]}],
        "claimed":[{"resources":[{"rid":1,"amount":9}]},{}]}})");
    EXPECT_EQ(daily.state.day, 3);
    EXPECT_EQ(daily.state.lastClaim, 2);
    ASSERT_EQ(daily.state.pendingRewards.size(), 1u);
    EXPECT_EQ(daily.state.pendingRewards[0].mysteryResources.size(), 1u);
    ASSERT_EQ(daily.state.claimedRewards.size(), 2u);
    // The second claimed entry was an empty object. It still counts towards the size of 2, and its
    // missing resources read as an empty list.
    EXPECT_TRUE(daily.state.claimedRewards[1].resources.empty());
    EXPECT_EQ(Read<DailyRewardApi::ClaimDailyRewardResponse>(R"({"code":1000,"resources":[{"rid":1,"amount":1}]})")
                  .resources.size(),
              1u);
}

TEST_F(ReplyParsing, ChapterReplies) {
    // The progress record is nested in the attempt and read with it, its stage 2 landing in
    // StageCompleted. Weapons are bare 64-bit numbers here, whereas max_loot holds resource models
    // that go through the map.
    auto start = Read<ChapterModeApi::StartChapterResponse>(R"({"code":1000,"attempt":{"chapter":3,"attempt_id":77,
        "seed":5,"gear":[11],"weapons":[21],"max_loot":[{"rid":1,"amount":100}],"progress":{"stage":2}}})");
    EXPECT_EQ(start.attempt.ChapterId, 3);
    EXPECT_EQ(start.attempt.AttemptId, 77);
    EXPECT_EQ(start.attempt.Weapons, std::vector<std::int64_t>{21});
    EXPECT_EQ(start.attempt.MaxLoot.size(), 1u);
    EXPECT_EQ(start.attempt.Progress.StageCompleted, 2);
    EXPECT_EQ(Read<ChapterModeApi::EndChapterResponse>(R"({"code":1000,"loot":[{"rid":3,"amount":1}]})").loot.size(), 1u);
    auto claim = Read<ChapterModeApi::ClaimStageRewardResponse>(R"({"code":1000,"stage":5,"resources":[]})");
    EXPECT_EQ(claim.stage, 5);
    // The code 2311 is not the success code 1000, yet the body fits and its message is kept.
    // Fitting concerns the shape of the body; whether the request succeeded has to be judged from
    // responseCode.
    EXPECT_EQ(Read<ChapterModeApi::ReviveResponse>(R"({"code":2311,"message":"m"})").message, "m");
}

// A stored amount its kind cannot hold spoils only its own model: the player record still reads, so
// the launch goes on, and the saved run's loot loses that entry (with a warning) instead of
// writing it back as null at every later save.
TEST_F(ReplyParsing, AMisfitAmountLeavesOutItsOwnModelNotThePlayerRecord) {
    Engine::Log::CaptureSink sink;
    // 18446744073709551616 is 2^64, one more than even an unsigned 64-bit integer holds.
    // 2147483648 is 2^31, one more than a signed 32-bit integer holds, so it spoils an energy
    // although a currency could carry it.
    auto user = Read<AuthApi::GetUserDataResponse>(R"({"code":1000,"user_data":{
        "inventory":{"currencies":[{"rid":1,"amount":18446744073709551616},{"rid":3,"amount":7}],
                     "energies":[{"rid":20,"amount":2147483648,"regen_epoch":5}]},
        "chapter_progression":{"current_run":{"chapter":1,"max_loot":[{"rid":1,"amount":100}],
            "progress":{"stage":2,"loot":[{"rid":1,"amount":40},{"rid":20,"amount":2147483648},{"rid":999,"amount":1},
                                         {"rid":100,"uid":9,"tier":1,"level":1}]}}},
        "tutorial_progression":3}})");
    const auto& currencies = user.userData.Currencies();
    // The misfit stays in the list as an empty pointer, so the gems keep index 1, where the record
    // had them.
    ASSERT_EQ(currencies.size(), 2u);
    EXPECT_FALSE(currencies[0]) << "beyond 64 bits";
    ASSERT_TRUE(currencies[1]);
    EXPECT_EQ(currencies[1]->amount, 7);
    ASSERT_EQ(user.userData.Energies().size(), 1u);
    EXPECT_FALSE(user.userData.Energies()[0]) << "beyond 32 bits";
    EXPECT_EQ(user.userData.TutorialProgression, 3) << "the rest of the record reads";

    ASSERT_TRUE(user.userData.ChapterProgression.CurrentRun);
    const auto& progress = user.userData.ChapterProgression.CurrentRun->Progress;
    EXPECT_EQ(progress.StageCompleted, 2);
    // Saved loot is compacted, unlike the inventory lists. Of the four entries sent, rid 1 and rid
    // 100 stay, rid 20 goes for its amount and rid 999 for being unknown, so the helmet moves from
    // index 3 to index 1.
    ASSERT_EQ(progress.Loot.size(), 2u) << "the misfit and the unknown id leave the save";
    EXPECT_EQ(progress.Loot[0]->rid, 1);
    EXPECT_EQ(progress.Loot[1]->rid, 100);
    EXPECT_EQ(Engine::Json::Value(progress)["loot"].size(), 2u) << "the next save writes no null";
    // The amount that does not fit is an Error naming its rid, while the shortened loot is a
    // Warning whose count of 2 takes in the unknown rid 999 as well.
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "rid 20"));
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "Dropped 2 saved loot entries"));

    // A rid that is not a number is still a misfit of the reply itself.
    Read<AuthApi::GetUserDataResponse>(R"({"code":1000,"user_data":{"inventory":{"currencies":[{"rid":"1"}]}}})",
                                       false);
}

TEST_F(ReplyParsing, InboxMessagesKeepAbsentResourcesAbsentAndCloneDeeply) {
    auto inbox = Read<InboxApi::GetMessagesResponse>(R"({"code":1000,"messages":[
        {"id":1,"display_type":2,"state":1,"title":"T","body":"B","published":10,"expires":20},
        {"id":2,"state":3,"resources":[{"rid":1,"amount":5}]}]})");
    ASSERT_EQ(inbox.messages.size(), 2u);
    const auto& plain = inbox.messages[0];
    EXPECT_EQ(plain.interactionState, Data::Messages::MessageInteraction::Unread);
    EXPECT_EQ(plain.title, "T");
    EXPECT_EQ(plain.expireEpoch, 20);
    EXPECT_FALSE(plain.resources);
    // Absent is kept apart from empty, and a clone must keep it so. Making an empty list here
    // would turn a message without resources into one that has a list.
    EXPECT_FALSE(plain.Clone().resources);

    const auto& rich = inbox.messages[1];
    auto clone = rich.Clone();
    ASSERT_TRUE(clone.resources);
    ASSERT_EQ(clone.resources->size(), 1u);
    // Compares addresses, not contents: with a shared model, a change made through the clone would
    // show in the original message.
    EXPECT_NE((*clone.resources)[0].get(), (*rich.resources)[0].get());
    // The list holds base pointers, so the clone also has to keep the runtime class. A model
    // copied as its base would make this cast give null and lose the amount.
    auto* copied = dynamic_cast<Data::CurrencyResourceModel*>((*clone.resources)[0].get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->amount, 5);

    EXPECT_EQ(Read<InboxApi::ClaimMessageResponse>(R"({"code":1000,"resources":[{"rid":1,"amount":5}]})")
                  .resources.size(),
              1u);
}

}  // namespace
