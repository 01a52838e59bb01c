// The gameplay state flow: state changes and their events, the one-frame
// deferral, the transitions and the exit to the menu.

#include "core/level_lifecycle.h"
#include "curses/curse_controller.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/object/programming_error.h"
#include "engine/object/transform.h"
#include "gameplay/gameplay_fixture.h"

#include <gmock/gmock.h>

#include <stdexcept>

using ::testing::ElementsAre;
using Quor::GameplayState;
using Quor::GameplayTransition;

namespace QuorTesting {
namespace {

class GameplayFlowTest : public GameplayFixture {};

// Walks the whole loop with the test mode advancing by itself. Stepping one frame at a time would
// catch two states chained within a single frame.
TEST_F(GameplayFlowTest, RunsTwoRoomsAndExitsToTheMenuOneFrameAtATime) {
    StartRun();
    EXPECT_EQ(mode->initCalls, 1);
    // The controller starts out in Undefined, so that is the first state left. TakeLog also
    // empties the log, so each later check sees only what happened since the last one.
    EXPECT_THAT(TakeLog(), ElementsAre("-Undefined", "+Setup"));

    // Each following state comes exactly one frame after the one before.
    const std::vector<GameplayState> firstRoom = {GameplayState::LevelConstruction, GameplayState::PreCombat,
                                                  GameplayState::InCombat};
    for (GameplayState expected : firstRoom) {
        Frames(1);
        EXPECT_EQ(controller->CurrentState(), expected);
    }
    Frames(3);
    EXPECT_EQ(controller->CurrentState(), GameplayState::InCombat);  // combat ends only when the mode says so

    controller->ChangeState(GameplayState::PostCombat);
    Frames(1);
    EXPECT_EQ(controller->CurrentState(), GameplayState::LevelComplete);
    // Drops the entries of the first room, so the next check starts with the exit from
    // LevelComplete.
    TakeLog();

    // The exit leads through the mode into the next room.
    controller->StartGameplayTransition(GameplayTransition::GoToNextLevel);
    EXPECT_EQ(controller->CurrentState(), GameplayState::LevelDestruction);
    // One frame each for LevelConstruction, PreCombat and InCombat. LevelDestruction was entered
    // within the call above and takes none.
    Frames(3);
    EXPECT_THAT(TakeLog(), ElementsAre("-LevelComplete", "+LevelDestruction", "-LevelDestruction",
                                       "+LevelConstruction", "-LevelConstruction", "+PreCombat", "-PreCombat",
                                       "+InCombat"));
    EXPECT_EQ(mode->room, 2);

    // Leaving for the menu: LevelDestruction at once, Teardown one frame later.
    controller->StartGameplayTransition(GameplayTransition::ExitToMenu);
    EXPECT_THAT(TakeLog(), ElementsAre("-InCombat", "+LevelDestruction"));
    EXPECT_EQ(mode->teardownsHandled, 0);
    Frames(1);
    EXPECT_THAT(TakeLog(), ElementsAre("-LevelDestruction", "+Teardown"));
    EXPECT_EQ(mode->teardownsHandled, 1);
    // Teardown is where the flow ends: nothing is left pending that would lead on from it.
    Frames(3);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(GameplayFlowTest, ListenersSeeTheOldStateWhenExitingAndTheNewOneWhenEntered) {
    // Switching the stored state before raising the exit event would make the first pair Undefined
    // and Setup, and listeners could no longer ask the controller what is being left.
    std::vector<std::pair<GameplayState, GameplayState>> seen;  // (event value, CurrentState at the time)
    auto a = Quor::GameplayController::ExitingState.Subscribe(
        [&](GameplayState s) { seen.emplace_back(s, controller->CurrentState()); });
    auto b = Quor::GameplayController::EnteredState.Subscribe(
        [&](GameplayState s) { seen.emplace_back(s, controller->CurrentState()); });
    controller->ChangeState(GameplayState::Setup);
    a.Reset();
    b.Reset();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(GameplayState::Undefined, GameplayState::Undefined));
    EXPECT_EQ(seen[1], std::make_pair(GameplayState::Setup, GameplayState::Setup));
}

// The services below the flow (the pool, the sound manager) clean up on
// LevelLifecycle::Leaving: it comes with Teardown and Aborting only, after the
// old state's exit and before the new state's entry.
TEST_F(GameplayFlowTest, LeavingTheLevelIsAnnouncedOnTeardownAndAbortOnly) {
    // Writes into the same log as the state events, so one comparison checks the order of all
    // three.
    auto leaving = Quor::LevelLifecycle::Leaving.Subscribe([this] { log.push_back("leaving"); });
    // Enters the states by number, each from the one before it: value 1 leaves Undefined, which is
    // 0, and value 5 leaves state 4. This needs the enum to stay without gaps, and a state added
    // after 9 needs a higher bound. No frame runs, so no deferred change can get in between.
    for (int value = 1; value <= 9; ++value) {
        const auto state = static_cast<GameplayState>(value);
        SCOPED_TRACE(Quor::GameplayStateName(state));
        controller->ChangeState(state);
        const std::string from = "-" + std::string(Quor::GameplayStateName(static_cast<GameplayState>(value - 1)));
        const std::string to = "+" + std::string(Quor::GameplayStateName(state));
        if (state == GameplayState::Teardown || state == GameplayState::Aborting)
            EXPECT_THAT(TakeLog(), ElementsAre(from, "leaving", to));
        else
            EXPECT_THAT(TakeLog(), ElementsAre(from, to));
    }
}

// The first change only brings the controller into InCombat, and its entries are dropped. The
// second must leave the log empty.
TEST_F(GameplayFlowTest, EnteringTheCurrentStateWarnsAndRaisesNothing) {
    controller->ChangeState(GameplayState::InCombat);
    TakeLog();
    controller->ChangeState(GameplayState::InCombat);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "Attempted to enter current state: InCombat"));
}

