// The local game server's refusals reach the game's error handlers as
// envelopes with their codes: lack of experience, gear the caller does not
// own, and bodies that do not fit.

#include "e2e/server/e2e_fixture.h"

#include "server/api/methods/auth_api.h"
#include "server/api/methods/inventory_api.h"
#include "server/api/methods/player_api.h"
#include "server/api/methods/tutorial_progression_api.h"
#include "server/api/reply_reader.h"
#include "server/data/user_data.h"

#include <algorithm>
#include <set>

namespace QuorTest::E2e {
namespace {

using Quor::GameApi::ErrorHandlerResult;
using Quor::GameApi::Parameters;
using Quor::GameApi::PendingRequest;
using Quor::GameApi::Request;
using Quor::GameApi::Response;
using Quor::GameApi::ResponseCode;
using Quor::GameApi::DataObjects::UserData;
using Quor::GameApi::Methods::AuthApi;
using Quor::GameApi::Methods::InventoryApi;
using Quor::GameApi::Methods::PlayerApi;
using Quor::GameApi::Methods::TutorialProgressionApi;

// Asks the local server for things it must turn down and checks the code, and in places the
// message and timestamp, of the refusal that comes back. Tests that need gear begin with Launch,
// whose record supplies the uids; the others only Register. Most requests go through the client's
// queue by way of Call, which yields either a reply or a failure. The level-up test attaches its
// own handlers instead, to see the order they run in, and the last test posts raw bodies and
// parses the answers itself.
constexpr std::int32_t kPrimaryWeaponSlot = 1;

class E2eRefusalsTest : public ServerE2eTest {
protected:
    // Logs in, downloads the catalogue (which types the record's gear) and
    // reads the record, as the launch does.
    UserData Launch() {
        Register();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method must
        // return a record. A failed download is recorded and the read still goes ahead.
        EXPECT_TRUE(DownloadCatalogue());
        return ReadUserData();
    }
    UserData ReadUserData() {
        auto reply = Call(AuthApi::GetUserData());
        EXPECT_TRUE(reply.reply) << "user data refused with " << static_cast<int>(reply.Code());
        // After a refusal the caller gets a default-constructed record and runs on, so it has to
        // check what it needs from it.
        return reply.reply ? reply.reply->userData : UserData();
    }
    // Merges the four gear lists into one ordered set, so the highest uid is at rbegin(). That is
    // only valid on a set that is not empty.
    static std::set<std::int64_t> GearUids(UserData& record) {
        std::set<std::int64_t> uids;
        for (const auto& gear : record.Weapons()) uids.insert(gear->uid);
        for (const auto& gear : record.Equipment()) uids.insert(gear->uid);
        for (const auto& gear : record.Launchers()) uids.insert(gear->uid);
        for (const auto& gear : record.Ultimates()) uids.insert(gear->uid);
        return uids;
    }
    // Takes the first slot with this id; 0 means the record has no such slot.
    static std::int64_t SlotItem(const UserData& record, std::int32_t slotId) {
        for (const auto& slot : record.Inventory.slots)
            if (slot.id == slotId) return slot.itemUid;
        return 0;
    }
};

TEST_F(E2eRefusalsTest, LevelUpWithoutEnoughExperienceReachesTheErrorHandlerThenTheDefault) {
    Register();
    std::vector<std::string> trace;
    client->SetDefaultErrorHandler([&](const Request& request, const Response& reply) {
        trace.push_back("default " + request.Address() + " " + std::to_string(static_cast<int>(reply.responseCode)));
        return ErrorHandlerResult::Handled;
    });
    std::string message;
    PlayerApi::LevelUp()
        .SetCallback([&](const PlayerApi::LevelUpResponse&) { trace.push_back("success"); })
        .SetErrorHandler([&](const Request& request, const Response& reply) {
            trace.push_back("own " + request.Address() + " " + std::to_string(static_cast<int>(reply.responseCode)));
            message = reply.message;
            // Unhandled is what passes the refusal on to the client's default handler, which adds
            // the second entry the wait below needs.
            return ErrorHandlerResult::Unhandled;
        })
        .Send(*client);
    PumpUntil([&] { return trace.size() >= 2; });
    // Comparing the whole trace fixes the order of the two handlers and also shows that the
    // success callback did not run.
    EXPECT_EQ(trace, (std::vector<std::string>{"own game/player/level-up 2311", "default game/player/level-up 2311"}));
    EXPECT_FALSE(message.empty()) << "the popup shows the server's text";
}

TEST_F(E2eRefusalsTest, GearTheCallerDoesNotOwnIsRefusedAndNoRecordChanges) {
    UserData first = Launch();
    // The new account takes over the session, so every call from here on is made as the second
    // player.
    Register();
    UserData second = ReadUserData();
    // Uids count per player, so a uid beyond every item of both players is
    // one this caller cannot own, whoever else may hold that number.
    const auto firstUids = GearUids(first);
    const auto secondUids = GearUids(second);
    ASSERT_FALSE(firstUids.empty());
    ASSERT_FALSE(secondUids.empty());
    // With highest uids of 12 and 15, for example, this gives 16. The two assertions above make it
    // valid to dereference rbegin().
    const std::int64_t notOwned = std::max(*firstUids.rbegin(), *secondUids.rbegin()) + 1;

    // 0 and -1 are well-formed numbers, so they too must be answered as gear not owned and not as
    // a parameter error.
    for (std::int64_t uid : {notOwned, std::int64_t{0}, std::int64_t{-1}}) {
        auto refused = Call(InventoryApi::Equip(kPrimaryWeaponSlot, uid));
        ASSERT_TRUE(refused.failure) << uid;
        EXPECT_EQ(refused.failure->responseCode, ResponseCode::ResourceNotOwned) << uid;
    }
    // Reads the record from the server again, so a refused call that had still changed the slot
    // would show up here.
    EXPECT_EQ(SlotItem(ReadUserData(), kPrimaryWeaponSlot), SlotItem(second, kPrimaryWeaponSlot));
}

TEST_F(E2eRefusalsTest, BodiesThatDoNotFitAreRefusedThroughTheQueue) {
    Register();
    struct Case {
        const char* name;
        Request request;
        ResponseCode expected;
    };
    // Equip takes typed arguments and cannot express a slot given as text or a missing item, so
    // those bodies are built by hand. The flags row uses 8, the first value above the limit of 7.
    const Case cases[] = {
        {"slot as text", Request("game/inventory/equip", Parameters{{"slot", std::string("one")}, {"item", std::int64_t{1}}}),
         ResponseCode::ParameterError},
        {"item missing", Request("game/inventory/equip", Parameters{{"slot", std::int32_t{1}}}),
         ResponseCode::ParameterError},
        {"slot out of range", Request("game/inventory/equip", Parameters{{"slot", std::int32_t{10}}, {"item", std::int64_t{1}}}),
         ResponseCode::ParameterError},
        {"tutorial flags above 7", TutorialProgressionApi::SaveTutorialProgress(8).GetRequest(),
         ResponseCode::ParameterError},
        {"empty equip body", Request("game/inventory/equip"), ResponseCode::ParameterError},
    };
    for (const auto& c : cases) {
        // Wrapping the bare request lets it take the same queue as the typed calls, with the plain
        // envelope as its reply type.
        auto reply = Call(PendingRequest<Response>(c.request));
        ASSERT_TRUE(reply.failure) << c.name;
        EXPECT_EQ(reply.failure->responseCode, c.expected) << c.name;
        EXPECT_FALSE(reply.failure->message.empty()) << c.name;
        EXPECT_TRUE(reply.failure->utcTimestamp.has_value()) << c.name;
    }
    // The session survives the refusals.
    EXPECT_EQ(Call(AuthApi::Heartbeat()).Code(), ResponseCode::Success);
}

TEST_F(E2eRefusalsTest, ABodyThatIsNotOneJsonObjectGetsAParameterErrorEnvelope) {
    Register();
    // Covers broken syntax, no body, valid JSON that is not an object, an object cut short, and
    // bytes that are not valid UTF-8.
    for (const char* body : {"{not json", "", "[]", "null", "{\"slot\":1,", "\xff\xfe"}) {
        const Engine::Http::Result result = PostRaw("game/inventory/equip", body);
        // The refusal has to arrive as an ordinary HTTP answer, so the transport is checked before
        // the body is parsed.
        ASSERT_TRUE(result.transportOk) << body;
        Response envelope;
        ASSERT_TRUE(Quor::GameApi::ReadReply(result.body, envelope)) << body << ": " << result.body;
        EXPECT_EQ(envelope.responseCode, ResponseCode::ParameterError) << body;
        EXPECT_TRUE(envelope.utcTimestamp.has_value()) << body;
    }
}

}  // namespace
}  // namespace QuorTest::E2e
