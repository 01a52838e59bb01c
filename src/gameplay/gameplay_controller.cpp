/*
 * Holds the state of a running level (hero, live enemies, mode, experience, pause and time scale)
 * and turns gameplay events into calls on the current mode. Awake claims the scene's single
 * instance, OnEnable subscribes to the events, and Init then loads the UI and creates the mode and
 * its curse controller. Enemy events update the enemy lists, experience and finisher points before
 * the mode hears of them. State changes all pass through ChangeState, and the abort count lets a
 * waiting routine notice that its change is void. The enemy reader must be registered before the
 * first enemy spawns, and the player access before SetPlayer.
 */
#include "gameplay/gameplay_controller.h"

#include "gameplay/gameplay_services.h"
#include "gameplay/i_curse_controller.h"
#include "gameplay/i_enemy_reader.h"
#include "gameplay/i_fixed_updatable.h"
#include "gameplay/i_ability_selector_factory.h"
#include "gameplay/i_game_mode.h"
#include "gameplay/i_player_access.h"
#include "core/gameplay_events.h"
#include "core/level_lifecycle.h"
#include "core/mb_singleton.h"
#include "core/mode_type.h"
#include "engine/content/registry.h"
#include "gameplay/ability_config.h"
#include "gameplay/chapter_ability_unlock_data.h"
#include "gameplay/crit_config.h"
#include "gameplay/npc_config.h"
#include "engine/content/type_builder.h"
#include "ui/framework/ui_controller.h"
#include "engine/log/log.h"
#include "engine/object/programming_error.h"
#include "engine/routine/routine.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace Quor {

namespace {

Utils::SceneSingleton<GameplayController> instance{"GameplayController", Engine::Log::Level::Info,
                                                   Utils::DuplicateRemoval::Component};

// The content type name of the curse controller a level gets without a template.
constexpr const char* kCurseControllerType = "CurseController";

// Removes one match at most: an item listed twice stays listed once, and an absent item changes
// nothing.
template <class List, class Item>
void EraseFirst(List& list, const Item& item) {
    auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}

// The enemies' type is only declared here, so entries compare by the
// pointer they hold, never by converting the enemy into a reference.
using EnemyList = std::vector<Engine::InterfaceRef<AI::EnemyController>>;

// Gives end() when the enemy is not listed, which OnEnemySpawn uses to keep the list free of
// duplicates.
EnemyList::iterator FindEnemy(EnemyList& list, const AI::EnemyController* enemy) {
    return std::find_if(list.begin(), list.end(),
                        [enemy](const Engine::InterfaceRef<AI::EnemyController>& entry) { return entry.Get() == enemy; });
}

void EraseEnemy(EnemyList& list, const AI::EnemyController* enemy) {
    if (auto found = FindEnemy(list, enemy); found != list.end()) list.erase(found);
}

// The plain curse controller: the component registered under its content type
// name, added to holder. Null (logged) when none is registered or it is not one.
ICurseController* AddPlainCurseController(Engine::GameObject& holder) {
    const Engine::Content::ComponentKind* kind = Engine::Content::Registry::Get().FindComponent(kCurseControllerType);
    if (!kind) {
        Engine::Log::Error("No {0} component type is registered; the level has no curse controller",
                           kCurseControllerType);
        return nullptr;
    }
    // A component registered under the name need not implement the interface, so the cast may give
    // null, which the caller has to handle.
    auto* curses = dynamic_cast<ICurseController*>(kind->add(holder).component);
    if (!curses) Engine::Log::Error("The component registered as {0} is no curse controller", kCurseControllerType);
    return curses;
}

}  // namespace

GameplayController::GameplayController()
    : sfxCategoriesPausedOnPause(GameplayServices::DefaultPausedSfxCategories()) {}

GameplayController::~GameplayController() = default;

GameplayController* GameplayController::Instance() { return instance.Get(); }

