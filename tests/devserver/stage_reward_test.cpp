// game/chapters/claim-stage-reward: the lowest unclaimed stage reward the
// player's best run has reached, one claim at a time. Chapter 1 rewards
// stage 5 with 20 gems and stage 10 with 500 gold and a helmet.

#include "devserver/chapter_fixture.h"

namespace Quor::DevServer::Testing {
namespace {

using GameApi::DataObjects::CurrencyResourceModel;
using GameApi::DataObjects::EquipmentResourceModel;
using GameApi::Methods::ChapterModeApi;
using ClaimResponse = ChapterModeApi::ClaimStageRewardResponse;

// Sends claims through the typed client API; the tests then compare each reply with the player's
// state as User() and Currency() report it.
class StageRewardTest : public ChapterServerTest {
protected:
    QuorTest::E2e::Outcome<ClaimResponse> Claim(int chapter = 1) {
        return Call(ChapterModeApi::ClaimStageReward(chapter));
    }
    int ClaimCode(int chapter = 1) { return static_cast<int>(Claim(chapter).Code()); }
    int HighestRewardClaimed() {
        for (const auto& stats : User().ChapterProgression.Chapters)
            if (stats.ChapterId == 1) return stats.HighestStageRewardClaimed;
        // No statistics for chapter 1 at all, as distinct from 0, an entry with no reward claimed
        // yet.
        return -1;
    }
};

TEST_F(StageRewardTest, RefusedWithoutAReachedStage) {
    // Chapters 99 and -1 are refused with 2340; chapters 1 and 2, in which no run has been played
    // yet, with 2320.
    const std::pair<int, int> cases[] = {{99, 2340}, {-1, 2340}, {1, 2320}, {2, 2320}};
    for (const auto& [chapter, code] : cases) EXPECT_EQ(ClaimCode(chapter), code) << chapter;

    // Stage 12 would cover both rewards of chapter 1, so this refusal comes from the run's state,
    // not from its stage.
    PlayRun(RunState::Abandoned, 12);
    EXPECT_EQ(ClaimCode(), 2320) << "an abandoned run reaches nothing";
    PlayRun(RunState::Lost, 4);
    EXPECT_EQ(ClaimCode(), 2320) << "stage 4 is below the first reward";
    // The id is a string here, which the typed call cannot send, so the JSON is posted by hand.
    EXPECT_EQ(PostJson("game/chapters/claim-stage-reward", R"({"chapter_id":"1"})")["code"], 2200);
    EXPECT_EQ(HighestRewardClaimed(), 0);
}

TEST_F(StageRewardTest, EachClaimTakesTheLowestReachedStageAndGrantsItsResources) {
    // One lost run to stage 12 passes stages 5 and 10, so two claims succeed and the third is
    // refused. The balances are read after the run, so whatever it changed is not counted as part
    // of a reward.
    PlayRun(RunState::Lost, 12);
    const std::int64_t gems = Currency(kGems);
    const std::int64_t gold = Currency(kGold);

    const auto first = Claim();
    ASSERT_TRUE(first.reply) << static_cast<int>(first.Code());
    EXPECT_EQ(first.reply->stage, 5);
    ASSERT_EQ(first.reply->resources.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<CurrencyResourceModel>(first.reply->resources[0])->amount, 20);
    EXPECT_EQ(Currency(kGems), gems + 20);
    EXPECT_EQ(HighestRewardClaimed(), 5);

    const auto second = Claim();
    ASSERT_TRUE(second.reply);
    EXPECT_EQ(second.reply->stage, 10);
    ASSERT_EQ(second.reply->resources.size(), 2u);
    const auto helmet = std::dynamic_pointer_cast<EquipmentResourceModel>(second.reply->resources[1]);
    ASSERT_TRUE(helmet);
    EXPECT_GT(helmet->uid, kRifleUid) << "a fresh uid";
    EXPECT_EQ(Currency(kGold), gold + 500);
    const auto owned = User().Equipment();
    // The helmet is the only equipment listed, and its uid must match the reply's, or client and
    // server would name the same item differently.
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0]->uid, helmet->uid);

    EXPECT_EQ(ClaimCode(), 2320) << "nothing left to claim";
    EXPECT_EQ(Currency(kGold), gold + 500);
    EXPECT_EQ(HighestRewardClaimed(), 10);
}

// The claim button stays enabled during the request, so two claims can go out
// back to back: the second is granted only when another stage is claimable.
TEST_F(StageRewardTest, ADoubleTapClaimsOnlyWhatIsClaimable) {
    const auto doubleTap = [this] {
        // Sized up front because the callbacks hold references to the elements; growing the vector
        // would leave them dangling.
        std::vector<QuorTest::E2e::Outcome<ClaimResponse>> outcomes(2);
        for (auto& outcome : outcomes)
            ChapterModeApi::ClaimStageReward(1)
                .SetCallback([&outcome](const ClaimResponse& reply) { outcome.reply = reply; })
                .SetErrorHandler([&outcome](const GameApi::Request&, const GameApi::Response& reply) {
                    outcome.failure = reply;
                    return GameApi::ErrorHandlerResult::Handled;
                })
                .Send(*client);
        // Pumping starts only once both requests are sent, so the second does not wait for the
        // first one's reply.
        PumpUntil([&] { return outcomes[0].Done() && outcomes[1].Done(); });
        return std::make_pair(static_cast<int>(outcomes[0].Code()), static_cast<int>(outcomes[1].Code()));
    };
    // A win at stage 7 reaches stage 5 but not stage 10, so the second tap finds nothing to claim.
    PlayRun(RunState::Won, 7);
    EXPECT_EQ(doubleTap(), std::make_pair(1000, 2320));
    // A run that ends exactly on stage 10 reaches it. Stage 5 is already claimed, so again a
    // single reward is open, and gold must rise by 500 once, not by 1000.
    PlayRun(RunState::Lost, 10);
    const std::int64_t gold = Currency(kGold);
    EXPECT_EQ(doubleTap(), std::make_pair(1000, 2320));
    EXPECT_EQ(Currency(kGold), gold + 500);
}

}  // namespace
}  // namespace Quor::DevServer::Testing
