#include "autoplay_bot.h"

#include "bot_ui.h"
#include "records_check.h"
#include "room_map_from_level.h"

#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "core/gameplay_events.h"
#include "launch/game_controller.h"
#include "server/api/i_request_handler.h"
#include "server/api/methods/auth_api.h"
#include "core/layer.h"
#include "core/layer_util.h"
#include "modes/chapter/chapter_mode.h"
#include "levels/level_sequence.h"
#include "server/data/resource_models.h"
#include "core/object_tags.h"
#include "engine/input/scripted_input.h"
#include "engine/log/log.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/nav_types.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/ui/button.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/i_combat_enemy.h"
#include "hero/input/stick_controller.h"
#include "combat/line_of_sight.h"
#include "hero/player/player_controller.h"
#include "levels/level.h"
#include "rooms/room_pieces/level_exit.h"
#include "rooms/pickups/pickup_trigger.h"
#include "rooms/spawning/combat_start_line.h"
#include "rooms/pickups/powerup_pickup.h"
#include "ui/framework/revive_popup.h"
#include "presentation/localization/localizer.h"
#include "ui/framework/global_popup.h"
#include "ui_run/ability_select_card.h"
#include "ui_run/chapter_result_screen.h"
#include "ui_run/level_up_slot_screen.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace QuorApp::Autoplay {
namespace {

using Quor::GameplayState;
using Quor::GameState;

constexpr double kNoProgressSeconds = 120.0;
constexpr double kPlayRetrySeconds = 5.0;
constexpr std::int64_t kFinger = 1;
// Where the finger goes down, and how far it pushes: past any stick range, so
// the hero runs at full speed.
constexpr glm::vec2 kStickCentre{540.0f, 1400.0f};
constexpr float kStickPush = 400.0f;
// The hero fires from a bit inside its range, so a small step of the enemy does not break it.
constexpr float kRangeShare = 0.85f;
// An enemy nearer than the room's kite distance (first kKiteFirst, raised by
// kKiteStep up to kKiteFromMost each time the standing hero is hurt) makes the
// hero run until the nearest is kKiteMargin further off.
constexpr float kKiteFirst = 4.5f;
constexpr float kKiteStep = 1.0f;
constexpr float kKiteFromMost = 5.5f;
constexpr float kKiteMargin = 2.0f;
// A hero that ran less than kStuckDistance in kStuckFrames is cornered and
// stands to fire for kStandFrames.
constexpr int kStuckFrames = 20;
constexpr float kStuckDistance = 0.5f;
constexpr int kStandFrames = 40;
// A kite this long ends in a stand of kLongKiteStandFrames, cornered or not:
// long enough for the weapon to tell.
constexpr int kLongKiteFrames = 240;
constexpr int kLongKiteStandFrames = 120;
// A falling hero keeps this far beyond a pickup's own reach.
constexpr float kPickupMargin = 1.0f;
// How far ahead a way out is tried, in how many directions.
constexpr float kFleeReach = 2.5f;
constexpr int kFleeDirections = 16;
constexpr float kSidestepBonus = 0.5f;
// Each walkable point kOpenReach around a step adds kOpenBonus: open floor
// over corners. A step whose direction meets the line away from the nearest
// enemy below kFleeNoCloser (a cosine) brings the hero closer and is not taken.
constexpr float kOpenBonus = 0.25f;
constexpr float kOpenReach = 2.0f;
constexpr float kFleeNoCloser = -0.5f;
constexpr float kFloorReach = 0.25f;
// A hero let fall keeps its distance from the nearest enemy (give or take the
// slack), swinging sideways and turning back after so many frames.
constexpr float kLoiterSlack = 0.75f;
constexpr int kLoiterSwingFrames = 8;
// A hero let fall that went unhurt for kLoiterPatienceFrames walks into the
// nearest enemy for kLoiterContactFrames, then loiters again.
constexpr int kLoiterPatienceFrames = 360;
// The nearest enemy moved less than kStillDistance in kStillFrames and the
// hero was not hurt meanwhile: it stands (stuck, or waiting) and does no
// harm, so the hero walks up to fire instead of kiting it.
constexpr float kStillDistance = 0.3f;
constexpr int kStillFrames = 300;
constexpr int kLoiterContactFrames = 180;
// The hero's body as the hazard steering measures it, against whole cells
// (the pieces' triggers are a little smaller): under the collider's radius,
// so a hero near the centre of a cell beside a hazard still counts as clear
// and the way along such cells stays open.
constexpr float kBodyRadius = 0.35f;

Quor::GameController* Controller() { return Quor::GameController::Instance(); }
Quor::GameplayController* Gameplay() { return Quor::GameplayController::Instance(); }

Quor::PlayerController* Hero() {
    Quor::GameplayController* gameplay = Gameplay();
    Quor::PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
    return hero && !hero->IsDead() ? hero : nullptr;
}

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

// Difference lines in one message.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "; ") + line;
    return joined;
}

