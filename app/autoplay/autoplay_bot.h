#pragma once
// AutoplayBot: plays the game as a player would. Between two frames it reads
// the game's state (the application and gameplay states, the hero, the
// enemies, the room's pieces, the popups and screens) and acts only through
// a player's means: a finger on the floating stick (scripted input) and
// button clicks through their click path. It keeps the trace of a run
// (states, rooms, kills, the hero's health at each room's end) and says when
// the script is done or has failed.

#include "autoplay_script.h"
#include "bot_foes.h"
#include "bot_kills.h"
#include "bot_staggers.h"
#include "room_map.h"
#include "run_summary.h"

#include "engine/event/subscription.h"
#include "engine/object/ref.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Component;
}
namespace Quor {
class ChapterMode;
class PlayerController;
}
namespace Quor::AI {
class EnemyController;
}
namespace Quor::Combat {
class ICombatEnemy;
}
namespace Quor::Weapons::Launchers {
class Launcher;
}
namespace Quor::UI {
class AbilitySelectCard;
class LevelUpSlotScreen;
}
namespace Quor::UI::NpcEncounters {
class GizmetMenu;
}
namespace Quor::GameApi::DataObjects {
class ResourceModel;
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
    // The last ended run as the session's closing summary tells it.
    const RunSummary& Summary() const { return summary; }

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
    // The falling hero has gone unhurt so long that it should close in.
    bool LoiterUnhurtTooLong(Quor::PlayerController& hero);
    // The nearest enemy has stood where it is for a long while.
    bool NearestStandsStill(glm::vec3 nearest);
    // Runs from the enemies: the walkable direction that leaves the most room.
    void Flee(glm::vec3 at, glm::vec3 nearest);
    void ReleaseStick();
    // Hazard steering: the room's harmful cells as the pieces show them now
    // (read each frame: cleared hazards and destroyed pieces drop out).
    void ReadRoomHazards();
    // The point to steer to instead of next (the navigation's next corner on
    // the way to goal) when the run there would touch a hazard, saw or trap.
    glm::vec3 AroundHazards(glm::vec3 at, glm::vec3 next, glm::vec3 goal) const;
    // A hero standing in harm walks out of it first; true when it does.
    bool StepOutOfHazard(glm::vec3 at);
    // Whether the hero may run to point while kiting or loitering.
    bool HarmlessToStand(glm::vec3 point) const;
    // Power-ups: walks over one lying in the room; with the chainsaw on, into
    // the nearest enemy (the hero cannot be hurt). True when it steered.
    bool WalkToPowerUp();
    bool SawInto(const Quor::PlayerController& hero, glm::vec3 enemy);
    void TraceChainsawCatch(const Quor::PlayerController& hero);
    // --- Finishers (bot_finisher.cpp) ------------------------------------------
    // Walks the hero into the nearest staggered enemy it can reach before its
    // finisher window closes, and while berserk into the nearest enemy that is
    // no boss, whose finisher it would get; the moving hero starts the move
    // itself. True when it steered.
    bool WalkIntoStaggered(const Quor::PlayerController& hero);
    // The way to a staggered enemy this far off is short enough for what is left of its window.
    static bool InFinisherWindow(const Quor::AI::EnemyController& enemy, float distance);
    // From the death notification: counts the enemies that die in a finisher.
    void NoteFinisherDeath(const Quor::AI::EnemyController& enemy);
    // Reads the finisher's start and end from the hero (nullptr: none about)
    // and traces "room N: finisher kill" for one that ended with its enemy dead.
    void TraceFinisher(const Quor::PlayerController* hero);
    bool finisherRunning = false;
    int finisherDeaths = 0;
    int finisherDeathsAtStart = 0;
    // --- end of finishers --------------------------------------------------------
    // The level-up card to take (bot_cards.cpp).
    static Quor::UI::AbilitySelectCard* ChooseCard(Quor::UI::LevelUpSlotScreen& screen);
    // Walks a hurt hero over a heal lying in the room (bot_pickups.cpp); in
    // the fight only when that is safe. True when it steered.
    bool WalkToHealthPickup(Quor::PlayerController& hero, bool inFight);
    // Steps off the line of an enemy shot about to land (bot_dodge.cpp); true when it steered.
    bool DodgeShots(const Quor::PlayerController& hero);

    // A kite that has run kLongKiteFrames without the room opening up: the
    // enemies keep pace, so the hero stands and fires a while instead.
    bool KiteRanTooLong() const;
    // While the hero is meant to fall: direction turned away from any
    // collectable pickup near enough to be taken, so no heal keeps it standing.
    glm::vec3 AwayFromPickups(glm::vec3 at, glm::vec3 direction) const;
    bool FallingHere() const;
    // Asks the server for the player's record and compares it with the client's; done once it agrees.
    // A won run's claimed loot: some, and no currency above the run's most.
    void CheckClaimedLoot(const Quor::ChapterMode& mode);
    void CheckRecords();
    // After a won run: the server granted exactly the loot it claimed, capped by the run's most.
    bool CheckGrantedLoot();

