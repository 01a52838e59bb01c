/*
 * Runs one combat session: it sets up the game mode, moves the session through its states, and
 * keeps experience, finisher points, pause and the list of enemies in play. Init comes before
 * play, because levels, level-up costs and room changes all come from the mode; without one those
 * queries return zero or null. While enabled, the controller listens to the gameplay event hub,
 * and a spawn or death updates its own tallies before the mode is told. A state change goes out as
 * an exiting and then an entered event, and changes that wait a frame give up if an abort came in
 * between.
 */
#include "core/gameplay/gameplay_controller.h"

#include "core/gameplay/gameplay_services.h"
#include "core/gameplay/i_fixed_updatable.h"
#include "core/gameplay/i_game_mode.h"
#include "core/gameplay_events.h"
#include "core/mb_singleton.h"
#include "enemies/enemy_controller.h"
#include "engine/content/type_builder.h"
#include "hero/ability_config.h"
#include "hero/crit_config.h"
#include "hero/player_controller.h"
#include "engine/log/log.h"
#include "engine/routine/routine.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "ui_run/gameplay_ui.h"
#include "weapons/curses/curse_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace Quor {

namespace {

Utils::SceneSingleton<GameplayController> instance{"GameplayController", Engine::Log::Level::Info,
                                                   Utils::DuplicateRemoval::Component};

// Removes at most one match and keeps the order of the rest; an item that is not in the list
// changes nothing.
template <class T>
void EraseFirst(std::vector<T*>& list, T* item) {
    auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}

}  // namespace

GameplayController::GameplayController()
    : sfxCategoriesPausedOnPause(GameplayServices::DefaultPausedSfxCategories()) {}

GameplayController::~GameplayController() = default;

GameplayController* GameplayController::Instance() { return instance.Get(); }

Engine::EventGroup& GameplayController::StaticEvents() {
    static Engine::EventGroup events;
    // The static initializer registers the hook once, on the first call; the comma expression only
    // gives it a value to store. The group is static and so outlives a runtime reset unless the
    // hook clears it.
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("GameplayController", [] { events.ClearAll(); }), true);
    return events;
}

UI::GameplayUi* GameplayController::GameplayUi() const { return gameplayUi.Get(); }

Combat::Curses::CurseController* GameplayController::CurseController() const { return curseController.Get(); }

// --- Life cycle ---------------------------------------------------------------

void GameplayController::Awake() { instance.Claim(*this); }

void GameplayController::Describe(Engine::Content::TypeBuilder<GameplayController>& type) {
    // Only the two tuning assets are content fields; the mode and curse templates are handed over
    // in code through their setters.
    type.Field("abilityConfig", &GameplayController::abilityConfig).Field("critConfig", &GameplayController::critConfig);
}

void GameplayController::Start() {
    // Later readers can then rely on abilityConfig being set. critConfig gets no such fallback
    // here and may stay null.
    if (!abilityConfig) {
        Engine::Log::Warning("No AbilityConfig set. Using defaults.");
        abilityConfig = std::make_shared<AbilityConfig>();
    }
}

PlayerController* GameplayController::Player() const { return player.Get(); }

void GameplayController::SetPlayer(PlayerController& hero) {
    // Stored before the event goes out, so a listener that asks for Player() already gets this
    // hero.
    player = &hero;
    GameplayEvents::SpawnPlayer(&hero);
}

// Indices are positions in the live list: a death moves later enemies down by one, so an index
// must not be kept across deaths. Past the end the result is null, which can serve as the end of a
// loop.
Combat::ICombatEnemy* GameplayController::CombatEnemyAt(std::size_t index) const {
    return index < enemies.size() ? enemies[index] : nullptr;
}

Engine::GameObject* GameplayController::EnemyHpCanvas() const {
    auto* ui = gameplayUi.Get();
    return ui ? ui->EnemyHpCanvas() : nullptr;
}

void GameplayController::OnDestroy() {
    instance.Release(*this);
}