template <class T>
T* FindLive() {
    return Engine::FindObjectOfType<T>();
}

}  // namespace

Engine::UI::Button* ButtonBelow(Engine::Component& root, std::string_view path) {
    Engine::Transform* at = path.empty() ? &root.GetTransform() : root.GetTransform().Find(path);
    return at ? at->GetGameObject().GetComponent<Engine::UI::Button>() : nullptr;
}

AutoplayBot::AutoplayBot(AutoplayScript chosen) : script(std::move(chosen)) {
    deathSubscription = Quor::GameplayEvents::OnEnemyDeath.Subscribe([this](Quor::AI::EnemyController* enemy) {
        if (enemy) NoteFinisherDeath(*enemy);
        if (enemy) roomKillKinds.Note(EnemyKind(*enemy));
        ++roomKills;
        ++totalKills;
        ++allKills;
    });
    heroDeathSubscription = Quor::GameplayEvents::OnPlayerDeath.Subscribe([this](Quor::Combat::DamageSource) {
        Quor::GameplayController* gameplay = Gameplay();
        Quor::PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
        const glm::vec3 at = hero ? hero->GetTransform().Position() : glm::vec3(0.0f);
        trace.push_back(fmt::format("room {0}: the hero fell at ({1:.1f}, {2:.1f})", room, at.x, at.z));
    });
}

AutoplayBot::~AutoplayBot() = default;

std::string AutoplayBot::Where() const {
    Quor::GameController* controller = Controller();
    std::string where = fmt::format("state {0}", controller ? Quor::GameStateName(controller->CurrentGameState()) : "none");
    if (Quor::GameplayController* gameplay = Gameplay())
        where += fmt::format(", gameplay {0}, room {1}", Quor::GameplayStateName(gameplay->CurrentState()), room);
    return where;
}

void AutoplayBot::Fail(const std::string& why) {
    if (!failure.empty()) return;
    failure = why + " (" + Where() + ")";
}

void AutoplayBot::Step(double gameSeconds) {
    if (finished || !failure.empty() || stopRequested) return;
    ObserveStates(gameSeconds);
    if (!failure.empty() || finished || stopRequested) return;
    if (gameSeconds - lastProgressSeconds > kNoProgressSeconds) {
        Fail(fmt::format("no progress (state change or kill) in {0} s of game time", kNoProgressSeconds));
        return;
    }
    if (std::getenv("QUOR_AUTOPLAY_VERBOSE") && static_cast<int>(gameSeconds * 60.0) % 30 == 0) {
        if (Quor::PlayerController* hero = Gameplay() ? Gameplay()->Player() : nullptr) {
            const glm::vec3 at = hero->GetTransform().Position();
            std::string enemies;
            for (std::size_t i = 0; i < Gameplay()->CombatEnemyCount(); ++i)
                if (Quor::Combat::ICombatEnemy* enemy = Gameplay()->CombatEnemyAt(i))
                    enemies += fmt::format(" ({0:.1f}, {1:.1f}){2}", enemy->CombatPosition().x, enemy->CombatPosition().z,
                                           enemy == hero->Target() ? "*" : "");
            const glm::ivec2 cell = roomHazards.CellOf(at);
            Engine::Log::Info("Autoplay: t {0:.1f} hero at ({1:.1f}, {2:.1f}) cell ({6}, {7}) kind {8} steering to ({9:.1f}, "
                              "{10:.1f}) health {3} finger {4} enemies{5}",
                              gameSeconds, at.x, at.z, hero->GetHealth() ? hero->GetHealth()->CurrentHealth() : -1,
                              fingerDown, enemies, cell.x, cell.y, static_cast<int>(roomHazards.At(cell)), steeringTo.x,
                              steeringTo.z);
        }
    }
    if (AnswerPopups()) return;
    Quor::GameController* controller = Controller();
    if (!controller) return;
    switch (controller->CurrentGameState()) {
        case GameState::InMenu: ActInMenu(gameSeconds); break;
        case GameState::InLevel: ActInLevel(); break;
        default: break;
    }
}

