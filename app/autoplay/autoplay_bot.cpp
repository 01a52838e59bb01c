#include "autoplay_bot.h"

#include "records_check.h"

#include "core/gameplay/gameplay_controller.h"
#include "core/gameplay/gameplay_state.h"
#include "core/gameplay_events.h"
#include "core/launch/game_controller.h"
#include "server/api/i_request_handler.h"
#include "server/api/methods/auth_api.h"
#include "core/layer.h"
#include "core/layer_util.h"
#include "core/modes/chapter/chapter_mode.h"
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
#include "hero/combatant.h"
#include "hero/health.h"
#include "hero/i_combat_enemy.h"
#include "hero/input/stick_controller.h"
#include "hero/line_of_sight.h"
#include "hero/player/player_controller.h"
#include "levels/room_pieces/level_exit.h"
#include "levels/spawning/combat_start_line.h"
#include "ui/framework/revive_popup.h"
#include "ui/framework/warning_popup.h"
#include "ui_run/ability_select_card.h"
#include "ui_run/chapter_result_screen.h"
#include "ui_run/level_up_slot_screen.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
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
// An enemy nearer than this that hurts the standing hero makes it back away for a few frames.
constexpr float kTooClose = 2.5f;
constexpr int kRetreatFrames = 30;
// After backing away the hero stands and fires at least this long.
constexpr int kStandFrames = 150;

Quor::GameController* Controller() { return Quor::GameController::Instance(); }
Quor::GameplayController* Gameplay() { return Quor::GameplayController::Instance(); }

Quor::PlayerController* Hero() {
    Quor::GameplayController* gameplay = Gameplay();
    Quor::PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
    return hero && !hero->IsDead() ? hero : nullptr;
}

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

// The button on the object at path below root ("" for root itself).
Engine::UI::Button* ButtonBelow(Engine::Component& root, std::string_view path) {
    Engine::Transform* at = path.empty() ? &root.GetTransform() : root.GetTransform().Find(path);
    return at ? at->GetGameObject().GetComponent<Engine::UI::Button>() : nullptr;
}

template <class T>
T* FindLive() {
    return Engine::FindObjectOfType<T>();
}

}  // namespace

AutoplayBot::AutoplayBot(AutoplayScript chosen) : script(std::move(chosen)) {
    deathSubscription = Quor::GameplayEvents::OnEnemyDeath.Subscribe([this](Quor::AI::EnemyController*) {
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
            Engine::Log::Info("Autoplay: t {0:.1f} hero at ({1:.1f}, {2:.1f}) health {3} enemies {4} finger {5} dead {6} intro {7}", gameSeconds,
                              at.x, at.z, hero->GetHealth() ? hero->GetHealth()->CurrentHealth() : -1,
                              Gameplay()->CombatEnemyCount(), fingerDown, hero->IsDead(), hero->IsIntro());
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
    totalKills = 0;
    room = 0;
    // The first play ends as it may; the script judges the runs it started.
    if (!fromMenu && script.menuRuns > 0) lastOutcome.reset();
}

bool AutoplayBot::AnswerPopups() {
    auto* popup = FindLive<Quor::UI::WarningPopup>();
    if (!popup || popup->IsClosed()) return false;
    const auto& buttons = popup->Buttons();
    const std::string wanted = script.resumeAnswer == ResumeAnswer::Resume ? "ui_popup_resume" : "ui_popup_discard";
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].text != wanted) continue;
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
    if (AnswerRevive() || PickLevelUpCard() || PressResultsExit()) {
        ReleaseStick();
        return;
    }
    MoveHero();
}

bool AutoplayBot::AnswerRevive() {
    auto* popup = FindLive<Quor::UI::RevivePopup>();
    if (!popup) return false;
    // The popup waits hidden for the next death; only a running offer is answered.
    if (!popup->TimerRunning() || answeredRevive.Get() == popup || popup->ProcessingRevive()) return false;
    const char* name = script.reviveAnswer == ReviveAnswer::Gems ? "GemReviveButton" : "RefuseReviveButton";
    Engine::UI::Button* button = ButtonBelow(*popup, name);
    if (!button || !button->Clickable()) return true;
    if (button->Click()) {
        answeredRevive = popup;
        Quor::GameplayController* gameplay = Gameplay();
        Quor::PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
        const glm::vec3 at = hero ? hero->GetTransform().Position() : glm::vec3(0.0f);
        trace.push_back(fmt::format("room {0}: the hero fell at ({1:.1f}, {2:.1f}); revive offer answered {3}", room,
                                    at.x, at.z, script.reviveAnswer == ReviveAnswer::Gems ? "gems" : "refuse"));
    }
    return true;
}