// The group is created on first use, so code may subscribe before any controller exists.
Engine::EventGroup& GameplayController::StaticEvents() {
    static Engine::EventGroup events;
    // A static initializer runs once, so the reset hook is added a single time however often this
    // is called. The comma expression only supplies the value for the bool.
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("GameplayController", [] { events.ClearAll(); }), true);
    return events;
}

// Keeps the pointer without owning it, so the reader has to outlive its use here.
void GameplayController::UseEnemyReader(const IEnemyReader* reader) { enemyReader = reader; }

// Throws instead of returning null, so callers can use the reference without a check.
const IEnemyReader& GameplayController::EnemyReader() {
    if (!enemyReader)
        throw Engine::ProgrammingError("GameplayController reads an enemy before the enemies' content registered its reader");
    return *enemyReader;
}

UI::GameplayUi* GameplayController::GameplayUi() const { return gameplayUi.Get(); }

Combat::Curses::CurseController* GameplayController::CurseController() const { return curseController.Get(); }

// --- Life cycle ---------------------------------------------------------------

void GameplayController::Awake() { instance.Claim(*this); }

void GameplayController::Describe(Engine::Content::TypeBuilder<GameplayController>& type) {
    type.Field("abilityConfig", &GameplayController::abilityConfig)
        .Field("critConfig", &GameplayController::critConfig)
        .Field("npcConfig", &GameplayController::npcConfig)
        .Field("unlockedAbilityData", &GameplayController::unlockedAbilityData)
        .Field("chapterMode", &GameplayController::chapterMode)
        .Field("infiniteWavesPvpMode", &GameplayController::infiniteWavesPvpMode)
        .Field("curseControllerTemplate", &GameplayController::curseControllerTemplate)
        .Field("ultimateFenwoKillPointMultiplier", &GameplayController::ultimateFenwoKillPointMultiplier);
}

// Fills in only the ability and character tuning. critConfig and unlockedAbilityData stay as the
// scene left them.
void GameplayController::Start() {
    if (!abilityConfig) {
        Engine::Log::Warning("No AbilityConfig set. Using defaults.");
        abilityConfig = std::make_shared<AbilityConfig>();
    }
    // Scenes without characters need no tuning for them: the defaults, quietly.
    if (!npcConfig) npcConfig = std::make_shared<NpcConfig>();
}

PlayerController* GameplayController::Player() const { return player.Get(); }

// Goes from the stored handle to the engine object and on to its component, without using the
// hero's own type. Casting null gives null, so an unresolved handle ends as a null result.
Engine::GameObject* GameplayController::PlayerObject() const {
    auto* component = dynamic_cast<Engine::Component*>(Engine::Object::Resolve(player.Handle()));
    return component ? &component->GetGameObject() : nullptr;
}

void GameplayController::UsePlayerAccess(const IPlayerAccess* access) { playerAccess = access; }
void GameplayController::UseAbilitySelectorFactory(const IAbilitySelectorFactory* factory) {
    abilitySelectorFactory = factory;
}

// Both checks come before the first change, so a throw leaves the former hero and selector in
// place.
void GameplayController::SetPlayer(Engine::InterfaceRef<PlayerController> hero, bool isRevivable) {
    PlayerController* target = hero.Get();
    if (!target) throw Engine::ProgrammingError("SetPlayer needs a live hero (Parameter 'player')");
    if (!playerAccess)
        throw Engine::ProgrammingError("GameplayController sets a hero before the hero's content registered its access");
    player = hero;
    playerAccess->SetRevivable(*target, isRevivable);
    // Rebuilt for each hero, as it is created from that hero. Without a factory it becomes null,
    // which also drops the former hero's selector.
    abilitySelector = abilitySelectorFactory ? abilitySelectorFactory->Create(*target) : nullptr;
    // Raised last, so listeners already find the new hero and its selector on the controller.
    GameplayEvents::SpawnPlayer(target);
}

void GameplayController::DestroyPlayer() {
    // The component must be looked up before the reset, which clears the handle it is found by.
    auto* component = dynamic_cast<Engine::Component*>(Engine::Object::Resolve(player.Handle()));
    player.Reset();
    if (component) Engine::Destroy(*component);
}