void GameplayController::OnEnable() {
    // The handlers capture a bare this, so they are valid only while the controller lives. The
    // handles are kept together so that OnDisable can let go of them in one step.
    hubSubscriptions.push_back(GameplayEvents::IntroComplete.Subscribe([this] { OnIntroComplete(); }));
    hubSubscriptions.push_back(
        GameplayEvents::OnEnemyStaggered.Subscribe([this](AI::EnemyController*) { fenwoKillPoints = 0; }));
    hubSubscriptions.push_back(GameplayEvents::OnFinishLevelUp.Subscribe([this] { OnFinishLevelUp(); }));
    hubSubscriptions.push_back(GameplayEvents::XpUpdateStart.Subscribe([this] { processingXpGain = true; }));
    hubSubscriptions.push_back(GameplayEvents::XpUpdateFinish.Subscribe([this] { OnXpUpdateFinish(); }));
    hubSubscriptions.push_back(
        GameplayEvents::OnEnemySpawn.Subscribe([this](AI::EnemyController* enemy) { OnEnemySpawn(enemy); }));
    hubSubscriptions.push_back(
        GameplayEvents::OnEnemyDeath.Subscribe([this](AI::EnemyController* enemy) { OnEnemyDeath(enemy); }));
}

void GameplayController::OnDisable() { hubSubscriptions.clear(); }

void GameplayController::FixedUpdate() {
    // By index: the list is live, and nothing registers from inside a tick.
    for (std::size_t i = 0; i < fixedUpdatables.size(); ++i) fixedUpdatables[i]->FixedUpdate();
}

void GameplayController::RegisterFixedUpdatable(IFixedUpdatable* updatable) {
    // Null is dropped, but repeats are not: an object registered twice is ticked twice per step
    // and needs two removals. The list holds bare pointers, so an object must be removed before it
    // is destroyed.
    if (updatable) fixedUpdatables.push_back(updatable);
}

void GameplayController::RemoveFixedUpdatable(IFixedUpdatable* updatable) { EraseFirst(fixedUpdatables, updatable); }

// --- Mode -----------------------------------------------------------------------

void GameplayController::Init(ModeType modeType) {
    // The interface is requested before the mode exists and picked up only after mode->Init, so a
    // mode cannot rely on GameplayUi() inside its own Init.
    GameplayServices::LoadGameplayUi(modeType);
    CreateMode(modeType);
    if (IGameMode* mode = CurrentGameMode()) {
        mode->Init(*this);
        gameplayUi = GameplayServices::LoadedGameplayUi();
        CreateCurseController(*mode);
    } else {
        Engine::Log::Error("Improperly handled game mode type: {0}", ModeTypeName(modeType));
    }
    // Reopens StartGameplayTransition, which ignores every request once an exit to the menu has
    // begun.
    isExiting = false;
}

void GameplayController::CreateMode(ModeType modeType) {
    const Engine::TemplateRef* modeTemplate = nullptr;
    if (modeType == ModeType::Chapters) modeTemplate = &chapterMode;
    if (modeType == ModeType::InfiniteWavesPvp) modeTemplate = &infiniteWavesPvpMode;
    // Such a mode has to be supplied through UseGameMode before Init; otherwise Init finds none
    // and logs an error.
    if (!modeTemplate) return;  // other types keep the mode already held
    Engine::GameObject* copy = GameplayServices::CopyTemplate(*modeTemplate);
    IGameMode* mode = copy ? copy->GetComponent<IGameMode>() : nullptr;
    if (mode) {
        UseGameMode(*mode);
    } else {
        // A missing or broken template leaves the scene without a mode.
        if (copy) Engine::Log::Error("The mode template {0} carries no game mode", copy->Name());
        currentGameMode.Reset();
    }
}

void GameplayController::CreateCurseController(IGameMode& mode) {
    // With no template a bare object is made and given the component below. With a template that
    // cannot be copied, holder is null and the run goes on without a curse controller.
    Engine::GameObject* holder = curseControllerTemplate ? GameplayServices::CopyTemplate(curseControllerTemplate)
                                                         : &Engine::GameObject::Create("CurseController");
    if (!holder) return;
    auto* curses = holder->GetComponent<Combat::Curses::CurseController>();
    if (!curses) curses = &holder->AddComponent<Combat::Curses::CurseController>();
    // Published before Init, so code reached from there can already find it through
    // CurseController().
    curseController = curses;
    curses->Init(mode);
}