void AutoplayBot::ObserveStates(double gameSeconds) {
    if (killsSeen != allKills) {
        killsSeen = allKills;
        lastProgressSeconds = gameSeconds;
    }
    // While the script lets the hero fall, each wound is progress too.
    if (Quor::PlayerController* hero = FallingHere() ? Hero() : nullptr) {
        const int health = hero->GetHealth() ? hero->GetHealth()->CurrentHealth() : 0;
        if (health != fallingHealth) {
            fallingHealth = health;
            lastProgressSeconds = gameSeconds;
        }
    }
    Quor::GameController* controller = Controller();
    const int gameState = controller ? static_cast<int>(controller->CurrentGameState()) : -1;
    if (gameState != lastGameState) {
        lastGameState = gameState;
        lastProgressSeconds = gameSeconds;
        if (controller) trace.push_back(fmt::format("game {0}", Quor::GameStateName(controller->CurrentGameState())));
        if (controller && controller->CurrentGameState() == GameState::InLevel && !inRun) {
            inRun = true;
            fallen = false;
            wonClaimed.clear();
            wonMaxLoot.clear();
            room = 0;
            resultsExitPressed = false;
            trace.push_back(fmt::format("run {0} starts{1}", runsEnded + 1, runFromMenu ? "" : " (from the launch)"));
        }
        if (controller && controller->CurrentGameState() == GameState::InMenu) {
            playClickedAt = -1.0;
            if (inRun) OnRunEnded();
        }
    }
    Quor::GameplayController* gameplay = Gameplay();
    const int gameplayState = gameplay ? static_cast<int>(gameplay->CurrentState()) : -1;
    if (gameplayState != lastGameplayState) {
        lastGameplayState = gameplayState;
        lastProgressSeconds = gameSeconds;
        if (!gameplay) return;
        const GameplayState now = gameplay->CurrentState();
        if (now == GameplayState::LevelConstruction) {
            ++room;
            roomKills = 0;
            roomKillKinds.Clear();
            kiteFrom = kKiteFirst;
            kiting = false;
            standFrames = 0;
            const Quor::ChapterMode* mode = Quor::ChapterMode::Current();
            trace.push_back(fmt::format("room {0} (stage {1})", room, mode ? mode->CurrentStage() : -1));
            if (runFromMenu && menuRunsStarted == script.menuRuns && script.stopInRoom == room) {
                trace.push_back(fmt::format("process stopped in room {0}", room));
                lastOutcome = RunOutcome::Stopped;
                stopRequested = true;
            }
        } else if (now == GameplayState::LevelComplete) {
            OnRoomCleared();
        }
    }
}

void AutoplayBot::OnRoomCleared() {
    Quor::PlayerController* hero = Hero();
    Quor::Combat::Health* health = hero ? hero->GetHealth() : nullptr;
    trace.push_back(fmt::format("room {0} cleared: {1} kills, hero health {2}/{3}", room, roomKills,
                                health ? health->CurrentHealth() : 0, health ? health->MaxHealth() : 0));
    trace.push_back(roomKillKinds.Line(room));
}

void AutoplayBot::OnRunEnded() {
    inRun = false;
    ++runsEnded;
    const bool fromMenu = runFromMenu;
    runFromMenu = false;
    if (!lastOutcome) {
        Fail("a run went back to the menu without its result");
        return;
    }
    trace.push_back(fmt::format("run {0} {1} after {2} rooms, {3} kills", runsEnded, OutcomeName(*lastOutcome), room,
                                totalKills));
    summary = RunSummary{.runsEnded = runsEnded, .outcome = OutcomeName(*lastOutcome), .rooms = room, .kills = totalKills};
    if (!wonClaimed.empty()) {
        Quor::GameController* controller = Controller();
        CountLoot(summary, wonClaimed, controller ? controller->CurrentGameData().get() : nullptr);
    }
    if (fromMenu && menuRunsStarted == script.menuRuns && script.fallInRoom > 0 && !fallen)
        Fail(fmt::format("the hero did not fall from room {0} on, as the script asks", script.fallInRoom));
    totalKills = 0;
    room = 0;
    // The first play ends as it may; the script judges the runs it started.
    if (!fromMenu && script.menuRuns > 0) lastOutcome.reset();
}

bool AutoplayBot::AnswerPopups() {
    auto* popup = FindLive<Quor::UI::GlobalPopup>();
    if (!popup || popup->IsClosed()) return false;
    const auto& buttons = popup->Buttons();
    const std::string wanted = script.resumeAnswer == ResumeAnswer::Resume ? "ui_popup_resume" : "ui_popup_discard";
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].text != Quor::Localization::Localizer::GetLocalizedString(wanted)) continue;
        trace.push_back(fmt::format("resume prompt answered {0}", wanted));
        popup->PressButton(i);
        return true;
    }
    Fail(fmt::format("unexpected popup \"{0}\": {1}", popup->Header(), popup->Body()));
    return true;
}