// Null covers both an index past the end and an entry whose enemy is gone, so a loop over the
// indices has to skip nulls.
Combat::ICombatEnemy* GameplayController::CombatEnemyAt(std::size_t index) const {
    if (index >= enemies.size()) return nullptr;
    AI::EnemyController* enemy = enemies[index].Get();
    return enemy ? EnemyReader().CombatView(*enemy) : nullptr;
}

Engine::GameObject* GameplayController::EnemyHpCanvas() const {
    const UI::UiController* ui = UI::UiController::Instance();
    return ui ? ui->GameplayEnemyHpCanvas() : nullptr;
}

void GameplayController::OnDestroy() {
    instance.Release(*this);
}

// The handlers capture this directly, so the subscriptions must not outlive the controller. Their
// handles are kept in hubSubscriptions, which OnDisable clears.
void GameplayController::OnEnable() {
    hubSubscriptions.push_back(GameplayEvents::IntroComplete.Subscribe([this] { OnIntroComplete(); }));
    // A stagger uses up the finisher points, so the count towards the next one starts again at 0.
    hubSubscriptions.push_back(
        GameplayEvents::OnEnemyStaggered.Subscribe([this](AI::EnemyController*) { fenwoKillPoints = 0; }));
    hubSubscriptions.push_back(GameplayEvents::OnFinishLevelUp.Subscribe([this] { OnFinishLevelUp(); }));
    // The flag stays set until XpUpdateFinish arrives, so the two events have to come in pairs.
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
    for (std::size_t i = 0; i < fixedUpdatables.size(); ++i)
        if (IFixedUpdatable* updatable = fixedUpdatables[i].Get()) updatable->FixedUpdate();
}

// Empty references are dropped, but duplicates are not: an object registered twice is ticked twice
// per step and needs two removals.
void GameplayController::RegisterFixedUpdatable(Engine::InterfaceRef<IFixedUpdatable> updatable) {
    if (updatable) fixedUpdatables.push_back(updatable);
}

void GameplayController::RemoveFixedUpdatable(Engine::InterfaceRef<IFixedUpdatable> updatable) {
    if (updatable) EraseFirst(fixedUpdatables, updatable);
}

// --- Mode -----------------------------------------------------------------------

void GameplayController::Init(ModeType modeType) {
    GameplayServices::LoadGameplayUi(modeType);
    CreateMode(modeType);
    // For a type CreateMode does not handle, this is the mode already held, which is then
    // initialized again. The error is logged only when there is no mode at all.
    if (IGameMode* mode = CurrentGameMode()) {
        mode->Init(*this);
        // Taken after the mode's Init, so a mode that asks for GameplayUi() inside its Init still
        // gets the earlier value.
        gameplayUi = GameplayServices::LoadedGameplayUi();
        CreateCurseController(*mode);
    } else {
        Engine::Log::Error("Improperly handled game mode type: {0}", ModeTypeName(modeType));
    }
    // Lets StartGameplayTransition work again after an exit to the menu, even if no mode could be
    // made.
    isExiting = false;
}

void GameplayController::CreateMode(ModeType modeType) {
    const Engine::TemplateRef* modeTemplate = nullptr;
    if (modeType == ModeType::Chapters) modeTemplate = &chapterMode;
    if (modeType == ModeType::InfiniteWavesPvp) modeTemplate = &infiniteWavesPvpMode;
    if (!modeTemplate) return;  // other types keep the mode already held
    // A null copy is not reported here; only a copy that lacks a game mode is logged. Both cases
    // drop the former mode.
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
    // Without a template, a bare object is created to carry the plain curse controller.
    Engine::GameObject* holder = curseControllerTemplate ? GameplayServices::CopyTemplate(curseControllerTemplate)
                                                         : &Engine::GameObject::Create("CurseController");
    if (!holder) return;
    ICurseController* curses = holder->GetComponent<ICurseController>();
    // Also applies to a template copy that carries no curse controller of its own.
    if (!curses) curses = AddPlainCurseController(*holder);
    // Casting a null interface gives null, so the one check below covers both a missing curse
    // controller and one that is no component.
    auto* component = dynamic_cast<Engine::Component*>(curses);
    if (!component) return;
    // Pairs the owning component with the controller pointer, and is set before Init so that code
    // reached from there already finds CurseController().
    curseController = {*component, curses->Controller()};
    curses->Init(mode);
}