void GameplayController::UseGameMode(IGameMode& mode) {
    // The mode is held through a component reference, not an interface pointer, so the interface
    // is cross-cast to its component here and CurrentGameMode casts it back. A mode that is not a
    // component is refused and the previous one stays.
    auto* component = dynamic_cast<Engine::Component*>(&mode);
    if (!component) {
        Engine::Log::Error("A game mode must be a component; the mode was not taken");
        return;
    }
    currentGameMode = component;
}

void GameplayController::SetModeTemplates(Engine::TemplateRef chapterModeTemplate,
                                          Engine::TemplateRef infiniteWavesPvpModeTemplate) {
    chapterMode = std::move(chapterModeTemplate);
    infiniteWavesPvpMode = std::move(infiniteWavesPvpModeTemplate);
}

void GameplayController::SetCurseControllerTemplate(Engine::TemplateRef curseTemplate) {
    curseControllerTemplate = std::move(curseTemplate);
}

IGameMode* GameplayController::CurrentGameMode() const {
    return dynamic_cast<IGameMode*>(currentGameMode.Get());
}

// --- State ------------------------------------------------------------------------

void GameplayController::ChangeState(GameplayState requestedState) {
    // Entering the current state again raises no events, so listeners do not run their exit and
    // enter work twice.
    if (requestedState == currentState) {
        Engine::Log::Warning("Attempted to enter current state: {0}", GameplayStateName(requestedState));
        return;
    }
    // Exit listeners still see the old value in currentState and entry listeners see the new one;
    // moving the assignment would break one of the two.
    ExitingState.Raise(currentState);
    currentState = requestedState;
    EnteredState.Raise(requestedState);
}

Engine::Routine GameplayController::DelayChangeState(GameplayState state) {
    // The controller may be destroyed while the routine sleeps, so after the wait it is reached
    // through this reference and not through this.
    Engine::Ref<GameplayController> self(this);
    // A count, not a flag: aborts from before this routine started do not cancel it, only later
    // ones do. If it is 2 here and 3 after the wait, the change is dropped.
    const std::uint64_t abortsAtStart = abortCount;
    co_await Engine::NextFrame{};
    GameplayController* controller = self.Get();
    // An abort in between cancels the change: nothing may follow Aborting.
    if (!controller || controller->abortCount != abortsAtStart) co_return;
    controller->ChangeState(state);
}

void GameplayController::StartGameplayTransition(GameplayTransition transition) {
    if (isExiting) return;
    switch (transition) {
        case GameplayTransition::ExitToMenu:
            // The callback may run late or before this call returns, so it holds a reference and
            // checks that the controller still exists before starting the routine.
            GameplayServices::ScreenTransitionOut([self = Engine::Ref<GameplayController>(this)] {
                if (GameplayController* controller = self.Get()) controller->StartRoutine(controller->ExitRoutine());
            });
            // The time scale is global, so leaving from a paused or slowed run must put it back to
            // normal speed.
            Engine::Time::SetTimeScale(1.0);
            isExiting = true;
            return;
        case GameplayTransition::GoToNextLevel:
            inBossRoom = false;
            if (IGameMode* mode = CurrentGameMode()) mode->TryGoToNextLevel();
            return;
        case GameplayTransition::ToPaused:
            // The stop is recorded in isPaused so that ChangeTimeScale cannot restart time.
            // Listeners hear of it last, when time, flag and sound are already set.
            Engine::Time::SetTimeScale(0.0);
            isPaused = true;
            GameplayServices::PauseGameplaySfx(sfxCategoriesPausedOnPause);
            PauseStateChanging.Raise(true);
            return;
        case GameplayTransition::ToActive:
            // Returns to the run's own speed, which may have been changed during the pause, and
            // not to 1.0.
            Engine::Time::SetTimeScale(playingTimeScale);
            isPaused = false;
            GameplayServices::UnpauseGameplaySfx(sfxCategoriesPausedOnPause);
            PauseStateChanging.Raise(false);
            return;
    }
    // Reached only by a value outside the handled transitions, such as a bad cast from an int.
    throw std::invalid_argument("Unhandled GameplayTransition (argument transition = " +
                                std::to_string(static_cast<int>(transition)) + ")");
}