void AutoplayBot::ActInMenu(double gameSeconds) {
    ReleaseStick();
    Quor::GameController* controller = Controller();
    if (controller->PendingGameState()) return;
    // A script that plays only the run the launch offers to resume waits for the prompt.
    if (script.menuRuns == 0 && runsEnded == 0) return;
    if (menuRunsStarted >= script.menuRuns && !runFromMenu) {
        if (inRun) return;
        if (!lastOutcome) {
            Fail("the script ended without a run");
        } else if (*lastOutcome != script.expected) {
            Fail(fmt::format("the run {0}, the script expects it {1}", OutcomeName(*lastOutcome),
                             OutcomeName(script.expected)));
        } else {
            CheckRecords();
        }
        return;
    }
    if (playClickedAt >= 0.0 && gameSeconds - playClickedAt < kPlayRetrySeconds) return;
    if (!SelectScriptChapter()) return;
    if (Engine::UI::Button::ClickPath("MainMenu/Hub/PlayButton")) {
        if (!runFromMenu) {
            ++menuRunsStarted;
            runFromMenu = true;
            lastOutcome.reset();
            trace.push_back(fmt::format("play pressed ({0} of {1})", menuRunsStarted, script.menuRuns));
        }
        playClickedAt = gameSeconds;
    }
}

void AutoplayBot::ActInLevel() {
    Quor::GameplayController* gameplay = Gameplay();
    if (!gameplay) return;
    TraceFinisher(Hero());
    foes.Watch(room, trace);
    if (AnswerRevive() || PickLevelUpCard() || AnswerNpcMenu() || PressResultsExit()) {
        ReleaseStick();
        return;
    }
    MoveHero();
    UseLoadout();
}

bool AutoplayBot::AnswerRevive() {
    auto* popup = FindLive<Quor::UI::RevivePopup>();
    if (!popup) return false;
    // The popup waits hidden for the next death; only a running offer is answered.
    if (!popup->TimerRunning() || answeredRevive.Get() == popup || popup->ProcessingRevive()) return false;
    // The gems pay one revive: a script that means to revive with gems after
    // its planned fall keeps them then, and refuses an unplanned revive before.
    const bool planned = FallingHere();
    const bool savingGems = !planned && script.reviveAnswer == ReviveAnswer::Gems && script.fallInRoom > 0 &&
                            !(runFromMenu && menuRunsStarted == script.menuRuns && room > script.fallInRoom);
    const ReviveAnswer answer = savingGems ? ReviveAnswer::Refuse : script.reviveAnswer;
    const char* name = answer == ReviveAnswer::Gems ? "GemReviveButton" : "RefuseReviveButton";
    Engine::UI::Button* button = ButtonBelow(*popup, name);
    if (!button || !button->Clickable()) return true;
    if (button->Click()) {
        answeredRevive = popup;
        if (planned) fallen = true;
        Quor::GameplayController* gameplay = Gameplay();
        Quor::PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
        const glm::vec3 at = hero ? hero->GetTransform().Position() : glm::vec3(0.0f);
        trace.push_back(fmt::format("room {0}: the hero fell at ({1:.1f}, {2:.1f}); revive offer answered {3}", room,
                                    at.x, at.z, answer == ReviveAnswer::Gems ? "gems" : "refuse"));
    }
    return true;
}

bool AutoplayBot::PickLevelUpCard() {
    auto* screen = FindLive<Quor::UI::LevelUpSlotScreen>();
    if (!screen) return false;
    if (answeredLevelUp.Get() == screen || screen->Closing() || !screen->SpinCompleted()) return true;
    Quor::UI::AbilitySelectCard* chosen = ChooseCard(*screen);
    Engine::UI::Button* button = chosen ? chosen->GetGameObject().GetComponent<Engine::UI::Button>() : nullptr;
    if (button && button->Click()) {
        answeredLevelUp = screen;
        trace.push_back(fmt::format("room {0}: {1} card taken: {2}", room,
                                    screen->IsStartingAbility() ? "starting" : "level-up", chosen->AbilityName()));
    }
    return true;
}

bool AutoplayBot::PressResultsExit() {
    auto* results = FindLive<Quor::UI::ChapterResultScreen>();
    if (!results) return false;
    if (!lastOutcome) {
        const Quor::ChapterMode* mode = Quor::ChapterMode::Current();
        const auto state = mode ? mode->GetChapterRun().Progress.State : Quor::ChapterMode::ChapterState::InProgress;
        if (state == Quor::ChapterMode::ChapterState::Won) {
            lastOutcome = RunOutcome::Won;
            CheckClaimedLoot(*mode);
        } else if (state == Quor::ChapterMode::ChapterState::Lost) lastOutcome = RunOutcome::Lost;
        else Fail("a results screen opened for a run that has not ended");
    }
    if (!resultsExitPressed && Engine::UI::Button::ClickPath("ResultsExitButton")) {
        resultsExitPressed = true;
        trace.push_back(fmt::format("results exit pressed ({0})", lastOutcome ? OutcomeName(*lastOutcome) : "?"));
    }
    return true;
}

