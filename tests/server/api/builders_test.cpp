/*
 * Holds the client's API builder methods to the wire format the server expects. A builder returns
 * a pending request that holds an address and a bag of parameters, and nothing is sent here: the
 * request is taken out, its parameters are written as JSON text, and both address and text are
 * compared with literals. The first test walks a table of builder calls, while the second looks at
 * the larger progress record that goes out when a chapter run is updated or ended.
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
#include "server/api/methods/tutorial_progression_api.h"

#include "engine/json/json.h"

#include <gtest/gtest.h>

namespace {

using namespace Quor::GameApi;
using namespace Quor::GameApi::Methods;
using Quor::GameApi::DataObjects::Ads::AdRewardType;

// One row of the table: name labels a failure, request is what the builder made, and path and body
// are the exact texts it has to produce.
struct BuilderCase {
    const char* name;
    Request request;
    const char* path;
    const char* body;
};

// Unwraps a builder's result and checks on the way that it is still untouched: not sent, no
// callback, no error handler. A builder that attached a listener of its own would fail here, in
// whichever row or test used it.
template <class T>
Request Built(const PendingRequest<T>& pending) {
    EXPECT_FALSE(pending.IsSent());
    EXPECT_FALSE(pending.Callback());
    EXPECT_FALSE(pending.GetErrorHandler());
    // Returned by value, so the request outlives the temporary PendingRequest that the builder
    // call made.
    return pending.GetRequest();
}

// Bodies are compared as text and not as parsed JSON, so a changed key order or number format
// fails as surely as a wrong value.
TEST(Builders, EveryEndpointHasItsPathAndBodyKeysInOrder) {
    // Given in upper case on purpose: rows that pass this Guid expect it in lower case, which
    // shows that the writer formats the value itself and does not echo the text it was parsed
    // from.
    const Engine::Guid token = *Engine::Guid::Parse("A1B2C3D4-0000-4000-8000-00000000000F");
    // Some rows pin down a format as well as a path. The user id 9007199254740993 is 2^53 + 1,
    // which a double can't hold, so it would come out changed if it passed through one. The whole
    // price 5 must be written as 5.0, while 4.99 stays as it is. An ad reward type goes out as its
    // number, here 2. CancelWatch takes its token as a string, so its upper case is kept, unlike
    // the Guid tokens of the other rows.
    const BuilderCase cases[] = {
        {"Register", Built(AuthApi::Register(4, "1.2.3")), "game/auth/register",
         R"({"platform_id":4,"client_version":"1.2.3"})"},
        {"Authenticate", Built(AuthApi::Authenticate(9007199254740993, "dev", "pw", 4, "1.2.3")),
         "game/auth/authenticate",
         R"({"user_id":9007199254740993,"device_id":"dev","password":"pw","platform_id":4,"client_version":"1.2.3"})"},
        {"GetGameDataToken", Built(AuthApi::GetGameDataToken()), "game/auth/game-data-token", "{}"},
        {"GetGameData", Built(AuthApi::GetGameData()), "game/auth/game-data", "{}"},
        {"GetUserData", Built(AuthApi::GetUserData()), "game/auth/user-data", "{}"},
        {"LinkVosk", Built(AuthApi::LinkVosk(token, "kit-session")), "game/auth/link-vosk",
         R"({"zanit":"a1b2c3d4-0000-4000-8000-00000000000f","session_token":"kit-session"})"},
        {"Heartbeat", Built(AuthApi::Heartbeat()), "game/auth/heartbeat", "{}"},
        {"SetPushToken", Built(AuthApi::SetPushToken("push")), "game/auth/set-push-token", R"({"push_token":"push"})"},
        {"UpdateLegal", Built(AuthApi::UpdateLegal(3, 2, 1, true, false)), "game/auth/update-legal",
         R"({"tos":3,"pp":2,"eula":1,"personalization":true,"sharing":false})"},
        {"SaveTutorialProgress", Built(TutorialProgressionApi::SaveTutorialProgress(5)), "game/tutorial/save",
         R"({"tutorial_progress":5})"},
        {"LevelUp", Built(PlayerApi::LevelUp()), "game/player/level-up", "{}"},
        {"Upgrade", Built(GearApi::Upgrade(77)), "game/gear/upgrade", R"({"uid":77})"},
        {"Fuse", Built(GearApi::Fuse({5, 6, 7})), "game/gear/fuse", R"({"inputs":[5,6,7]})"},
        {"Dismantle", Built(GearApi::Dismantle(8)), "game/gear/dismantle", R"({"uid":8})"},
        {"Equip", Built(InventoryApi::Equip(2, 42)), "game/inventory/equip", R"({"slot":2,"item":42})"},
        {"GetItems", Built(StoreApi::GetItems()), "game/store/get-items", "{}"},
        {"PurchaseItem", Built(StoreApi::PurchaseItem(4)), "game/store/purchase", R"({"item":4})"},
        {"AdPurchaseItem", Built(StoreApi::AdPurchaseItem(3, token)), "game/store/ad-purchase",
         R"({"item":3,"token":"a1b2c3d4-0000-4000-8000-00000000000f"})"},
        {"BeginPurchase", Built(IapApi::BeginPurchase("gems_small", 2)), "game/iap/begin-purchase",
         R"({"platform_sku":"gems_small","store_item_id":2})"},
        {"ValidatePurchase", Built(IapApi::ValidatePurchase("p1", "t1", "r", "EUR", "DE", 4.99)),
         "game/iap/validate-purchase",
         R"({"purchase_id":"p1","transaction_id":"t1","receipt_payload":"r","currency_code":"EUR",)"
         R"("country_code":"DE","price":4.99})"},
        {"ValidatePurchaseWhole", Built(IapApi::ValidatePurchase("p1", "t1", "r", "EUR", "DE", 5)),
         "game/iap/validate-purchase",
         R"({"purchase_id":"p1","transaction_id":"t1","receipt_payload":"r","currency_code":"EUR",)"
         R"("country_code":"DE","price":5.0})"},
        {"ConfirmPurchase", Built(IapApi::ConfirmPurchase("p1")), "game/iap/confirm-purchase",
         R"({"purchase_id":"p1"})"},
        {"RecoverPurchase", Built(IapApi::RecoverPurchase("sku", "t1", "r", "USD", "US", 0.99)),
         "game/iap/recover-purchase",
         R"({"platform_sku":"sku","transaction_id":"t1","receipt_payload":"r","currency_code":"USD",)"
         R"("country_code":"US","price":0.99})"},
        {"CancelPurchase", Built(IapApi::CancelPurchase("p1")), "game/iap/cancel-purchase", R"({"purchase_id":"p1"})"},
        {"AdGetState", Built(AdApi::GetState()), "game/ads/get-state", "{}"},
        {"BeginWatch", Built(AdApi::BeginWatch(AdRewardType::IdleRewardBoost)), "game/ads/begin-watch",
         R"({"type":2})"},
        {"CancelWatch", Built(AdApi::CancelWatch("A1B2C3D4-0000-4000-8000-00000000000F")), "game/ads/cancel-watch",
         R"({"token":"A1B2C3D4-0000-4000-8000-00000000000F"})"},
        {"IdleGetState", Built(IdleRewardApi::GetState()), "game/idle-rewards/get-state", "{}"},
        {"IdleClaim", Built(IdleRewardApi::Claim()), "game/idle-rewards/claim", "{}"},
        {"IdleBoost", Built(IdleRewardApi::Boost()), "game/idle-rewards/boost", "{}"},
        {"IdleAdBoost", Built(IdleRewardApi::AdBoost(token)), "game/idle-rewards/ad-boost",
         R"({"token":"a1b2c3d4-0000-4000-8000-00000000000f"})"},
        {"DailyGetState", Built(DailyRewardApi::GetState()), "game/daily-rewards/get-state", "{}"},
        {"DailyClaim", Built(DailyRewardApi::Claim()), "game/daily-rewards/claim", "{}"},
        {"GetMessages", Built(InboxApi::GetMessages()), "game/inbox/get-messages", "{}"},
        {"ReadMessage", Built(InboxApi::ReadMessage(9)), "game/inbox/read", R"({"message":9})"},
        {"ClaimMessage", Built(InboxApi::ClaimMessage(9)), "game/inbox/claim", R"({"message":9})"},
        {"DeleteMessage", Built(InboxApi::DeleteMessage(9)), "game/inbox/delete", R"({"message":9})"},
        {"TalentsBuy", Built(TalentsApi::Buy()), "game/talents/buy", "{}"},
        {"StartChapter", Built(ChapterModeApi::StartChapter(3, {11, 12}, {21})), "game/chapters/start",
         R"({"chapter_id":3,"gear":[11,12],"weapons":[21]})"},
        {"Revive", Built(ChapterModeApi::Revive()), "game/chapters/revive", "{}"},
        {"AdRevive", Built(ChapterModeApi::AdRevive(token)), "game/chapters/ad-revive",
         R"({"token":"a1b2c3d4-0000-4000-8000-00000000000f"})"},
        {"ClaimStageReward", Built(ChapterModeApi::ClaimStageReward(2)), "game/chapters/claim-stage-reward",
         R"({"chapter_id":2})"},
    };
    // EXPECT keeps the loop going after a mismatch, so one run reports all the rows that differ,
    // each by its name.
    for (const auto& c : cases) {
        EXPECT_EQ(c.request.Address(), c.path) << c.name;
        EXPECT_EQ(Parameters::ParameterWriter::Write(c.request.GetParameters()), c.body) << c.name;
    }
}

// Both ways of reporting a run, EndChapter and UpdateChapter, must write the same record, so the
// same checks run over the two requests.
TEST(Builders, AnAbandonedRunIsEndedWithADefaultProgress) {
    // Only the state is set below; the other values checked are the ones a fresh ChapterProgress
    // starts with.
    Quor::GameApi::DataObjects::Chapters::ChapterProgress progress;
    progress.State = Quor::GameApi::DataObjects::Chapters::ChapterProgress::ChapterState::Abandoned;
    // The braced list keeps both requests alive for the whole loop, so binding them by reference
    // is fine.
    for (const Request& request :
         {Built(ChapterModeApi::EndChapter(progress)), Built(ChapterModeApi::UpdateChapter(progress))}) {
        // Parsed back here, unlike in the table test, because the checks pick out single fields
        // and leave the record's key order and its other fields open. The value is kept in body
        // since written below refers into it.
        auto body = *Engine::Json::Parse(Parameters::ParameterWriter::Write(request.GetParameters()));
        // The record sits under one key, progress, with nothing beside it; the ASSERT stops the
        // test before the lookups if that shape is wrong.
        ASSERT_EQ(body.size(), 1u);
        const auto& written = body.at("progress");
        // The state is written as a number, and Abandoned is 3.
        EXPECT_EQ(written.at("state"), 3);
        EXPECT_EQ(written.at("stage"), 0);
        // The level starts at 1 where the stage starts at 0, so a record filled with plain zeros
        // would not match.
        EXPECT_EQ(written.at("brakk_level"), 1);
        // Empty lists must be written as [] and not as null or left out.
        EXPECT_EQ(written.at("loot"), Engine::Json::Value::array());
        EXPECT_EQ(written.at("abilities"), Engine::Json::Value::array());
    }
    // The bodies are alike, so the address is what tells the two calls apart.
    EXPECT_EQ(Built(ChapterModeApi::EndChapter(progress)).Address(), "game/chapters/end");
    EXPECT_EQ(Built(ChapterModeApi::UpdateChapter(progress)).Address(), "game/chapters/update");
}

}  // namespace
