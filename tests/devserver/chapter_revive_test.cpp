// game/chapters/revive and game/chapters/ad-revive: one revive per run, paid
// in gems or by a watched advert.

#include "devserver/chapter_fixture.h"

#include "server/api/methods/ad_api.h"

namespace Quor::DevServer::Testing {
namespace {

using GameApi::DataObjects::Ads::AdRewardType;
using GameApi::Methods::AdApi;
using GameApi::Methods::ChapterModeApi;

class ChapterReviveTest : public ChapterServerTest {
protected:
    // A fresh advert token of that kind, as the game gets it before showing the advert.
    std::string Token(AdRewardType type = AdRewardType::Revive) {
        auto outcome = Call(AdApi::BeginWatch(type));
        EXPECT_TRUE(outcome.reply) << static_cast<int>(outcome.Code());
        // When the server refuses the watch, the failure is recorded and an empty id returned, so
        // the test goes on without reading an absent reply.
        return outcome.reply ? outcome.reply->rewardToken.id : std::string();
    }
    int AdRevive(const std::string& token) {
        const auto id = Engine::Guid::Parse(token);
        EXPECT_TRUE(id) << token;
        // A text that does not parse has already failed the test above. The default id only lets
        // the call go ahead.
        return CodeOf(ChapterModeApi::AdRevive(id.value_or(Engine::Guid())));
    }
    int Revive() { return CodeOf(ChapterModeApi::Revive()); }
    int RevivesLeftToday() {
        auto outcome = Call(AdApi::GetState());
        for (const auto& reward : outcome.reply->state.allotment.availableRewards)
            if (reward.rewardType == AdRewardType::Revive) return reward.amount;
        // Minus one means the state lists no revive reward at all, as opposed to one with 0
        // watches left.
        return -1;
    }
};

TEST_F(ChapterReviveTest, GemReviveIsChargedOncePerRun) {
    EXPECT_EQ(Revive(), 2300) << "no run open";
    ASSERT_TRUE(Start().reply);
    // One gem below the price of 30, to hit the limit exactly. The refusal has to name the price
    // and leave both the balance and the run's revive untouched.
    SetCurrency(kGems, 29);
    const auto refused = Call(ChapterModeApi::Revive());
    EXPECT_EQ(static_cast<int>(refused.Code()), 2311);
    ASSERT_TRUE(refused.failure);
    EXPECT_NE(refused.failure->message.find("30"), std::string::npos) << refused.failure->message;
    EXPECT_EQ(Currency(kGems), 29);

    // 75 gems pay for two revives. After the first, 45 are left, still more than the price, so the
    // second refusal is due to the run and not to the balance.
    SetCurrency(kGems, 75);
    EXPECT_EQ(Revive(), 1000);
    EXPECT_EQ(Currency(kGems), 45);
    EXPECT_EQ(Revive(), 2300) << "the run's one revive is taken";
    EXPECT_EQ(AdRevive(Token()), 2300) << "an advert does not give a second one";
    EXPECT_EQ(Currency(kGems), 45);

    // The used revive has to come from the database now, since the new server shares no memory
    // with the old one.
    Restart();
    EXPECT_EQ(Revive(), 2300) << "a restarted server still knows";

    // The next run has its own revive.
    ASSERT_TRUE(End(ProgressOf(RunState::Lost, 2)).reply);
    ASSERT_TRUE(Start().reply);
    EXPECT_EQ(Revive(), 1000);
    // 45 less the price of 30: the new run's revive is paid for like the first.
    EXPECT_EQ(Currency(kGems), 15);
}

TEST_F(ChapterReviveTest, AdReviveTakesAnOpenReviveTokenOfTheCaller) {
    // A second player's token.
    auto other = MakeClient(server->BaseUrl());
    // Registers through a second client with its own session, so the fixture's client stays logged
    // in as the first player.
    auto registered = Call(*other, GameApi::Methods::AuthApi::Register(QuorTest::E2e::kPlatformId,
                                                                        QuorTest::E2e::kClientVersion));
    ASSERT_TRUE(registered.reply);
    other->SetSessionToken(registered.reply->token);
    auto foreign = Call(*other, AdApi::BeginWatch(AdRewardType::Revive));
    ASSERT_TRUE(foreign.reply);

    // Taken before any run is open and used much later. The refusal in between leaves it open, so
    // a token does not depend on the run that was current when it was issued.
    const std::string unused = Token();
    EXPECT_EQ(AdRevive(unused), 2300) << "no run open";
    ASSERT_TRUE(Start().reply);

    const std::string cancelled = Token();
    ASSERT_EQ(CodeOf(AdApi::CancelWatch(cancelled)), 1000);
    const std::string boost = Token(AdRewardType::IdleRewardBoost);
    struct Case {
        const char* name;
        std::string token;
        int code;
    };
    // 2310 stands for a token the caller does not have, whether it belongs to someone else or to
    // nobody. 2300 stands for one of the caller's own tokens in the wrong state or of the wrong
    // kind.
    const Case cases[] = {
        {"another player's token", foreign.reply->rewardToken.id, 2310},
        {"a token never issued", "0f8fad5b-d9cb-469f-a165-70867728950e", 2310},
        {"a cancelled token", cancelled, 2300},
        {"an idle boost token", boost, 2300},
    };
    for (const Case& c : cases) EXPECT_EQ(AdRevive(c.token), c.code) << c.name;
    // Raw bodies, because the AdRevive helper can only send an id that is already a well-formed
    // GUID.
    EXPECT_EQ(PostJson("game/chapters/ad-revive", R"({"token":"not-a-guid"})")["code"], 2200);
    EXPECT_EQ(PostJson("game/chapters/ad-revive", R"({"token":7})")["code"], 2200);
    EXPECT_EQ(PostJson("game/chapters/ad-revive", "{}")["code"], 2200);
    // Beginning or cancelling a watch does not count against the daily number. Only the successful
    // revive below takes one, from 3 to 2.
    EXPECT_EQ(RevivesLeftToday(), 3) << "no refusal took a watch";

    EXPECT_EQ(AdRevive(unused), 1000);
    EXPECT_EQ(RevivesLeftToday(), 2);
    EXPECT_EQ(CodeOf(AdApi::CancelWatch(unused)), 2300) << "the token is consumed";
    EXPECT_EQ(Revive(), 2300) << "the run's one revive is taken";

    // A consumed token does not revive the next run either.
    ASSERT_TRUE(End(ProgressOf(RunState::Lost, 1)).reply);
    ASSERT_TRUE(Start().reply);
    // The new run has its revive still to take, so the refusal can only come from the spent token.
    EXPECT_EQ(AdRevive(unused), 2300);
}

TEST_F(ChapterReviveTest, AnExpiredTokenIs2332AndStaysOpen) {
    ASSERT_TRUE(Start().reply);
    const std::string token = Token();
    // Past the token's lifetime, but well within the session's, so the call is refused for the
    // token and not for the login.
    Advance(301);
    EXPECT_EQ(AdRevive(token), 2332);
    EXPECT_EQ(CodeOf(AdApi::CancelWatch(token)), 1000) << "the game cancels a refused token";
    // A fresh token works in the same run, so the expired one did not use up the run's revive.
    EXPECT_EQ(AdRevive(Token()), 1000) << "the refusal left the revive to take";
}

}  // namespace
}  // namespace Quor::DevServer::Testing