void AutoplayBot::CheckClaimedLoot(const Quor::ChapterMode& mode) {
    namespace DataObjects = Quor::GameApi::DataObjects;
    // A won run has killed every carrier: its claimed loot is in play, and the
    // most the server allowed bounds every currency of it.
    const auto claimed = mode.GetCurrentLoot();
    if (claimed.empty()) {
        Fail("a won run claimed no loot");
        return;
    }
    // Each room's share is taken half-up, so the rooms may hold up to a unit each more.
    const Quor::Levels::LevelSequence* sequence = mode.GetLevelSequence();
    const std::int64_t rounding = sequence ? sequence->LevelCount() : 0;
    std::int64_t gold = 0;
    for (const auto& record : claimed) {
        const auto* currency = dynamic_cast<const DataObjects::CurrencyResourceModel*>(record.get());
        if (!currency) continue;
        std::int64_t allowed = 0;
        for (const auto& most : mode.GetChapterRun().MaxLoot)
            if (const auto* cap = dynamic_cast<const DataObjects::CurrencyResourceModel*>(most.get());
                cap && cap->rid == currency->rid)
                allowed += cap->amount;
        if (currency->amount > allowed + rounding)
            Fail(fmt::format("the run claimed {0} of currency {1}, more than its most of {2}", currency->amount,
                             currency->rid, allowed));
        if (currency->rid == 1) gold = currency->amount;
    }
    trace.push_back(fmt::format("loot claimed: {0} records, {1} gold", claimed.size(), gold));
    wonClaimed = claimed;
    wonMaxLoot = mode.GetChapterRun().MaxLoot;
}

void AutoplayBot::CheckRecords() {
    if (recordsAsked) return;
    recordsAsked = true;
    Quor::GameController* controller = Controller();
    Quor::GameApi::IRequestHandler* requests = controller ? controller->RequestHandler() : nullptr;
    if (!requests) {
        Fail("no connection to ask the server for its records");
        return;
    }
    Quor::GameApi::Methods::AuthApi::GetUserData()
        .SetCallback([this](const Quor::GameApi::Methods::AuthApi::GetUserDataResponse& reply) {
            Quor::GameController* game = Controller();
            Quor::Inventory* inventory = game ? game->GetInventory() : nullptr;
            if (!inventory) {
                Fail("the client has no inventory to compare");
                return;
            }
            const std::vector<std::string> differences =
                CompareRecords(reply.userData, *inventory, game->UnlockDisplayData());
            if (!differences.empty()) {
                Fail("the server's records differ from the client's: " + JoinLines(differences));
                return;
            }
            if (const std::vector<std::string> empty = EmptyLoadoutSlots(reply.userData); !empty.empty()) {
                Fail("the server's record has these slots empty: " + JoinLines(empty));
                return;
            }
            if (!CheckGrantedLoot()) return;
            Engine::Log::Info("Autoplay: the server's records equal the client's");
            finished = true;
        })
        .Send(*requests);
}

bool AutoplayBot::CheckGrantedLoot() {
    if (wonClaimed.empty() || script.expected != RunOutcome::Won) return true;
    const std::vector<std::string> differences =
        CompareGrantedLoot(wonClaimed, wonMaxLoot, Quor::ChapterMode::LastGrantedLoot());
    if (!differences.empty()) {
        Fail("the server's grant differs from the claimed loot: " + JoinLines(differences));
        return false;
    }
    Engine::Log::Info("Autoplay: the server granted the claimed loot ({0} records)",
                      Quor::ChapterMode::LastGrantedLoot().size());
    return true;
}

bool AutoplayBot::FallingHere() const {
    // From the script's room on: the launcher and the heals may see the hero
    // through that room, and it keeps letting itself fall in the next ones.
    return runFromMenu && menuRunsStarted == script.menuRuns && script.fallInRoom > 0 && room >= script.fallInRoom &&
           !fallen;
}

