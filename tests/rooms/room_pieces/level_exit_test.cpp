// Exits: which exit an exit point shows, the exit opening only on
// LevelComplete (also for a hero already standing in it), the outro's timing
// with the next room asked once, a pause holding the outro, and an exit
// without outro configurations.

#include "room_pieces_fixture.h"

#include "engine/anim/animator.h"
#include "engine/random/random.h"
#include "gameplay/gameplay_state.h"
#include "hero/player/player_controller.h"
#include "rooms/room_pieces/level_exit.h"
#include "rooms/room_pieces/level_exit_point.h"

#include <vector>

namespace RoomPiecesTesting {
namespace {

using Quor::GameplayState;
using Quor::PlayerController;
using Quor::LevelPieces::LevelExit;
using Quor::LevelPieces::LevelExitPoint;
using Condition = LevelExitPoint::Condition;

// Checks a room's exit and exit point by driving the game state by hand and delivering the hero's
// touch straight to the exit's trigger callbacks. An exit point picks which of its two exits is
// active, from its condition and the room number held by the counting mode. An exit opens on
// LevelComplete, takes the hero on enter or stay, and then runs an outro, timed by its
// configuration, that ends in a request to the mode. The counting mode has its automatic advance
// off, so nextLevelRequests shows how often that request was made. Opening must come before the
// touch, or the hero is not taken.
class LevelExitTest : public RoomPiecesFixture {
protected:
    // The authored WallSmash exit (variant 3, 0.2 / 0.5 / 1.5 s), shown.
    LevelExit& AuthoredExit() {
        Engine::GameObject& exit = Copy("templates/room/level_exit", {11.0f, 0.0f, 10.0f});
        exit.SetActive(true);
        return *exit.GetComponent<LevelExit>();
    }
    static bool Triggered(LevelExit& exit, const char* name) {
        return exit.GetComponent<Engine::Animator>()->IsTriggerSet(name);
    }
    // Going through PostCombat first gives a real change into LevelComplete even when the room is
    // already complete, as on the second call in the WallSmash test.
    void CompleteRoom() {
        Gameplay().ChangeState(GameplayState::PostCombat);
        Gameplay().ChangeState(GameplayState::LevelComplete);
    }
};

TEST_F(LevelExitTest, TheExitPointShowsTheAlternativeExitOnlyInTheLastRoomUnderItsCondition) {
    struct Case {
        const char* name;
        bool twoExits;
        Condition condition;
        bool lastRoom;
        bool defaultShown, alternativeShown;
    };
    const Case cases[] = {
        {"last room", true, Condition::IsLastLevel, true, false, true},
        {"a room before the last", true, Condition::IsLastLevel, false, true, false},
        {"no condition in the last room", true, Condition::None, true, true, false},
        {"only one exit", false, Condition::IsLastLevel, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mode->rooms = 3;
        // Of three rooms, room 3 is the last and room 1 is not.
        mode->room = c.lastRoom ? 3 : 1;
        auto& point = Engine::GameObject::Create("ExitPoint");
        LevelExit& main = AuthoredExit();
        LevelExit& alternative = AuthoredExit();
        main.GetTransform().SetParent(&point.GetTransform());
        alternative.GetTransform().SetParent(&point.GetTransform());
        // The spare exit stays a child of the point but is switched off and not handed over, so
        // the last case also proves that the point leaves it off.
        if (!c.twoExits) alternative.GetGameObject().SetActive(false);
        point.AddComponent<LevelExitPoint>().SetExits(&main, c.twoExits ? &alternative : nullptr, c.condition);
        Frames(1, 0.02);
        EXPECT_EQ(main.GetGameObject().ActiveSelf(), c.defaultShown);
        EXPECT_EQ(alternative.GetGameObject().ActiveSelf(), c.alternativeShown);
        Engine::Destroy(point);
        Frames(1, 0.02);
    }
}

TEST_F(LevelExitTest, TheAuthoredExitPointsShowOneExitAndTheLastRoomsItsFinalOne) {
    mode->rooms = 2;
    // Both points are tried in both rooms: in room 1 of 2 the ending point must show its default
    // exit, in room 2 of 2 its alternative, while the plain point keeps its default in either.
    for (bool last : {false, true}) {
        mode->room = last ? 2 : 1;
        Engine::GameObject& plain = Copy("pieces/exit_marker", {11.0f, 0.0f, 10.0f});
        Engine::GameObject& ending = Copy("pieces/exit_marker_last", {3.0f, 0.0f, 10.0f});
        Frames(1, 0.02);
        LevelExitPoint* plainPoint = plain.GetComponent<LevelExitPoint>();
        LevelExitPoint* endingPoint = ending.GetComponent<LevelExitPoint>();
        ASSERT_NE(plainPoint->DefaultExit(), nullptr);
        EXPECT_TRUE(plainPoint->DefaultExit()->GetGameObject().ActiveSelf());
        ASSERT_NE(endingPoint->AlternativeExit(), nullptr);
        EXPECT_EQ(endingPoint->AlternateCondition(), Condition::IsLastLevel);
        EXPECT_EQ(endingPoint->AlternativeExit()->GetGameObject().ActiveSelf(), last);
        EXPECT_EQ(endingPoint->DefaultExit()->GetGameObject().ActiveSelf(), !last);
        Engine::Destroy(plain);
        Engine::Destroy(ending);
        Frames(1, 0.02);
    }
    EXPECT_EQ(WarningsAndErrors(), 0);
}

TEST_F(LevelExitTest, OpensOnlyOnLevelCompleteAndReactsToAHeroAlreadyInside) {
    LevelExit& exit = AuthoredExit();
    Frames(1, 0.02);
    // A missing child gives null here, so the assertion below fails instead of the test
    // dereferencing a null transform.
    Engine::GameObject* openFx = exit.GetGameObject().GetTransform().Find("OpenFx") ?
        &exit.GetGameObject().GetTransform().Find("OpenFx")->GetGameObject() : nullptr;
    ASSERT_NE(openFx, nullptr);
    // Before LevelComplete the hero standing in the door is not taken.
    exit.OnTriggerStay(HeroCollider());
    Gameplay().ChangeState(GameplayState::PostCombat);
    exit.OnTriggerStay(HeroCollider());
    // Longer than the whole 2.0 s outro, so an outro started too early would have reached its
    // request by the checks below.
    RunFor(3.0);
    EXPECT_FALSE(exit.IsOpen());
    EXPECT_FALSE(openFx->ActiveSelf());
    EXPECT_FALSE(hero->IsOutro());
    EXPECT_EQ(mode->nextLevelRequests, 0);

    Gameplay().ChangeState(GameplayState::LevelComplete);
    // No frame runs between the state change and these checks: the exit must open within the
    // change itself.
    EXPECT_TRUE(exit.IsOpen());
    EXPECT_TRUE(openFx->ActiveSelf());
    EXPECT_TRUE(Triggered(exit, "Open"));
    // The stay check takes the hero still standing there.
    exit.OnTriggerStay(HeroCollider());
    EXPECT_TRUE(exit.HasPlayer());
    EXPECT_TRUE(hero->IsOutro());
}

TEST_F(LevelExitTest, TheWallSmashOutroRunsOnItsTimesAndAsksForTheNextRoomOnce) {
    LevelExit& exit = AuthoredExit();
    Frames(1, 0.02);
    CompleteRoom();
    exit.OnTriggerEnter(Stranger());
    EXPECT_FALSE(exit.HasPlayer());
    // Variant 2 of 3: the hero and the arena's dummy draw too while the outro runs.
    Engine::Random::Script(std::vector<double>(400, 2.0));
    exit.OnTriggerEnter(HeroCollider());
    exit.OnTriggerEnter(HeroCollider());  // a second touch takes nothing more
    exit.OnTriggerStay(HeroCollider());
    EXPECT_TRUE(hero->IsOutro());
    EXPECT_EQ(hero->MovementVector(), glm::vec3(0, 0, 1));

    struct Step {
        double at;
        bool doorEntered, heroAnimated;
        int requests;
    };
    // Times count from the touch, and the rows sit 0.04 s either side of each threshold. The
    // door's trigger falls at 0.2 s (0.16 no, 0.24 yes), the hero's animation at 0.5 s (0.46 no,
    // 0.54 yes), and the request 1.5 s after that, at 2.0 s (1.96 no, 2.04 yes). The row at 4.0 s
    // shows that no second request follows.
    const Step steps[] = {
        {0.16, false, false, 0}, {0.24, true, false, 0}, {0.46, true, false, 0},
        {0.54, true, true, 0},   {1.96, true, true, 0},  {2.04, true, true, 1},
        {4.0, true, true, 1},
    };
    double now = 0.0;
    for (const Step& s : steps) {
        // Runs just the difference to the last row, for example 0.24 - 0.16 = 0.08 s, so the rows
        // must be in rising order.
        RunFor(s.at - now);
        now = s.at;
        EXPECT_EQ(Triggered(exit, "Enter"), s.doorEntered) << "at " << s.at;
        EXPECT_EQ(hero->Animation().TriggerCount("OutroWallSmash"), s.heroAnimated ? 1 : 0) << "at " << s.at;
        EXPECT_EQ(mode->nextLevelRequests, s.requests) << "at " << s.at;
        // The hero's variant has been drawn once its animation has started, so the script is no
        // longer needed; clearing it again in later rows changes nothing.
        if (s.heroAnimated) Engine::Random::ClearScript();
    }
    EXPECT_EQ(hero->Animation().GetInteger("OutroVariant"), 2);
    // A second LevelComplete opens nothing new and takes nobody again.
    CompleteRoom();
    exit.OnTriggerStay(HeroCollider());
    RunFor(3.0);
    EXPECT_EQ(mode->nextLevelRequests, 1);
}

TEST_F(LevelExitTest, APausedGameHoldsTheOutroAndAnExitWithoutConfigsPlaysAPortalAtOnce) {
    auto& object = Engine::GameObject::Create("BareExit");
    LevelExit& bare = object.AddComponent<LevelExit>();
    // The bare exit must exist before the room completes, since the change to LevelComplete is
    // what opens it.
    CompleteRoom();
    bare.OnTriggerEnter(HeroCollider());
    Frames(3, 0.02);
    // Three frames of 0.02 s are enough, because without configurations there are no outro times
    // to wait for.
    EXPECT_EQ(mode->nextLevelRequests, 1);
    EXPECT_TRUE(hero->IsOutro());
    EXPECT_EQ(hero->Animation().TriggerCount("OutroWallSmash"), 0);

    LevelExit& exit = AuthoredExit();
    Frames(1, 0.02);
    // The game is already in LevelComplete when this exit is made, so it is opened directly rather
    // than by a state change.
    exit.OpenExit();
    exit.OnTriggerEnter(HeroCollider());
    Gameplay().Pause();
    RunFor(3.0);
    EXPECT_EQ(mode->nextLevelRequests, 1);
    Gameplay().Unpause();
    // The paused 3 s must not count: the full 2.0 s outro still has to run, and 2.1 s just covers
    // it, taking the count from 1 to 2.
    RunFor(2.1);
    EXPECT_EQ(mode->nextLevelRequests, 2);
}

}  // namespace
}  // namespace RoomPiecesTesting
