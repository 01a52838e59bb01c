// The chapter run's walk through the gameplay states, room after room.

#include "modes/chapter_fixture.h"

#include "presentation/audio/music_track_component.h"
#include "presentation/audio/sound_manager.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using ::testing::ElementsAre;
using Quor::GameplayState;

namespace ModesTesting {
namespace {

// Walks chapter runs through the gameplay states on the fixture's manual clock and checks which
// states were entered, what was sent to the host and when the run ends. Each test builds a chapter
// from small code rooms, starts it and then steps frames, by count or until a state is reached.
// The fixture collects entered states in one list that TakeStates empties, so a second check sees
// just what came after the first. Requests are counted from the host's recording and are not
// answered here.
class ChapterFlowTest : public ChapterFixture {
protected:
    // Matches by substring, so the address may carry more text around the given part; no match
    // gives 0.
    int Sent(const std::string& address) const {
        int count = 0;
        for (const std::string& sent : host.Addresses())
            if (sent.find(address) != std::string::npos) ++count;
        return count;
    }
};

TEST_F(ChapterFlowTest, AnEmptySequenceTearsDownOneFrameLaterAndEndsTheRunAsAbandoned) {
    Start(MakeChapter({}));
    EXPECT_THAT(TakeStates(), ElementsAre("+Setup"));
    Frames(1);
    EXPECT_THAT(TakeStates(), ElementsAre("+Teardown"));
    // Has to pass before Body(0) is read: an empty queue would throw there, and the end is
    // expected to be the first request queued.
    ASSERT_EQ(Sent("game/chapters/end"), 1);
    auto body = nlohmann::json::parse(Body(0));
    EXPECT_EQ(body["progress"]["state"], 3);
    EXPECT_EQ(host.menuEntries, 1);
    EXPECT_EQ(controller->Player(), nullptr);
}

// The first room without enemies: the intro, then straight to PostCombat;
// the second: its fade-in leads to PostCombat without a fight.
TEST_F(ChapterFlowTest, RoomsWithoutEnemiesGoFromPreCombatToPostCombatAndComplete) {
    Start(MakeChapter({Room(), Room()}));
    ClearFirstRoom();
    EXPECT_THAT(TakeStates(), ElementsAre("+Setup", "+LevelConstruction", "+PreCombat", "+PostCombat", "+LevelComplete"));
    EXPECT_EQ(mode->LevelIndex(), 0);
    EXPECT_EQ(mode->CurrentStage(), 1);
    EXPECT_EQ(mode->IntroCutscene(), nullptr) << "the intro's copy goes once the intro ends";
    NextRoomToComplete();
    EXPECT_THAT(TakeStates(), ElementsAre("+LevelDestruction", "+LevelConstruction", "+PreCombat", "+PostCombat",
                                          "+LevelComplete"));
    EXPECT_EQ(mode->CurrentStage(), 2);
    // With the fixture's stage scale of 0.5, stage 2 gives 1.0; together with the chapter scale of
    // 1 the total is 2.0.
    EXPECT_FLOAT_EQ(mode->StageScale(), 1.0f);
    EXPECT_FLOAT_EQ(mode->TotalScale(), 2.0f);
}

TEST_F(ChapterFlowTest, TheLastRoomsExitWinsTheRunAndTheWayToTheMenuSendsNoSecondEnd) {
    int victories = 0;
    Engine::Subscription victory = Quor::GameplayEvents::OnVictory.Subscribe([&] { ++victories; });
    Start(MakeChapter({Room()}));
    ClearFirstRoom();
    EXPECT_FALSE(mode->HasNextLevel());
    controller->StartGameplayTransition(Quor::GameplayTransition::GoToNextLevel);
    controller->StartGameplayTransition(Quor::GameplayTransition::GoToNextLevel);  // the exit entered twice
    Frames(3);
    EXPECT_EQ(controller->CurrentState(), GameplayState::LevelComplete);
    EXPECT_EQ(victories, 1);
    ASSERT_EQ(Sent("game/chapters/end"), 1);
    controller->StartGameplayTransition(Quor::GameplayTransition::ExitToMenu);
    ASSERT_TRUE(RunUntil(GameplayState::Teardown));
    Frames(2);
    EXPECT_EQ(Sent("game/chapters/end"), 1);
    // An inclusive index, which needs at least one request; the assertion on the sent end above
    // guarantees that, otherwise the unsigned subtraction would wrap around.
    std::size_t last = host.requests.Count() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        if (host.requests.Address(i).find("end") != std::string::npos) {
            EXPECT_EQ(nlohmann::json::parse(Body(i))["progress"]["state"], 1);
        }
    }
    EXPECT_EQ(host.menuEntries, 1);
}

TEST_F(ChapterFlowTest, TwoPendingLevelUpsOpenTwoScreensOneAfterTheOtherThenTheRoomCompletes) {
    Start(MakeChapter({Room()}));
    ASSERT_TRUE(RunUntil(GameplayState::PreCombat));
    // The fixture's table asks 10 for level 2 and 20 more for level 3, so these amounts leave
    // exactly two level-ups pending and no experience over.
    controller->AddExperience(10);  // level 2
    controller->AddExperience(20);  // level 3
    ASSERT_EQ(controller->PendingLevelUps(), 2);
    ASSERT_TRUE(RunUntil(GameplayState::PostCombat));
    // More frames than one screen needs: the second must stay closed until FinishLevelUp is raised
    // for the first.
    Frames(3);
    EXPECT_EQ(levelUpScreens, 1);
    EXPECT_EQ(controller->CurrentState(), GameplayState::PostCombat);
    Quor::GameplayEvents::FinishLevelUp();
    Frames(3);
    EXPECT_EQ(levelUpScreens, 2);
    EXPECT_EQ(controller->CurrentState(), GameplayState::PostCombat);
    Quor::GameplayEvents::FinishLevelUp();
    Frames(2);
    EXPECT_EQ(levelUpScreens, 2);
    EXPECT_EQ(controller->CurrentState(), GameplayState::LevelComplete);
}

TEST_F(ChapterFlowTest, TheExperienceBarHoldsTheLevelUpUntilItHasFinished) {
    Start(MakeChapter({Room()}));
    ASSERT_TRUE(RunUntil(GameplayState::PreCombat));
    controller->AddExperience(10);
    // Marks the bar as still filling. The pending level-up then waits in PostCombat, here for five
    // frames, until XpUpdateFinished is raised.
    Quor::GameplayEvents::XpUpdateStarted();
    ASSERT_TRUE(RunUntil(GameplayState::PostCombat));
    Frames(5);
    EXPECT_EQ(levelUpScreens, 0);
    Quor::GameplayEvents::XpUpdateFinished();
    Frames(2);
    EXPECT_EQ(levelUpScreens, 1);
}

TEST_F(ChapterFlowTest, InsertedRoomsKeepStageZeroAndRunTheirActionOnceWhenTheLastIsLeft) {
    int actions = 0;
    // The host is prepared before Start because the mode takes the insert while starting: its
    // count is already 2 right afterwards.
    host.insert = std::make_shared<Quor::Levels::LevelsInsert>();
    host.insert->levelAssets = {Room(), Room()};
    host.insertAction = [&] { ++actions; };
    Start(MakeChapter({Room(), Room()}));
    EXPECT_EQ(mode->InsertedLevelCount(), 2);
    std::vector<int> stages;
    ClearFirstRoom();
    stages.push_back(mode->CurrentStage());
    NextRoomToComplete();
    stages.push_back(mode->CurrentStage());
    EXPECT_EQ(actions, 0) << "room 2's LevelComplete has not been left yet";
    NextRoomToComplete();
    stages.push_back(mode->CurrentStage());
    EXPECT_EQ(actions, 1);
    NextRoomToComplete();
    stages.push_back(mode->CurrentStage());
    // Four rooms are played, two inserted and two of the chapter. The inserted ones report stage
    // 0, so the chapter's own first room is still stage 1.
    EXPECT_THAT(stages, ElementsAre(0, 0, 1, 2));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(mode->InsertedLevelCount(), 0);
}

TEST_F(ChapterFlowTest, LevelUpCostFollowsTheChaptersTableAndIsTheLargestIntAtTheTop) {
    Start(MakeChapter({Room()}));
    EXPECT_EQ(mode->MaxPlayerLevel(), 4);
    // Three costs give four levels. Level 4 has no next one, so its cost is the largest int, which
    // keeps a further level-up out of reach.
    const std::vector<std::pair<int, int>> cases = {{1, 10}, {2, 20}, {3, 30}, {4, 2147483647}};
    for (auto [level, cost] : cases) {
        SCOPED_TRACE(level);
        controller->SetPlayerLevelForResume(level, 0);
        EXPECT_EQ(mode->LevelUpCost(), cost);
    }
}

TEST_F(ChapterFlowTest, AnAbortKeepsTheRunOpenAndNoDeferredChangeFollowsIt) {
    Start(MakeChapter({Room(), Room()}));
    // Aborts in the middle of a walk that would go on to PreCombat, so a change still waiting
    // would show up within the five frames below.
    ASSERT_TRUE(RunUntil(GameplayState::LevelConstruction));
    controller->AbortGameMode();
    Frames(5);
    EXPECT_EQ(controller->CurrentState(), GameplayState::Aborting);
    EXPECT_EQ(Sent("game/chapters/end"), 0);
    EXPECT_EQ(controller->Player(), nullptr);
}

}  // namespace
}  // namespace ModesTesting