void AutoplayBot::MoveHero() {
    Quor::GameplayController* gameplay = Gameplay();
    Quor::PlayerController* hero = Hero();
    if (!hero || hero->IsIntro() || hero->IsOutro()) {
        ReleaseStick();
        return;
    }
    const glm::vec3 at = hero->GetTransform().Position();
    const GameplayState state = gameplay->CurrentState();
    ReadRoomHazards();
    TraceChainsawCatch(*hero);

    if (state == GameplayState::LevelComplete) {
        if (WalkToHealthPickup(*hero, false)) return;
        std::vector<Quor::LevelPieces::LevelExit*> exits;
        Engine::World::Get().FindObjectsOfType(exits);
        for (Quor::LevelPieces::LevelExit* exit : exits) {
            if (!exit->IsOpen()) continue;
            WalkToward(exit->GetTransform().Position());
            return;
        }
        ReleaseStick();
        return;
    }

    // The nearest live enemy.
    Quor::Combat::ICombatEnemy* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < gameplay->CombatEnemyCount(); ++i) {
        Quor::Combat::ICombatEnemy* enemy = gameplay->CombatEnemyAt(i);
        if (!enemy || IsAmbusher(*enemy)) continue;
        const float distance = glm::length(Flat(enemy->CombatPosition() - at));
        if (distance < best) {
            best = distance;
            nearest = enemy;
        }
    }
    if (state == GameplayState::InCombat && WalkIntoStaggered(*hero)) return;
    if (state == GameplayState::InCombat && !hero->IsChainsaw() && !FallingHere() && WalkToPowerUp()) return;
    if (state == GameplayState::InCombat && !hero->IsChainsaw() && WalkToHealthPickup(*hero, true)) return;
    if (nearest) {
        const glm::vec3 target = nearest->CombatPosition();
        if (SawInto(*hero, target)) return;
        if (FallingHere()) {
            LoiterNear(target);
            return;
        }
        if (state == GameplayState::InCombat && DodgeShots(*hero)) return;
        Quor::Combat::Combatant* fighter = hero->GetCombatant();
        const float range = fighter ? fighter->GetCombatAttributeWithCurrentWeapon(
                                          Quor::Combat::CombatantAttributes::WeaponRange)
                                    : 0.0f;
        // Hurt while standing with an enemy near: this room's enemies reach
        // further than thought, so the hero keeps them further off.
        Quor::Combat::Health* health = hero->GetHealth();
        const int now = health ? health->CurrentHealth() : 0;
        if (!kiting && now < standingHealth && best < kiteFrom + kKiteMargin)
            kiteFrom = std::min(kKiteFromMost, kiteFrom + kKiteStep);
        standingHealth = now;
        // Cornered (running without getting anywhere): stand and fire a while.
        if (kiting && ++kiteFrames % kStuckFrames == 0) {
            if (glm::length(Flat(at - kiteMark)) < kStuckDistance) standFrames = kStandFrames;
            kiteMark = at;
        }
        if (KiteRanTooLong()) standFrames = kLongKiteStandFrames;
        if (standFrames > 0) --standFrames;
        // Kite: an enemy closing in makes the hero run until there is room
        // again, so the rams and blows of those at arm's length miss.
        if (standFrames == 0 && !NearestStandsStill(target) && best < (kiting ? kiteFrom + kKiteMargin : kiteFrom)) {
            if (!kiting) {
                kiteMark = at;
                kiteFrames = 0;
            }
            kiting = true;
            Flee(at, target);
            return;
        }
        kiting = false;
        if (StepOutOfHazard(at)) return;
        const bool inSight = best <= range * kRangeShare && Quor::PlayerController::ConfirmsSight(at, target, range);
        if (inSight && !StandingInVain()) ReleaseStick();
        else WalkToward(target);
        return;
    }
    if (state == GameplayState::InCombat && SeekAmbusher(at)) return;
    // Combat goes on with no enemy about: some wait for the hero to come
    // near, so it walks on toward the room's exit as a player would.
    if (state == GameplayState::InCombat) {
        if (auto* exit = FindLive<Quor::LevelPieces::LevelExit>()) {
            WalkToward(exit->GetTransform().Position());
            return;
        }
    }
    if (state == GameplayState::PostCombat && WalkToWaitingCharacter(at)) return;
    if (state == GameplayState::PreCombat) {
        if (auto* line = FindLive<Quor::LevelPieces::CombatStartLine>()) {
            WalkToward(line->GetTransform().Position());
            return;
        }
    }
    ReleaseStick();
}

bool AutoplayBot::WalkToPowerUp() {
    auto* powerUp = FindLive<Quor::Pickups::PowerupPickup>();
    if (!powerUp) return false;
    WalkToward(powerUp->GetTransform().Position());
    return true;
}

bool AutoplayBot::SawInto(const Quor::PlayerController& hero, glm::vec3 enemy) {
    if (!hero.IsChainsaw()) return false;
    if (hero.HasChainsawTarget()) ReleaseStick();  // held: the hero stands anyway
    else WalkToward(enemy);
    return true;
}

void AutoplayBot::TraceChainsawCatch(const Quor::PlayerController& hero) {
    const bool holding = hero.IsChainsaw() && hero.HasChainsawTarget();
    if (holding && !chainsawHolding) trace.push_back(fmt::format("room {0}: chainsaw caught an enemy", room));
    chainsawHolding = holding;
}