// The mode is held through its component, and CurrentGameMode casts back to the interface. A mode
// that is refused leaves the former one in place.
void GameplayController::UseGameMode(IGameMode& mode) {
    auto* component = dynamic_cast<Engine::Component*>(&mode);
    if (!component) {
        Engine::Log::Error("A game mode must be a component; the mode was not taken");
        return;
    }
    currentGameMode = component;
}

// Only stores the templates: a running mode is untouched, and they take effect at the next Init.
void GameplayController::SetModeTemplates(Engine::TemplateRef chapterModeTemplate,
                                          Engine::TemplateRef infiniteWavesPvpModeTemplate) {
    chapterMode = std::move(chapterModeTemplate);
    infiniteWavesPvpMode = std::move(infiniteWavesPvpModeTemplate);
}

void GameplayController::SetCurseControllerTemplate(Engine::TemplateRef curseTemplate) {
    curseControllerTemplate = std::move(curseTemplate);
}

// Null before a mode is taken and after a failed CreateMode, which is why the callers here test
// the result.
IGameMode* GameplayController::CurrentGameMode() const {
    return dynamic_cast<IGameMode*>(currentGameMode.Get());
}

// --- State ------------------------------------------------------------------------

void GameplayController::ChangeState(GameplayState requestedState) {
    // Entering the current state again raises no events, so listeners never see a state exit into
    // itself.
    if (requestedState == currentState) {
        Engine::Log::Warning("Attempted to enter current state: {0}", GameplayStateName(requestedState));
        return;
    }
    // Listeners of ExitingState still read the old currentState, while those of Leaving and
    // EnteredState read the new one. Moving the assignment would change what they see.
    ExitingState.Raise(currentState);
    currentState = requestedState;
    // Before EnteredState: what the state's own listeners start (a sound, a
    // leased effect) is not cleared with the level.
    if (requestedState == GameplayState::Teardown || requestedState == GameplayState::Aborting)
        LevelLifecycle::Leaving.Raise();
    EnteredState.Raise(requestedState);
}

Engine::Routine GameplayController::DelayChangeState(GameplayState state) {
    // The controller may be destroyed while the routine waits, so after the wait members are
    // reached only through this reference.
    Engine::Ref<GameplayController> self(this);
    // A snapshot to compare after the wait: if it was 0 and AbortGameMode ran in between, the
    // count is 1 and the change is dropped.
    const std::uint64_t abortsAtStart = abortCount;
    co_await Engine::NextFrame{};
    GameplayController* controller = self.Get();
    // An abort in between cancels the change: nothing may follow Aborting.
    if (!controller || controller->abortCount != abortsAtStart) co_return;
    controller->ChangeState(state);
}

