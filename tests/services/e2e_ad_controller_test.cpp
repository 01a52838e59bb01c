// The advert bookkeeping against the local game server: after every refresh
// and the cancels it sends, the client's watch counts equal the server's.

#include "e2e/server/e2e_fixture.h"

#include "engine/object/game_object.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "server/api/methods/ad_api.h"
#include "server/data/utc_clock.h"
#include "services/ads/ad_controller.h"
#include "services/attribution/apps_flyer_controller.h"

#include <map>

namespace QuorTest::E2e {
namespace {

using Quor::Ads::AdController;
using Quor::Ads::AdId;
using Quor::Ads::AdMode;
using Quor::Ads::AdShowResult;
using Quor::GameApi::DataObjects::UtcClock;
using Quor::GameApi::DataObjects::Ads::AdRewardType;
using Quor::GameApi::Methods::AdApi;

// Connects a real client and server to one AdController with no advert kit, so a watch ends on the
// server's answer alone. The controller is given a plain pointer to the client, which therefore
// has to outlive its use.
class E2eAdControllerTest : public ServerE2eTest {
protected:
    void SetUp() override {
        ServerE2eTest::SetUp();
        Engine::Runtime::Get().UseClock(clock);
        Engine::Runtime::Get().Reset();
        UtcClock::SetOverride([this] { return UtcClock::UnixEpochTicks + now.load() * UtcClock::TicksPerSecond; });
        client->SetDefaultErrorHandler([this](const Quor::GameApi::Request&, const Quor::GameApi::Response&) {
            ++defaultErrors;
            return Quor::GameApi::ErrorHandlerResult::Handled;
        });
        Register();
        controller = &Engine::GameObject::Create("GameController").AddComponent<AdController>();
        controller->SetRequestHandler(client.get());
        controller->Init(AdMode::None);
    }
    // The override captures this and the runtime uses the fixture's ManualClock, so both are
    // detached before the members are destroyed.
    void TearDown() override {
        UtcClock::SetOverride(nullptr);
        Engine::Runtime::Get().Reset();
        Engine::Runtime::Get().UseSystemClock();
        ServerE2eTest::TearDown();
    }
    // The launch's refresh, pumped until the queue is empty (its cancels included).
    bool Refresh() {
        bool answered = false;
        controller->UpdateAdState([&](const AdApi::GetStateResponse&) { answered = true; }, true);
        // The callback alone isn't enough to wait for: cancels can still be in the queue at that
        // point, and their watches return only as each is answered.
        PumpUntil([&] { return answered && client->QueuedCount() == 0; });
        // Stays false after a failed refresh, because the callback is only called on success.
        return answered;
    }
    // What the server says now, by kind, and how many tokens it still lists.
    std::map<int, int> ServerCounts(std::size_t* openTokens = nullptr) {
        auto state = Call(AdApi::GetState());
        std::map<int, int> counts;
        // Without a reply the map is empty and openTokens keeps the caller's value.
        if (!state.reply) return counts;
        for (const auto& reward : state.reply->state.allotment.availableRewards)
            counts[static_cast<int>(reward.rewardType)] = reward.amount;
        if (openTokens) *openTokens = state.reply->state.rewardTokens.size();
        return counts;
    }
    std::map<int, int> ClientCounts() const {
        std::map<int, int> counts;
        for (const auto& [kind, record] : controller->Data()) counts[kind] = record.adWatchesAvailable;
        return counts;
    }

    Engine::ManualClock clock;
    AdController* controller = nullptr;
    int defaultErrors = 0;
};

TEST_F(E2eAdControllerTest, TheLaunchRefreshGivesOutstandingTokensBackAndMatchesTheServer) {
    // Opened straight through the API, so the controller learns of these tokens only from the
    // refresh.
    ASSERT_TRUE(Call(AdApi::BeginWatch(AdRewardType::Revive)).reply);
    ASSERT_TRUE(Call(AdApi::BeginWatch(AdRewardType::Revive)).reply);
    ASSERT_TRUE(Call(AdApi::BeginWatch(AdRewardType::StoreItemGold)).reply);

    ASSERT_TRUE(Refresh());
    // Starts at 99 so that a call that got no reply can't pass for zero open tokens.
    std::size_t openTokens = 99;
    const auto server = ServerCounts(&openTokens);
    EXPECT_EQ(openTokens, 0u) << "every outstanding token was cancelled";
    EXPECT_EQ(ClientCounts(), server);
    // Kind 1 loses two watches to its tokens and kind 4 one; the cancels give them back, so the
    // client goes from 1 and 1 up to 3 and 2.
    EXPECT_EQ(server.at(1), 3);
    EXPECT_EQ(server.at(4), 2);
    EXPECT_EQ(defaultErrors, 0);
}

TEST_F(E2eAdControllerTest, AWatchWithoutAnAdvertKitOpensATokenThatTheNextRefreshCancels) {
    ASSERT_TRUE(Refresh());
    std::optional<AdShowResult> result;
    std::string tokenId;
    controller->ShowAd(AdId::StoreItemGold, [&](AdShowResult shown, const Quor::Ads::AdData& data) {
        result = shown;
        if (data.adToken) tokenId = data.adToken->id;
    });
    PumpUntil([&] { return result.has_value(); });
    ASSERT_EQ(result, AdShowResult::Finished);
    // 36 characters is the length of a UUID in text form with its hyphens.
    EXPECT_EQ(tokenId.size(), 36u);
    EXPECT_EQ(controller->Find(AdId::StoreItemGold)->adWatchesAvailable, 1);
    std::size_t openTokens = 0;
    ServerCounts(&openTokens);
    EXPECT_EQ(openTokens, 1u) << "the caller redeems it; nothing did here";

    ASSERT_TRUE(Refresh());
    // openTokens still holds 1 from the call above, so the zero below proves the server answered.
    const auto server = ServerCounts(&openTokens);
    EXPECT_EQ(openTokens, 0u);
    EXPECT_EQ(ClientCounts(), server);
}

TEST_F(E2eAdControllerTest, AnUnreachableServerRaisesTheUpdateAndReachesTheDefaultHandler) {
    ASSERT_TRUE(Refresh());
    const auto before = ClientCounts();
    auto unreachable = MakeClient(ClosedPortUrl(), 300);
    int unreachableErrors = 0;
    unreachable->SetDefaultErrorHandler([&](const Quor::GameApi::Request&, const Quor::GameApi::Response&) {
        ++unreachableErrors;
        return Quor::GameApi::ErrorHandlerResult::Handled;
    });
    // The controller now points at a client local to this test; the last line puts the shared one
    // back before that client is destroyed.
    controller->SetRequestHandler(unreachable.get());
    int updates = 0;
    auto subscription = AdController::AdStateUpdated.Subscribe([&] { ++updates; });
    bool answered = false;
    controller->UpdateAdState([&](const AdApi::GetStateResponse&) { answered = true; }, true);
    // Waits on the update event, since the callback never runs for a failed refresh, and pumps the
    // unreachable client because the request was queued there.
    PumpUntil(*unreachable, [&] { return updates > 0; });
    subscription.Reset();
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(answered);
    EXPECT_EQ(unreachableErrors, 1);
    EXPECT_EQ(ClientCounts(), before);
    controller->SetRequestHandler(client.get());
}

}  // namespace
}  // namespace QuorTest::E2e