void AutoplayBot::Flee(glm::vec3 at, glm::vec3 nearest) {
    Quor::GameplayController* gameplay = Gameplay();
    const Engine::Nav::NavMesh* mesh = nullptr;
    if (auto* surface = FindLive<Engine::Nav::NavMeshSurface>()) mesh = surface->Mesh();
    // The nearest enemy's distance from a point: the larger the better.
    auto room = [gameplay](glm::vec3 point) {
        float nearest = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < gameplay->CombatEnemyCount(); ++i)
            if (Quor::Combat::ICombatEnemy* enemy = gameplay->CombatEnemyAt(i))
                nearest = std::min(nearest, glm::length(Flat(enemy->CombatPosition() - point)));
        return nearest;
    };
    // Floor height only: a wall's top can be surface too.
    auto walkable = [this, mesh](glm::vec3 point) {
        return (!mesh || mesh->IsOnSurface(point, kFloorReach)) && HarmlessToStand(point);
    };
    glm::vec3 away = Flat(at - nearest);
    away = glm::length(away) > 1e-3f ? glm::normalize(away) : glm::vec3(1.0f, 0.0f, 0.0f);
    glm::vec3 chosen(0.0f);
    float bestScore = -std::numeric_limits<float>::max();
    for (int i = 0; i < kFleeDirections; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kFleeDirections;
        const glm::vec3 direction{std::cos(angle), 0.0f, std::sin(angle)};
        const glm::vec3 step = at + direction * kFleeReach;
        if (!walkable(at + direction * (kFleeReach * 0.5f)) || !walkable(step)) continue;
        // Never toward the nearest enemy; across its line rather than along
        // it, out of the way of a rush; open floor beyond the step keeps the
        // hero out of corners.
        const float along = glm::dot(direction, away);
        if (along < kFleeNoCloser) continue;
        float score = room(step) + kSidestepBonus * (1.0f - along);
        if (walkable(at + direction * (kFleeReach * 2.0f))) score += 1.0f;
        for (int j = 0; j < kFleeDirections; j += 2) {
            const float around = 6.2831853f * static_cast<float>(j) / kFleeDirections;
            if (walkable(step + glm::vec3(std::cos(around), 0.0f, std::sin(around)) * kOpenReach)) score += kOpenBonus;
        }
        if (score > bestScore) {
            bestScore = score;
            chosen = direction;
        }
    }
    if (bestScore == -std::numeric_limits<float>::max()) {
        ReleaseStick();
        return;
    }
    Steer(chosen);
}

void AutoplayBot::LoiterNear(glm::vec3 enemy) {
    Quor::PlayerController* hero = Hero();
    if (!hero) return;
    const glm::vec3 at = hero->GetTransform().Position();
    glm::vec3 away = Flat(at - enemy);
    const float distance = glm::length(away);
    if (LoiterUnhurtTooLong(*hero)) {
        // Every other time, with no enemy in its weapon's reach, the hero
        // stands instead: enemies that keep their distance (mortars, shooters
        // backing off) land their shots on a still hero, and it has none to fire at.
        Quor::Combat::Combatant* fighter = hero->GetCombatant();
        const float range = fighter ? fighter->GetCombatAttributeWithCurrentWeapon(
                                          Quor::Combat::CombatantAttributes::WeaponRange)
                                    : 0.0f;
        if (loiterContactRound % 2 == 1 && distance > range) {
            ReleaseStick();
            return;
        }
        // Each time another enemy: the nearest may be the one that cannot reach.
        Quor::GameplayController* gameplay = Gameplay();
        const std::size_t count = gameplay ? gameplay->CombatEnemyCount() : 0;
        Quor::Combat::ICombatEnemy* other = count > 0 ? gameplay->CombatEnemyAt(loiterContactRound / 2 % count) : nullptr;
        WalkToward(other ? other->CombatPosition() : enemy);
        return;
    }
    const float keep = LoiterDistance(*hero);
    if (distance > keep + kLoiterSlack) {
        WalkToward(enemy);
        return;
    }
    away = distance > 1e-3f ? away / distance : glm::vec3(1.0f, 0.0f, 0.0f);
    // Sideways, turning back every few frames: the hero never stands (so never
    // fires) and stays where the enemy's blows and shots land.
    const float side = (++loiterFrames / kLoiterSwingFrames) % 2 == 0 ? 1.0f : -1.0f;
    glm::vec3 direction = glm::vec3(-away.z, 0.0f, away.x) * side;
    if (distance < keep - kLoiterSlack) direction += away;
    if (!HarmlessToStand(at + glm::normalize(direction) * kFleeReach)) direction = -direction;
    Steer(AwayFromPickups(at, direction));
}

bool AutoplayBot::KiteRanTooLong() const { return kiting && kiteFrames > 0 && kiteFrames % kLongKiteFrames == 0; }

glm::vec3 AutoplayBot::AwayFromPickups(glm::vec3 at, glm::vec3 direction) const {
    std::vector<Quor::Pickups::PickupTrigger*> pickups;
    Engine::World::Get().FindObjectsOfType(pickups);
    glm::vec3 steered = direction;
    for (Quor::Pickups::PickupTrigger* pickup : pickups) {
        if (!pickup->IsCollectable() || pickup->IsFlyingToPlayer()) continue;
        const glm::vec3 off = Flat(at - pickup->GetTransform().Position());
        const float distance = glm::length(off);
        if (distance > pickup->PickupRadius() + kPickupMargin || distance < 1e-3f) continue;
        steered += off / distance * 2.0f;  // outweighs the loiter's own step
    }
    return steered;
}