void GameplayController::StartGameplayTransition(GameplayTransition transition) {
    // Once an exit has begun, further transitions are ignored until Init clears the flag, so a
    // second request cannot start a second ExitRoutine.
    if (isExiting) return;
    switch (transition) {
        case GameplayTransition::ExitToMenu:
            // The callback may run after the controller is gone, so it holds a checked reference
            // instead of this.
            GameplayServices::ScreenTransitionOut([self = Engine::Ref<GameplayController>(this)] {
                if (GameplayController* controller = self.Get()) controller->StartRoutine(controller->ExitRoutine());
            });
            // An exit can be chosen while paused, when the time scale is 0; this sets time running
            // again.
            Engine::Time::SetTimeScale(1.0);
            isExiting = true;
            return;
        case GameplayTransition::GoToNextLevel:
            // Cleared before the mode moves on, so a boss that spawns in the next level can set it
            // again.
            inBossRoom = false;
            if (IGameMode* mode = CurrentGameMode()) mode->TryGoToNextLevel();
            return;
        case GameplayTransition::ToPaused:
            Engine::Time::SetTimeScale(0.0);
            isPaused = true;
            GameplayServices::PauseGameplaySfx(sfxCategoriesPausedOnPause);
            // Raised after the flag, time scale and sound are changed, so listeners find the pause
            // already in force.
            PauseStateChanging.Raise(true);
            return;
        case GameplayTransition::ToActive:
            // Restores the playing scale rather than 1, including a scale that ChangeTimeScale
            // stored during the pause.
            Engine::Time::SetTimeScale(playingTimeScale);
            isPaused = false;
            GameplayServices::UnpauseGameplaySfx(sfxCategoriesPausedOnPause);
            PauseStateChanging.Raise(false);
            return;
    }
    // Reached only by a value outside the enum, since each case above returns.
    throw Engine::ProgrammingError("Unhandled GameplayTransition (argument transition = " +
                                std::to_string(static_cast<int>(transition)) + ")");
}

Engine::Routine GameplayController::ExitRoutine() {
    Engine::Ref<GameplayController> self(this);
    // Read before the first state change, so an abort made by a listener of LevelDestruction also
    // cancels the Teardown.
    const std::uint64_t abortsAtStart = abortCount;
    // The test avoids the warning ChangeState logs for a repeated state. Teardown follows a frame
    // later, so LevelDestruction lasts at least until then.
    if (currentState != GameplayState::LevelDestruction) ChangeState(GameplayState::LevelDestruction);
    co_await Engine::NextFrame{};
    GameplayController* controller = self.Get();
    if (!controller || controller->abortCount != abortsAtStart) co_return;
    controller->ChangeState(GameplayState::Teardown);
}

void GameplayController::AbortGameMode() {
    Engine::Time::SetTimeScale(1.0);
    // Raised before the state change, so routines waiting in DelayChangeState or ExitRoutine give
    // up and cannot move the state on from Aborting.
    ++abortCount;
    ChangeState(GameplayState::Aborting);
}

// --- Time ---------------------------------------------------------------------------

void GameplayController::Pause() { Engine::Time::SetTimeScale(0.0); }

// Pause and Unpause touch only the engine's time scale. Unlike the ToPaused and ToActive
// transitions, they leave isPaused and the sound alone and raise no event.
void GameplayController::Unpause() { Engine::Time::SetTimeScale(playingTimeScale); }

// During a pause the new scale is only remembered: a change from 1 to 0.5 keeps time at 0 until
// ToActive applies the 0.5.
void GameplayController::ChangeTimeScale(float newScale) {
    playingTimeScale = newScale;
    if (!isPaused) Engine::Time::SetTimeScale(newScale);
}

// --- Experience and finisher points --------------------------------------------------

void GameplayController::AddExperience(int xp) {
    // Held to the int range: a resumed run may bring back any stored amount.
    currentExperience = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{currentExperience} + xp,
                                                                  std::numeric_limits<int>::min(),
                                                                  std::numeric_limits<int>::max()));
    IGameMode* mode = CurrentGameMode();
    // At the top level the experience above is still added, but it buys no further level.
    if (!mode || playerLevel >= mode->MaxPlayerLevel()) return;
    // Read before the level rises, since the cost may depend on the level.
    const int cost = mode->LevelUpCost();
    if (currentExperience < cost) return;
    // One level per call; a surplus waits for the next call.
    playerLevel += 1;
    // With 250 experience and a cost of 100, one level is gained and 150 stays. The next call can
    // then grant another level, even if it adds 0.
    currentExperience -= cost;
    // Counts level-ups not yet handled by the player's side; OnFinishLevelUp takes one off for
    // each that is done.
    pendingLevelUps += 1;
}