Engine::Routine GameplayController::ExitRoutine() {
    Engine::Ref<GameplayController> self(this);
    const std::uint64_t abortsAtStart = abortCount;
    // Skipped when destruction is already under way, as ChangeState would only warn. Listeners get
    // a frame in LevelDestruction before Teardown; the abort count is read earlier, so an abort
    // raised by one of them also cancels Teardown.
    if (currentState != GameplayState::LevelDestruction) ChangeState(GameplayState::LevelDestruction);
    co_await Engine::NextFrame{};
    GameplayController* controller = self.Get();
    if (!controller || controller->abortCount != abortsAtStart) co_return;
    controller->ChangeState(GameplayState::Teardown);
}

void GameplayController::AbortGameMode() {
    Engine::Time::SetTimeScale(1.0);
    // Counted before the change, so that a delayed change already waiting sees a different number
    // when it wakes and does not replace Aborting.
    ++abortCount;
    ChangeState(GameplayState::Aborting);
}

// --- Time ---------------------------------------------------------------------------

void GameplayController::Pause() { Engine::Time::SetTimeScale(0.0); }

// Pause and Unpause touch only the time scale: isPaused, the sounds and PauseStateChanging are
// left to the ToPaused and ToActive transitions.
void GameplayController::Unpause() { Engine::Time::SetTimeScale(playingTimeScale); }

void GameplayController::ChangeTimeScale(float newScale) {
    playingTimeScale = newScale;
    // During a pause the speed is only remembered: a change to 0.5 leaves time at 0 until ToActive
    // applies 0.5.
    if (!isPaused) Engine::Time::SetTimeScale(newScale);
}

// --- Experience and finisher points --------------------------------------------------

void GameplayController::AddExperience(int xp) {
    // Added before the checks, so experience still piles up without a mode or at the top level.
    currentExperience += xp;
    IGameMode* mode = CurrentGameMode();
    if (!mode || playerLevel >= mode->MaxPlayerLevel()) return;
    const int cost = mode->LevelUpCost();
    if (currentExperience < cost) return;
    // One level per call; a surplus waits for the next call.
    playerLevel += 1;
    // With a cost of 100, 90 held and 250 gained, 340 becomes one level and 240 left over; the
    // next call can take another level even if it adds 0.
    currentExperience -= cost;
    pendingLevelUps += 1;
}

void GameplayController::AddNormalizedXp(float amount) {
    if (playerLevel >= MaxPlayerLevel()) return;
    // The amount is a share of the current level's cost: 0.25 of a cost of 150 is 37.5, which adds
    // 37.
    const float gain = static_cast<float>(LevelUpCost()) * amount;
    // Truncated toward zero; a share that is not a finite int adds nothing.
    if (!std::isfinite(gain) || std::fabs(gain) >= static_cast<float>(std::numeric_limits<int>::max())) return;
    AddExperience(static_cast<int>(gain));
}

void GameplayController::SetPlayerLevelForResume(int level, int xp) {
    if (level <= 0) {
        Engine::Log::Warning("Invalid level value {0}", level);
        level = 1;
    }
    if (xp < 0) {
        Engine::Log::Warning("Invalid xp value {0}", xp);
        xp = 0;
    }
    // Sets both values directly, with no pending level-up; experience above the level's cost waits
    // for the next AddExperience.
    playerLevel = level;
    currentExperience = xp;
}

