// The request queue's order, retries and reset against the local game
// server, with the server's injected stalls and failures.

#include "e2e/server/e2e_fixture.h"

#include "engine/log/capture_sink.h"
#include "server/api/methods/auth_api.h"
#include "server/api/methods/inventory_api.h"
#include "server/data/user_data.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace QuorTest::E2e {
namespace {

using namespace std::chrono_literals;
using Engine::Log::Level;
using Quor::DevServer::FailureKind;
using Quor::GameApi::ErrorHandlerResult;
using Quor::GameApi::Request;
using Quor::GameApi::Response;
using Quor::GameApi::ResponseCode;
using Quor::GameApi::Methods::AuthApi;
using Quor::GameApi::Methods::InventoryApi;

// Drives the client's request queue while the server stalls or fails a set number of calls to one
// path, and judges order, resends and reset by what the listeners, the log and the HTTP client
// show. Each test opens a session first; most then set a failure rule, send, and pump frames until
// the listeners have run. The count in a rule matters, because each send that reaches the path
// uses up one, resends included. The token lives in the client, so a test that replaces or resets
// the client must set it again before sending.
constexpr std::int32_t kPrimaryWeaponSlot = 1;

class E2eRequestQueueTest : public ServerE2eTest {
protected:
    // Logs in and reads the record, as the launch does; the uid in the
    // primary weapon slot.
    std::int64_t LaunchAndReadPrimaryWeapon() {
        Register();
        EXPECT_TRUE(DownloadCatalogue());
        auto userData = Call(AuthApi::GetUserData());
        if (!userData.reply) {
            ADD_FAILURE() << "user data refused with " << static_cast<int>(userData.Code());
            // A return of 0 from this method comes with a recorded failure, so the test is already
            // failing when its caller goes on with that uid.
            return 0;
        }
        for (const auto& slot : userData.reply->userData.Inventory.slots)
            if (slot.id == kPrimaryWeaponSlot) return slot.itemUid;
        ADD_FAILURE() << "a new player has no primary weapon equipped";
        return 0;
    }
};

TEST_F(E2eRequestQueueTest, QueuedRequestsGoOutOneAtATimeInQueueOrder) {
    const std::int64_t weapon = LaunchAndReadPrimaryWeapon();
    // The first one is held by the server: a second send in flight would overtake it.
    ASSERT_TRUE(server->Failures().Set("game/inventory/equip", {FailureKind::Stall, 1, 200ms}));

    // Pairs the server's sequence id, which shows the order of serving, with the client frame in
    // which the callback ran, which shows the spacing.
    struct Reply {
        std::int64_t sequenceId;
        int frame;
    };
    std::vector<Reply> replies;
    int frame = 0;
    constexpr int kRequests = 4;
    // All four are queued before the first Tick, so only the queue decides when each one goes out.
    for (int i = 0; i < kRequests; ++i) {
        InventoryApi::Equip(kPrimaryWeaponSlot, weapon)
            .SetCallback([&](const InventoryApi::EquipResponse& reply) { replies.push_back({reply.sequenceId, frame}); })
            .Send(*client);
    }

    std::size_t mostInFlight = 0;
    // The frame limit keeps a lost reply from hanging the test: 5000 frames of at least 1 ms leave
    // 5 s or more, well beyond the 200 ms stall.
    while (replies.size() < kRequests && frame < 5000) {
        client->Tick();
        ++frame;
        // Sampled after each Tick. The peak must be exactly 1: a 0 would mean no send was ever
        // seen under way, a 2 that two overlapped.
        mostInFlight = std::max(mostInFlight, client->HttpClient().ActiveCount());
        if (frame == 1) {
            EXPECT_TRUE(replies.empty()) << "listeners never run in the frame of the send";
        }
        // Without this pause the frames could run out before the stalled answer arrives.
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(replies.size(), static_cast<std::size_t>(kRequests));
    EXPECT_EQ(mostInFlight, 1u);
    // If one reply is dispatched in frame 10, the next request is sent in frame 11 and its reply
    // dispatched in frame 12 at the earliest, a gap of 2.
    for (std::size_t i = 1; i < replies.size(); ++i) {
        EXPECT_GT(replies[i].sequenceId, replies[i - 1].sequenceId) << "served in queue order";
        // Dispatch, send one frame later, dispatch no earlier than the frame after.
        EXPECT_GE(replies[i].frame - replies[i - 1].frame, 2);
    }
}

TEST_F(E2eRequestQueueTest, AReadableRefusalIsDispatchedAtOnceAndNeverResent) {
    Register();
    // One use: a second send would be answered with success.
    ASSERT_TRUE(server->Failures().Set("game/auth/heartbeat", {FailureKind::Fail, 1, {}}));
    auto refused = Call(AuthApi::Heartbeat());
    EXPECT_EQ(refused.Code(), ResponseCode::ServerError);
    // Shows that the first call used up the rule and that the refusal did not cost the session.
    EXPECT_EQ(Call(AuthApi::Heartbeat()).Code(), ResponseCode::Success);
}

TEST_F(E2eRequestQueueTest, TimedOutSendsAreRepeatedAndTheThirdAnswerCounts) {
    Register();
    // The limit of 250 ms is far below the 1500 ms stall, so both stalled sends time out and the
    // third, with the rule used up, is answered.
    client = MakeClient(server->BaseUrl(), 250);
    client->SetSessionToken(sessionToken);
    ASSERT_TRUE(server->Failures().Set("game/auth/heartbeat", {FailureKind::Stall, 2, 1500ms}));
    Engine::Log::CaptureSink sink;
    EXPECT_EQ(Call(AuthApi::Heartbeat()).Code(), ResponseCode::Success);
    // That message belongs to running out of attempts, so two timeouts followed by an answer must
    // not log it.
    EXPECT_FALSE(sink.Contains("No response received"));
}

TEST_F(E2eRequestQueueTest, ThreeFailedSendsGiveTheClientMadeReply) {
    Register();
    struct Case {
        const char* name;
        // Kept as a function because each case replaces the shared client, which must happen only
        // when its turn comes.
        std::function<void()> breakTransport;
    };
    const Case cases[] = {
        {"closed port", [&] { client = MakeClient(ClosedPortUrl()); }},
        {"every send stalls",
         [&] {
             // Three stalls of 1000 ms against a limit of 200 ms cover all three attempts, so none
             // is answered in time.
             client = MakeClient(server->BaseUrl(), 200);
             ASSERT_TRUE(server->Failures().Set("game/auth/heartbeat", {FailureKind::Stall, 3, 1000ms}));
         }},
    };
    for (const auto& c : cases) {
        // Must come before the token and the default handler are set, since both belong to the
        // client this replaces.
        c.breakTransport();
        client->SetSessionToken(sessionToken);
        std::vector<std::string> trace;
        client->SetDefaultErrorHandler([&](const Request&, const Response& reply) {
            trace.push_back("default " + std::to_string(static_cast<int>(reply.responseCode)));
            return ErrorHandlerResult::Handled;
        });
        Engine::Log::CaptureSink sink;
        AuthApi::Heartbeat()
            .SetCallback([&](const AuthApi::HeartbeatResponse&) { trace.push_back("success"); })
            .SetErrorHandler([&](const Request&, const Response& reply) {
                trace.push_back("own " + std::to_string(static_cast<int>(reply.responseCode)) + " " + reply.message);
                return ErrorHandlerResult::Unhandled;
            })
            .Send(*client);
        PumpUntil([&] { return trace.size() >= 2; });
        // No server answer was read, so the code 0 and the text come from the client itself. The
        // handlers still run in the usual order, the request's own first.
        EXPECT_EQ(trace, (std::vector<std::string>{"own 0 text of ui_error_unableToConnectToGameServer", "default 0"}))
            << c.name;
        EXPECT_TRUE(sink.Contains(Level::Error, "No response received after 3 attempts")) << c.name;
        EXPECT_FALSE(sink.Contains(sessionToken)) << c.name;
    }
    // Each of the three stalled sends reached the server and used up the rule.
    EXPECT_FALSE(server->Failures().Take("game/auth/heartbeat").has_value());
}

TEST_F(E2eRequestQueueTest, ResetDropsTheRequestUnderWayAndTheQueuedOnes) {
    Register();
    ASSERT_TRUE(server->Failures().Set("game/auth/heartbeat", {FailureKind::Stall, 1, 300ms}));
    bool droppedRan = false;
    // Shared by the requests and the client's default handler, so a refusal dispatched by either
    // route sets the flag.
    const auto never = [&](const Request&, const Response&) {
        droppedRan = true;
        return ErrorHandlerResult::Handled;
    };
    // Two requests cover both situations: one is sent and held, the other is still waiting in the
    // queue when the reset comes.
    for (int i = 0; i < 2; ++i) {
        AuthApi::Heartbeat()
            .SetCallback([&](const AuthApi::HeartbeatResponse&) { droppedRan = true; })
            .SetErrorHandler(never)
            .Send(*client);
    }
    client->SetDefaultCallback([&](const Response&) { droppedRan = true; });
    client->SetDefaultErrorHandler(never);
    client->Tick();  // the first is under way, held by the server
    // With nothing in flight, the cancellation check after the reset would pass without testing
    // anything.
    ASSERT_EQ(client->HttpClient().ActiveCount(), 1u);

    client->Reset();
    EXPECT_EQ(client->QueuedCount(), 0u);
    EXPECT_EQ(client->HttpClient().ActiveCount(), 0u) << "the send under way is cancelled";

    // Requests queued after the reset go out normally, with the token set again.
    client->SetSessionToken(sessionToken);
    auto later = Call(AuthApi::Heartbeat());
    EXPECT_EQ(later.Code(), ResponseCode::Success);
    // The extra frames give a late dispatch of a dropped request time to show itself before the
    // flag is read.
    PumpFrames(*client, 20);
    EXPECT_FALSE(droppedRan);
}

}  // namespace
}  // namespace QuorTest::E2e