// The deferral is asked for in Setup and falls due in InCombat. It is not tied to the state it was
// asked from, so it still moves on to PostCombat.
TEST_F(GameplayFlowTest, DeferredChangeTakesEffectEvenIfTheStateMovedMeanwhile) {
    mode->autoAdvance = false;
    StartRun();
    mode->Defer(GameplayState::PostCombat);
    controller->ChangeState(GameplayState::InCombat);
    Frames(1);
    EXPECT_EQ(controller->CurrentState(), GameplayState::PostCombat);
}

// An exit normally enters LevelDestruction at once. Here the controller is already in it, so the
// call logs no change and only the Teardown one frame later remains.
TEST_F(GameplayFlowTest, ExitWhileInLevelDestructionGoesStraightToTeardown) {
    mode->autoAdvance = false;
    StartRun();
    controller->ChangeState(GameplayState::LevelDestruction);
    TakeLog();
    controller->StartGameplayTransition(GameplayTransition::ExitToMenu);
    EXPECT_TRUE(TakeLog().empty());
    Frames(1);
    EXPECT_THAT(TakeLog(), ElementsAre("-LevelDestruction", "+Teardown"));
}

// The exit is taken from a paused game, so it has to undo the pause as well: without that, the
// scale of 0 would carry over into the menu.
TEST_F(GameplayFlowTest, AfterExitToMenuEveryTransitionIsIgnoredAndTimeRunsAtFullSpeed) {
    mode->autoAdvance = false;
    StartRun();
    int pauseEvents = 0;
    auto sub = Quor::GameplayController::PauseStateChanging.Subscribe([&](bool) { ++pauseEvents; });
    controller->StartGameplayTransition(GameplayTransition::ToPaused);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0);
    controller->StartGameplayTransition(GameplayTransition::ExitToMenu);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0);

    // These come while the Teardown is still pending. Were ToPaused let through, the scale would
    // drop to 0 again; were the second exit let through, the mode could see two Teardowns.
    for (GameplayTransition later : {GameplayTransition::ToPaused, GameplayTransition::ToActive,
                                     GameplayTransition::GoToNextLevel, GameplayTransition::ExitToMenu})
        controller->StartGameplayTransition(later);
    Frames(2);
    sub.Reset();

    // The one event is the first ToPaused. Neither the exit's return to full speed nor the ignored
    // calls raise another.
    EXPECT_EQ(pauseEvents, 1);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0);
    EXPECT_EQ(mode->nextLevelRequests, 0);
    EXPECT_EQ(controller->CurrentState(), GameplayState::Teardown);
    EXPECT_EQ(mode->teardownsHandled, 1);  // one exit, one Teardown
}

// The controller keeps the wanted scale apart from the one in effect. The wanted scale goes from
// 0.5 to 0.25 during the pause, while the engine stays at 0 until the game resumes.
TEST_F(GameplayFlowTest, PauseAndResumeDriveTimeScaleAndTellListeners) {
    std::vector<bool> pauses;
    auto sub = Quor::GameplayController::PauseStateChanging.Subscribe([&](bool paused) { pauses.push_back(paused); });

    controller->ChangeTimeScale(0.5f);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5);
    controller->StartGameplayTransition(GameplayTransition::ToPaused);
    // Pauses don't nest, so the single ToActive below is enough to resume. Listeners are still
    // told of the repeat, which is why the list further down has true twice.
    controller->StartGameplayTransition(GameplayTransition::ToPaused);  // not counted
    EXPECT_TRUE(controller->IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0);

    controller->ChangeTimeScale(0.25f);  // only stored while paused
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0);
    controller->StartGameplayTransition(GameplayTransition::ToActive);
    EXPECT_FALSE(controller->IsPaused());
    // Resuming applies the scale stored during the pause, not the 0.5 from before it.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.25);
    sub.Reset();
    EXPECT_THAT(pauses, ElementsAre(true, true, false));

    // Pause and Unpause touch the time scale only.
    controller->Pause();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0);
    // IsPaused follows the transitions alone, so a scale of 0 does not by itself mean a paused
    // game.
    EXPECT_FALSE(controller->IsPaused());
    controller->Unpause();
    // Unpause goes back to the stored scale, not to 1.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.25);
}