bool AutoplayBot::NearestStandsStill(glm::vec3 nearest) {
    Quor::PlayerController* hero = Hero();
    Quor::Combat::Health* health = hero ? hero->GetHealth() : nullptr;
    const int now = health ? health->CurrentHealth() : 0;
    // Moved, or the hero was hurt (one that stands to shoot is no harmless one): watch afresh.
    if (glm::length(Flat(nearest - stillMark)) > kStillDistance || now < stillHealth) {
        stillMark = nearest;
        stillFrames = 0;
    }
    stillHealth = now;
    return ++stillFrames > kStillFrames;
}

bool AutoplayBot::LoiterUnhurtTooLong(Quor::PlayerController& hero) {
    Quor::Combat::Health* health = hero.GetHealth();
    const int now = health ? health->CurrentHealth() : 0;
    if (now != loiterHealth) {
        loiterHealth = now;
        loiterUnhurtFrames = 0;
    }
    // Enemies that stopped where the hero swings about (against a wall, each
    // waiting on the other's side) get the hero in their faces for a while.
    const int phase = ++loiterUnhurtFrames % (kLoiterPatienceFrames + kLoiterContactFrames);
    if (phase == 0) ++loiterContactRound;
    return phase >= kLoiterPatienceFrames;
}

void AutoplayBot::WalkToward(glm::vec3 goal) {
    Quor::PlayerController* hero = Hero();
    if (!hero) return;
    const glm::vec3 at = hero->GetTransform().Position();
    glm::vec3 next = goal;
    if (auto* surface = FindLive<Engine::Nav::NavMeshSurface>()) {
        if (const Engine::Nav::NavMesh* mesh = surface->Mesh()) {
            Engine::Nav::NavPath path;
            mesh->CalculatePath(at, goal, path);
            for (const glm::vec3& corner : path.corners) {
                if (glm::length(Flat(corner - at)) < 0.3f) continue;
                next = corner;
                break;
            }
        }
    }
    next = AroundHazards(at, next, goal);
    steeringTo = next;
    Steer(Flat(next - at));
}

void AutoplayBot::ReadRoomHazards() {
    Quor::GameplayController* gameplay = Gameplay();
    const Quor::Levels::Level* level = gameplay ? gameplay->CurrentLevel() : nullptr;
    roomHazards = level ? ReadRoomMap(*level) : RoomMap();
    if (std::getenv("QUOR_AUTOPLAY_VERBOSE") && level && level != verboseMapShown) {
        verboseMapShown = level;
        std::string rows;
        for (int y = 0; y < level->TileDimensions().y; ++y) {
            rows += "\n  ";
            for (int x = 0; x < level->TileDimensions().x; ++x) rows += ".#H"[static_cast<int>(roomHazards.At({x, y}))];
        }
        const glm::vec3 origin = roomHazards.CentreOf({0, 0});
        Engine::Log::Info("Autoplay: room map, cell (0, 0) at ({0:.1f}, {1:.1f}):{2}", origin.x, origin.z, rows);
    }
}

glm::vec3 AutoplayBot::AroundHazards(glm::vec3 at, glm::vec3 next, glm::vec3 goal) const {
    if (!roomHazards.HasHarmfulCells() || roomHazards.RunAvoidsHarm(at, next, kBodyRadius)) return next;
    return roomHazards.NextWaypoint(at, goal, kBodyRadius);
}

bool AutoplayBot::StepOutOfHazard(glm::vec3 at) {
    if (!roomHazards.TouchesHarm(at, kBodyRadius)) return false;
    const glm::vec3 safe = roomHazards.NearestSafePoint(at, kBodyRadius);
    if (glm::length(Flat(safe - at)) < 1e-3f) return false;
    Steer(Flat(safe - at));
    return true;
}

bool AutoplayBot::HarmlessToStand(glm::vec3 point) const { return !roomHazards.TouchesHarm(point, kBodyRadius); }

void AutoplayBot::Steer(glm::vec3 direction) {
    if (glm::length(direction) < 1e-4f) {
        ReleaseStick();
        return;
    }
    const glm::vec3 unit = glm::normalize(direction);
    Quor::StickController* stick = Quor::StickController::Instance();
    if (fingerDown && stick && !stick->HasMonitoredFinger()) {
        // The stick let go (a room change, a screen): put the finger down again.
        Engine::Input::ScriptedInput::FingerUp(kFinger);
        fingerDown = false;
    }
    if (!fingerDown) {
        Engine::Input::ScriptedInput::FingerDown(kFinger, kStickCentre);
        fingerDown = true;
    }
    Engine::Input::ScriptedInput::FingerMove(kFinger, kStickCentre + glm::vec2(unit.x, unit.z) * kStickPush);
}

void AutoplayBot::ReleaseStick() {
    if (!fingerDown) return;
    Engine::Input::ScriptedInput::FingerUp(kFinger);
    fingerDown = false;
}

}  // namespace QuorApp::Autoplay