    AutoplayScript script;
    std::vector<std::string> trace;
    RunSummary summary;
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
    // The last won run's claimed loot (never empty once checked) and most, kept for the grant check;
    // cleared when a run starts.
    std::vector<std::shared_ptr<Quor::GameApi::DataObjects::ResourceModel>> wonClaimed;
    std::vector<std::shared_ptr<Quor::GameApi::DataObjects::ResourceModel>> wonMaxLoot;

    bool fingerDown = false;
    RoomMap roomHazards;
    // The last point a walk steered to (for the verbose trace).
    glm::vec3 steeringTo{0.0f};
    const void* verboseMapShown = nullptr;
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
    int loiterHealth = -1;
    int loiterUnhurtFrames = 0;
    std::size_t loiterContactRound = 0;
    glm::vec3 stillMark{0.0f};
    int stillFrames = 0;
    int stillHealth = 0;
    // Set once the revive offer is answered: one fall is what the script asks.
    bool fallen = false;
    bool chainsawHolding = false;
    Engine::Ref<Engine::Component> answeredRevive;
    Engine::Ref<Engine::Component> answeredLevelUp;
    // --- Characters (bot_characters.cpp) ---
    // A character's menu, answered as a player would through its cards and
    // buttons: the angel's ability card, the devil accepted or refused as the
    // script says, the wheel spun (its prize traced once the menu tells it).
    bool AnswerNpcMenu();
    void TraceWheelPrize(Quor::UI::NpcEncounters::GizmetMenu& wheel);
    // After the fight: walks to the nearest character still waiting behind its
    // line; true when it steered.
    bool WalkToWaitingCharacter(glm::vec3 at);
    int framesInLine = 0;
    bool leavingLine = false;
    Engine::Ref<Engine::Component> answeredNpcMenu;
    Engine::Ref<Engine::Component> tracedWheelPrize;
    // --- end of characters ---
    // --- Aim (bot_aim.cpp) ---
    // True while the standing hero should rather walk toward its enemy: it
    // has fired a long while without wounding any enemy.
    bool StandingInVain();
    int vainStandFrames = 0;
    long long vainStandHealth = 0;
    int closeInFrames = 0;
    // --- end of aim ---
    // --- Loadout (bot_loadout.cpp) ---
    // Swaps to the secondary weapon for a close enemy and sets the charged
    // ultimate off, through the HUD's buttons; traces each once a room.
    void UseLoadout();
    void SwapForCloseEnemy(Quor::PlayerController& hero, float nearest);
    // Traces the gear worn once a run, then a swap, a launcher shot and an ultimate once a room.
    void TraceLoadout(const Quor::PlayerController& hero);
    // "primary X, secondary Y, launcher Z, ultimate W" as the inventory wears them.
    static std::string WornGear();
    int loadoutTracedRun = -1;
    // True the first time in this room of this run for that trace line.
    bool FirstInRoom(int& tracedRoom) const;
    // How far the hero meant to fall keeps from the nearest enemy.
    float LoiterDistance(const Quor::PlayerController& hero) const;
    bool secondaryWasInHand = false;
    bool ultimateWasActive = false;
    Engine::Ref<Quor::Weapons::Launchers::Launcher> tracedLauncher;
    float launcherTimer = 0.0f;
    int swapTracedRoom = -1;
    int launcherTracedRoom = -1;
    int ultimateTracedRoom = -1;
    // --- end of loadout ---
    Engine::Subscription deathSubscription;
    Engine::Subscription heroDeathSubscription;
    FoeWatch foes;  // bot_foes.cpp
    StaggerWatch staggers{trace, room};  // bot_staggers.cpp
    KillTally roomKillKinds;  // bot_kills.cpp
    // --- Chapter choice (bot_chapter.cpp) ---
    // Before a menu run: selects the script's chapter as the menu would
    // (the one act that is not a click). False when the script names no
    // known chapter (the bot fails then).
    bool SelectScriptChapter();
    // --- end of chapter choice ---
    // --- Ambushers (bot_ambush.cpp) ---
    // Enemies that hide until the hero comes near (the Pelgra): left aside
    // while other enemies stand, then sought out: the hero walks up within
    // their reveal reach and stands to fire. True when it steered or stood.
    static bool IsAmbusher(const Quor::Combat::ICombatEnemy& enemy);
    bool SeekAmbusher(glm::vec3 at);
    // --- end of ambushers ---
};

}  // namespace QuorApp::Autoplay