// A value the controller doesn't know throws, unlike a known transition after an exit, which is
// silently dropped.
TEST_F(GameplayFlowTest, AnUnknownTransitionIsAProgrammingError) {
    EXPECT_THROW(controller->StartGameplayTransition(static_cast<GameplayTransition>(7)), Engine::ProgrammingError);
}

// With autoAdvance off, only the finished intro can lead to InCombat. The change waits one frame,
// and that wait is what the BossIntroFadeIn row in gameplay_abort_test.cpp interrupts.
TEST_F(GameplayFlowTest, ABossIntroEndsInCombatOneFrameAfterItsFadeIn) {
    mode->autoAdvance = false;
    StartRun();
    controller->ChangeState(GameplayState::PreCombat);
    Quor::GameplayEvents::CompleteBossIntro();
    EXPECT_EQ(controller->CurrentState(), GameplayState::PreCombat);
    Frames(1);
    EXPECT_EQ(controller->CurrentState(), GameplayState::InCombat);
}

// No mode is handed over through UseGameMode first, so Init has nothing to run for this type. It
// logs the error and leaves the controller as it was, still in Undefined.
TEST_F(GameplayFlowTest, InitWithoutAModeLogsAndCreatesNothing) {
    controller->Init(Quor::ModeType::Gauntlet);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "Improperly handled game mode type: Gauntlet"));
    EXPECT_EQ(controller->CurrentGameMode(), nullptr);
    EXPECT_EQ(controller->CurseController(), nullptr);
    EXPECT_EQ(controller->CurrentState(), GameplayState::Undefined);
}

// No template is set, so Init makes a plain object named "CurseController" and puts the component
// on it.
TEST_F(GameplayFlowTest, InitHandsTheModeToANewCurseController) {
    StartRun();
    ASSERT_NE(controller->CurseController(), nullptr);
    EXPECT_TRUE(controller->CurseController()->Initialized());
    EXPECT_FALSE(controller->CurseController()->QueueCurses());  // a Testbed run
    EXPECT_EQ(controller->CurseController()->GetGameObject().Name(), "CurseController");
    EXPECT_EQ(controller->CurrentGameMode(), mode);
}

// The template has to be set before StartRun, because Init is what creates the curse controller.
// The "(Clone)" in the name shows that the object came from the template.
TEST_F(GameplayFlowTest, InitTakesTheCurseControllerOfItsTemplateAndForgetsItOnceDestroyed) {
    Engine::Content::SetRoot(QUOR_GAMEPLAY_TEST_DATA);
    controller->SetCurseControllerTemplate(Engine::Content::LoadTemplate("templates/curses"));
    StartRun();
    Quor::Combat::Curses::CurseController* curses = controller->CurseController();
    ASSERT_NE(curses, nullptr);
    EXPECT_EQ(curses->GetGameObject().Name(), "AuthoredCurses(Clone)");
    EXPECT_EQ(curses->GetGameObject().ComponentCount(), 1u);  // the authored controller, no second one
    EXPECT_TRUE(curses->Initialized());
    // The object is gone after the next frame, and the controller then has to answer null rather
    // than hand out a dangling pointer.
    Engine::Destroy(curses->GetGameObject());
    Frames(1);
    EXPECT_EQ(controller->CurseController(), nullptr);
    Engine::Content::SetRoot(QUOR_CONTENT_DIR);
}

// The controller adds nothing of its own: each call reaches the mode exactly once, and the figures
// compared are the mode's answers.
TEST_F(GameplayFlowTest, ModeCallsAreForwarded) {
    StartRun();
    controller->IntroFinished();
    controller->SelectAbilityFinished();
    EXPECT_EQ(mode->introsFinished, 1);
    EXPECT_EQ(mode->abilitiesSelected, 1);
    EXPECT_EQ(controller->MaxPlayerLevel(), 10);
    EXPECT_EQ(controller->LevelUpCost(), 100);
    EXPECT_FLOAT_EQ(controller->TotalScale(), 0.5f);
    EXPECT_TRUE(controller->HasNextLevel());
}

// The fixture's controller came first and keeps the singleton. The second one is destroyed within
// a frame, so it is watched through a Ref; the plain reference must not be used after that.
TEST_F(GameplayFlowTest, ASecondControllerDestroysItselfAndTheFirstStays) {
    auto& second = Engine::GameObject::Create("Second").AddComponent<Quor::GameplayController>();
    Engine::Ref<Quor::GameplayController> secondRef(second);
    Frames(1);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Info,
                              "Duplicate GameplayController singleton created. It will be destroyed."));
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Quor::GameplayController::Instance(), controller);
}

}  // namespace
}  // namespace QuorTesting
