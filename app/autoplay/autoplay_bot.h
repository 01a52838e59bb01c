#pragma once
// AutoplayBot: plays the game as a player would. Between two frames it reads
// the game's state (the application and gameplay states, the hero, the
// enemies, the room's pieces, the popups and screens) and acts only through
// a player's means: a finger on the floating stick (scripted input) and
// button clicks through their click path. It keeps the trace of a run
// (states, rooms, kills, the hero's health at each room's end) and says when
// the script is done or has failed.

#include "autoplay_script.h"

#include "engine/event/subscription.h"
#include "engine/object/ref.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Component;
}

namespace Quor {
class ChapterMode;
}

namespace QuorApp::Autoplay {

class AutoplayBot {
public:
    explicit AutoplayBot(AutoplayScript script);
    ~AutoplayBot();

    // Reads the state after a frame and decides what to press before the next
    // one; gameSeconds is the game clock (unscaled) for the progress watch.
    void Step(double gameSeconds);

    bool Finished() const { return finished; }
    // Why the run failed; empty while it has not.
    const std::string& Failure() const { return failure; }
    // The script asks the process to stop now, leaving the run open.
    bool StopRequested() const { return stopRequested; }
    // The room counted in the current run (1-based), 0 outside one.
    int Room() const { return room; }
    // The state and room as the failure messages name them.
    std::string Where() const;
    void Fail(const std::string& why);

    const std::vector<std::string>& Trace() const { return trace; }

private:
    void ObserveStates(double gameSeconds);
    void OnRoomCleared();
    void OnRunEnded();
    bool AnswerPopups();
    void ActInMenu(double gameSeconds);
    void ActInLevel();
    bool AnswerRevive();
    bool PickLevelUpCard();
    bool PressResultsExit();
    void MoveHero();
    // Walks the hero toward goal (along the navigation surface when there is one).
    void WalkToward(glm::vec3 goal);
    void Steer(glm::vec3 direction);
    // Keeps moving close by the enemy without firing, so the enemies wound the hero.
    void LoiterNear(glm::vec3 enemy);
    // Runs from the enemies: the walkable direction that leaves the most room.
    void Flee(glm::vec3 at, glm::vec3 nearest);
    void ReleaseStick();
    bool FallingHere() const;
    // Asks the server for the player's record and compares it with the client's; done once it agrees.
    // A won run's claimed loot: some, and no currency above the run's most.
    void CheckClaimedLoot(const Quor::ChapterMode& mode);
    void CheckRecords();

    AutoplayScript script;
    std::vector<std::string> trace;
    std::string failure;
    bool finished = false;
    bool stopRequested = false;

    int lastGameState = -1;
    int lastGameplayState = -1;
    double lastProgressSeconds = 0.0;
    double playClickedAt = -1.0;

    int menuRunsStarted = 0;
    bool inRun = false;
    bool runFromMenu = false;
    int runsEnded = 0;
    std::optional<RunOutcome> lastOutcome;
    int room = 0;
    int roomKills = 0;
    int totalKills = 0;
    int allKills = 0;
    int killsSeen = 0;
    bool resultsExitPressed = false;
    bool recordsAsked = false;

    bool fingerDown = false;
    // Kiting: running from the enemies, since kiteFrames frames, last measured at kiteMark.
    bool kiting = false;
    int kiteFrames = 0;
    glm::vec3 kiteMark{0.0f};
    // Frames left to stand and fire after being cornered.
    int standFrames = 0;
    // The room's kite distance and the health the hero had in the last frame.
    float kiteFrom = 0.0f;
    int standingHealth = 0;
    int fallingHealth = -1;
    int loiterFrames = 0;
    // Set once the revive offer is answered: one fall is what the script asks.
    bool fallen = false;
    Engine::Ref<Engine::Component> answeredRevive;
    Engine::Ref<Engine::Component> answeredLevelUp;
    Engine::Subscription deathSubscription;
    Engine::Subscription heroDeathSubscription;
};

}  // namespace QuorApp::Autoplay