bool GameplayController::ShouldStagger(const AI::EnemyController& enemy) {
    if (debugGuaranteedStagger) return true;
    const GameplayController* controller = Instance();
    // Counts the enemy's points as if it had already been killed: with 80 held and a limit of 100,
    // an enemy worth 20 staggers and one worth 19 does not. Nothing is added here; OnEnemyDeath
    // does that.
    return controller && controller->fenwoKillPoints + enemy.PointValue() >= controller->maxFenwoKillPoints;
}

void GameplayController::OnFinishLevelUp() {
    // Lowered before the mode is called, so the mode sees how many level-ups are still waiting.
    pendingLevelUps -= 1;
    if (IGameMode* mode = CurrentGameMode()) mode->PostPlayerLevelUp();
}

void GameplayController::OnXpUpdateFinish() {
    processingXpGain = false;
    if (IGameMode* mode = CurrentGameMode()) mode->PostGainedXp();
}

// Combat starts one frame after the screen has faded in, and not at all if the controller is gone
// or an abort comes during that frame.
void GameplayController::OnIntroComplete() {
    GameplayServices::ScreenTransitionIn([self = Engine::Ref<GameplayController>(this)] {
        if (GameplayController* controller = self.Get())
            controller->StartRoutine(controller->DelayChangeState(GameplayState::InCombat));
    });
}

// --- Forwarded to the mode -------------------------------------------------------------

void GameplayController::IntroFinished() {
    if (IGameMode* mode = CurrentGameMode()) mode->IntroFinished();
}

void GameplayController::SelectAbilityFinished() {
    if (IGameMode* mode = CurrentGameMode()) mode->SelectAbilityFinished();
}

Levels::Level* GameplayController::CurrentLevel() const {
    IGameMode* mode = CurrentGameMode();
    return mode ? mode->CurrentLevel() : nullptr;
}

const Levels::LevelAsset* GameplayController::CurrentLevelAsset() const {
    IGameMode* mode = CurrentGameMode();
    return mode ? mode->CurrentLevelAsset() : nullptr;
}

// Without a mode the limit is 0, so AddNormalizedXp stops at its level check for a player of level
// 1 or above.
int GameplayController::MaxPlayerLevel() const {
    IGameMode* mode = CurrentGameMode();
    return mode ? mode->MaxPlayerLevel() : 0;
}

int GameplayController::LevelUpCost() const {
    IGameMode* mode = CurrentGameMode();
    return mode ? mode->LevelUpCost() : 0;
}

float GameplayController::TotalScale() const {
    IGameMode* mode = CurrentGameMode();
    return mode ? mode->TotalScale() : 0.0f;
}

bool GameplayController::HasNextLevel() const {
    IGameMode* mode = CurrentGameMode();
    return mode && mode->HasNextLevel();
}

// --- Enemies ---------------------------------------------------------------------------

void GameplayController::OnEnemySpawn(AI::EnemyController* enemy) {
    if (!enemy) return;
    // A repeated spawn event for the same enemy must not list it twice, since a death removes one
    // entry only. The mode is still told each time.
    if (std::find(enemies.begin(), enemies.end(), enemy) == enemies.end()) {
        enemies.push_back(enemy);
        if (enemy->IsBoss()) {
            bosses.push_back(enemy);
            // Stays set after the boss dies; the move to the next level clears it.
            inBossRoom = true;
        }
    }
    if (IGameMode* mode = CurrentGameMode()) mode->EnemySpawned(enemy);
}

void GameplayController::OnEnemyDeath(AI::EnemyController* enemy) {
    if (!enemy) return;
    // Experience, points and lists are settled before the mode hears of the death, so a mode that
    // checks for remaining enemies no longer finds this one.
    AddExperience(enemy->ExperienceDropped());
    fenwoKillPoints += enemy->PointValue();
    EraseFirst(enemies, enemy);
    if (enemy->IsBoss()) EraseFirst(bosses, enemy);
    if (IGameMode* mode = CurrentGameMode()) mode->EnemyDied(enemy);
}

void GameplayController::ClearEnemies() {
    // Only forgets the enemies: none is destroyed, no experience is given and the mode is not
    // told.
    enemies.clear();
    bosses.clear();
}

}  // namespace Quor