bool AutoplayBot::PickLevelUpCard() {
    auto* screen = FindLive<Quor::UI::LevelUpSlotScreen>();
    if (!screen) return false;
    if (answeredLevelUp.Get() == screen || screen->Closing() || !screen->SpinCompleted()) return true;
    std::vector<Quor::UI::AbilitySelectCard*> cards;
    screen->GetGameObject().GetComponentsInChildren<Quor::UI::AbilitySelectCard>(cards);
    Quor::UI::AbilitySelectCard* first = nullptr;
    for (Quor::UI::AbilitySelectCard* card : cards)
        if (!first || card->SelectionIndex() < first->SelectionIndex()) first = card;
    Engine::UI::Button* button = first ? first->GetGameObject().GetComponent<Engine::UI::Button>() : nullptr;
    if (button && button->Click()) {
        answeredLevelUp = screen;
        trace.push_back(fmt::format("room {0}: {1} card taken: {2}", room,
                                    screen->IsStartingAbility() ? "starting" : "level-up", first->AbilityName()));
    }
    return true;
}

bool AutoplayBot::PressResultsExit() {
    auto* results = FindLive<Quor::UI::ChapterResultScreen>();
    if (!results) return false;
    if (!lastOutcome) {
        const Quor::ChapterMode* mode = Quor::ChapterMode::Current();
        const auto state = mode ? mode->GetChapterRun().Progress.State : Quor::ChapterMode::ChapterState::InProgress;
        if (state == Quor::ChapterMode::ChapterState::Won) lastOutcome = RunOutcome::Won;
        else if (state == Quor::ChapterMode::ChapterState::Lost) lastOutcome = RunOutcome::Lost;
        else Fail("a results screen opened for a run that has not ended");
    }
    if (!resultsExitPressed && Engine::UI::Button::ClickPath("ResultsExitButton")) {
        resultsExitPressed = true;
        trace.push_back(fmt::format("results exit pressed ({0})", lastOutcome ? OutcomeName(*lastOutcome) : "?"));
    }
    return true;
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
                std::string joined;
                for (const std::string& line : differences) joined += (joined.empty() ? "" : "; ") + line;
                Fail("the server's records differ from the client's: " + joined);
                return;
            }
            Engine::Log::Info("Autoplay: the server's records equal the client's");
            finished = true;
        })
        .Send(*requests);
}

bool AutoplayBot::FallingHere() const {
    return runFromMenu && menuRunsStarted == script.menuRuns && script.fallInRoom == room && !answeredRevive.Get();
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

    if (state == GameplayState::LevelComplete) {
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
        if (!enemy) continue;
        const float distance = glm::length(Flat(enemy->CombatPosition() - at));
        if (distance < best) {
            best = distance;
            nearest = enemy;
        }
    }
    if (nearest) {
        const glm::vec3 target = nearest->CombatPosition();
        if (FallingHere()) {
            // Press into the enemy: a moving hero never fires, and the contact hurts.
            glm::vec3 toward = Flat(target - at);
            if (glm::length(toward) < 1e-3f) toward = {1.0f, 0.0f, 0.0f};
            Steer(toward);
            return;
        }
        Quor::Combat::Combatant* fighter = hero->GetCombatant();
        const float range = fighter ? fighter->GetCombatAttributeWithCurrentWeapon(
                                          Quor::Combat::CombatantAttributes::WeaponRange)
                                    : 0.0f;
        static const int sightMask =
            ~Quor::LayerUtil::GetMask({Quor::Layer::Pit, Quor::Layer::Shield, Quor::Layer::IgnoreRaycast});
        // An enemy at arm's length counts as in sight: a ray from inside its body finds nothing.
        const bool inSight = best < kTooClose ||
                             (best <= range * kRangeShare &&
                              Quor::Combat::LineOfSight::HasLineOfSight(at, target, range, sightMask, Quor::Tags::Enemy));
        // Hurt while standing with an enemy close: back away for a moment, then fire again.
        Quor::Combat::Health* health = hero->GetHealth();
        const int now = health ? health->CurrentHealth() : 0;
        if (standFrames > 0) --standFrames;
        if (retreatFrames > 0) {
            if (--retreatFrames == 0) standFrames = kStandFrames;
            WalkToward(at + glm::normalize(Flat(at - target) + glm::vec3(0.001f, 0.0f, 0.0f)) * 3.0f);
            standingHealth = now;
            return;
        }
        if (inSight && best < kTooClose && now < standingHealth && standFrames == 0 && !FallingHere()) {
            retreatFrames = kRetreatFrames;
            standingHealth = now;
            return;
        }
        standingHealth = now;
        if (inSight) ReleaseStick();
        else WalkToward(target);
        return;
    }
    if (state == GameplayState::PreCombat) {
        if (auto* line = FindLive<Quor::LevelPieces::CombatStartLine>()) {
            WalkToward(line->GetTransform().Position());
            return;
        }
    }
    ReleaseStick();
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
    Steer(Flat(next - at));
}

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