void GameplayController::AddNormalizedXp(float amount) {
    // Without a mode the top level reads as 0, so a resumed level, which is at least 1, always
    // returns here.
    if (playerLevel >= MaxPlayerLevel()) return;
    // The amount is a share of the current cost: 0.25 at a cost of 200 gives 50.
    const float gain = static_cast<float>(LevelUpCost()) * amount;
    // Truncated toward zero; a share that is not a finite int adds nothing.
    if (!std::isfinite(gain) || std::fabs(gain) >= static_cast<float>(std::numeric_limits<int>::max())) return;
    // The int maximum rounds up to 2147483648 as a float, so a gain that passed the check above is
    // below that and fits an int.
    AddExperience(static_cast<int>(gain));
}

// Bad values are replaced rather than refused, so a resume goes on: level 0 becomes 1 and
// experience -5 becomes 0. Experience above the level cost is kept and spent by later
// AddExperience calls.
void GameplayController::SetPlayerLevelForResume(int level, int xp) {
    if (level <= 0) {
        Engine::Log::Warning("Invalid level value {0}", level);
        level = 1;
    }
    if (xp < 0) {
        Engine::Log::Warning("Invalid xp value {0}", xp);
        xp = 0;
    }
    playerLevel = level;
    currentExperience = xp;
}

// Tells whether this enemy's points would fill the meter, without adding them; OnEnemyDeath does
// that. With 90 points and a maximum of 100, an enemy worth 10 staggers and one worth 9 does not.
bool GameplayController::ShouldStagger(const AI::EnemyController& enemy) {
    // Tested first, so the debug flag gives true even without a controller or an enemy reader.
    if (debugGuaranteedStagger) return true;
    const GameplayController* controller = Instance();
    return controller &&
           controller->fenwoKillPoints + EnemyReader().PointValue(enemy) >= controller->maxFenwoKillPoints;
}

void GameplayController::OnFinishLevelUp() {
    pendingLevelUps -= 1;
    if (IGameMode* mode = CurrentGameMode()) mode->PostPlayerLevelUp();
}

void GameplayController::OnXpUpdateFinish() {
    // Cleared before the mode is told, so PostGainedXp already sees the gain as finished.
    processingXpGain = false;
    if (IGameMode* mode = CurrentGameMode()) mode->PostGainedXp();
}

void GameplayController::OnIntroComplete() {
    // Combat starts only after the screen is shown again and one more frame has passed. The
    // callback checks that the controller still exists.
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

// The 0 given without a mode makes AddNormalizedXp stop early, before it asks for a cost.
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
    // A repeated spawn event adds no second entry, yet the mode below is still told of it.
    if (FindEnemy(enemies, enemy) == enemies.end()) {
        const IEnemyReader& reader = EnemyReader();
        enemies.push_back(reader.Reference(*enemy));
        if (reader.IsBoss(*enemy)) {
            bosses.push_back(reader.Reference(*enemy));
            // Stays set after the boss dies; the GoToNextLevel transition clears it.
            inBossRoom = true;
        }
    }
    if (IGameMode* mode = CurrentGameMode()) mode->EnemySpawned(enemy);
}

void GameplayController::OnEnemyDeath(AI::EnemyController* enemy) {
    if (!enemy) return;
    const IEnemyReader& reader = EnemyReader();
    // Experience is paid even for an enemy that was never listed, since the list is not consulted.
    AddExperience(reader.ExperienceDropped(*enemy));
    fenwoKillPoints += reader.PointValue(*enemy);
    EraseEnemy(enemies, enemy);
    if (reader.IsBoss(*enemy)) EraseEnemy(bosses, enemy);
    // Told last, so when the final enemy dies the mode already finds the list empty and the
    // experience added.
    if (IGameMode* mode = CurrentGameMode()) mode->EnemyDied(enemy);
}

// Forgets the enemies without destroying them or telling the mode, and leaves inBossRoom as it is.
void GameplayController::ClearEnemies() {
    enemies.clear();
    bosses.clear();
}

}  // namespace Quor
