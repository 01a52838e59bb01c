#pragma once
// GameplayController: the heart of a level scene. It owns the gameplay state
// and the one place where it changes, the transitions other areas may request
// (leave to the menu, next room, pause, resume), the current game mode, the
// run's experience and pending level-ups, the finisher points, the lists of
// live enemies and bosses, the sets of live projectiles, hazards and mortar
// shells, and the physics-step ticking of plain objects.
//
// Exactly one exists per level scene; it lives as long as that scene.

#include "core/mode_type.h"
#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/interface_ref.h"
#include "engine/object/ref.h"
#include "gameplay/chapter_ability_unlock_data.h"
#include "gameplay/gameplay_state.h"
#include "gameplay/gameplay_transition.h"
#include "gameplay/live_set.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Routine;
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine
namespace Quor {
class AbilityConfig;
class AbilitySelector;
class CritConfig;
class IClearable;
class IEnemyReader;
class IFixedUpdatable;
class IAbilitySelectorFactory;
class IGameMode;
class ILiveProjectile;
class NpcConfig;
class IPlayerAccess;
class PlayerController;
}  // namespace Quor
namespace Quor::AI {
class EnemyController;
}
namespace Quor::AI::Pathfinding {
class NavigationGrid;
}
namespace Quor::Combat {
class ICombatEnemy;
}
namespace Quor::Combat::Curses {
class CurseController;
}
namespace Quor::Levels {
class Level;
class LevelAsset;
}  // namespace Quor::Levels
namespace Quor::UI {
class GameplayUi;
}
namespace Quor::Audio {
enum class SfxCategory : int;
}
namespace Engine::Content {
template <class T>
class TypeBuilder;
}

namespace Quor {

class GameplayController : public Engine::Component {
    // The static events below, cleared together by Runtime::Reset.
    static Engine::EventGroup& StaticEvents();

public:
    GameplayController();
    // The per-chapter ability unlocks the ability offering reads (scene-set).
    const std::shared_ptr<ChapterAbilityUnlockData>& UnlockedAbilityData() const { return unlockedAbilityData; }
    ~GameplayController() override;

    // Raised with the old state before and with the new state after every
    // change; static, so they outlive level scenes.
    static inline Engine::MulticastEvent<GameplayState> ExitingState{StaticEvents()};
    static inline Engine::MulticastEvent<GameplayState> EnteredState{StaticEvents()};
    // Raised by the pause (true) and resume (false) transitions.
    static inline Engine::MulticastEvent<bool> PauseStateChanging{StaticEvents()};

    // The controller of the loaded level scene, or nullptr.
    static GameplayController* Instance();
    // How the flow reads the enemies it is told about; set once when the
    // enemies' content registers. Spawn and death notices and ShouldStagger
    // throw Engine::ProgrammingError while none is set. The reader must outlive its use.
    static void UseEnemyReader(const IEnemyReader* reader);
    // The reader set by the enemies' content; throws Engine::ProgrammingError while none is.
    static const IEnemyReader& EnemyReader();
    // How the flow reaches the hero it is given; set once when the hero's
    // content registers. SetPlayer throws Engine::ProgrammingError while none
    // is set. The access must outlive its use.
    static void UsePlayerAccess(const IPlayerAccess* access);
    // How SetPlayer makes the run's ability offering; set once when the
    // offering's content registers. Without one a hero gets no offering.
    // The factory must outlive its use.
    static void UseAbilitySelectorFactory(const IAbilitySelectorFactory* factory);

    // Test switch: every enemy that may stagger does. Nothing in the game sets it.
    static bool DebugGuaranteedStagger() { return debugGuaranteedStagger; }
    static void SetDebugGuaranteedStagger(bool value) { debugGuaranteedStagger = value; }

    // --- Mode and state ---------------------------------------------------

    // Loads the in-run interface, creates the mode for the type (copying the
    // authored mode template) and the curse controller (copying its template,
    // or a plain object with the component registered as "CurseController").
    // Types without a template here keep the mode already supplied (UseGameMode).
    void Init(ModeType modeType);
    // Supplies the mode of a scene whose type Init does not create (Testbed,
    // Gauntlet). The mode must be a component.
    void UseGameMode(IGameMode& mode);
    // The authored mode templates Init copies for Chapters and InfiniteWavesPvp.
    void SetModeTemplates(Engine::TemplateRef chapterModeTemplate, Engine::TemplateRef infiniteWavesPvpModeTemplate);
    // The authored curse controller template Init copies; without one the
    // controller makes a plain curse controller object.
    void SetCurseControllerTemplate(Engine::TemplateRef curseControllerTemplate);

    IGameMode* CurrentGameMode() const;
    GameplayState CurrentState() const { return currentState; }

    // The one state change: ExitingState(old), then the state is set, then
    // EnteredState(new); entering Teardown or Aborting raises
    // LevelLifecycle::Leaving just before EnteredState. Entering the current
    // state is refused with a warning.
    void ChangeState(GameplayState requestedState);
    // A routine that waits exactly one frame and then calls ChangeState. The
    // controller and the modes start it on themselves; it is cancelled when
    // the game mode is aborted before its frame comes.
    Engine::Routine DelayChangeState(GameplayState state);
    // Screens and pieces ask the flow to move through this only.
    void StartGameplayTransition(GameplayTransition transition);
    // A relaunch abandons the run: time scale 1, pending deferred changes
    // cancelled, then Aborting.
    void AbortGameMode();

    // --- Time ---------------------------------------------------------------

    // Engine time scale 0 / back to the playing scale; nothing else.
    void Pause();
    void Unpause();
    // Stores the playing scale; applied at once unless paused.
    void ChangeTimeScale(float newScale);
    bool IsPaused() const { return isPaused; }
    float PlayingTimeScale() const { return playingTimeScale; }

    // --- Experience and finisher points -----------------------------------------

    // Adds experience and grants at most one run level per call.
    void AddExperience(int xp);
    // Adds the given share of the current level-up cost (below the maximum level only).
    void AddNormalizedXp(float amount);
    void SetPlayerLevelForResume(int level, int xp);
    void AddFenwoKillPoints(int points) { fenwoKillPoints += points; }
    // Whether a dying enemy staggers on finisher points (or the test switch).
    static bool ShouldStagger(const AI::EnemyController& enemy);

    int PlayerLevel() const { return playerLevel; }
    int CurrentExperience() const { return currentExperience; }
    int PendingLevelUps() const { return pendingLevelUps; }
    bool ProcessingXpGain() const { return processingXpGain; }
    int FenwoKillPoints() const { return fenwoKillPoints; }
    int MaxFenwoKillPoints() const { return maxFenwoKillPoints; }

    // --- Forwarded to the mode ----------------------------------------------

    void IntroFinished();
    void SelectAbilityFinished();
    Levels::Level* CurrentLevel() const;
    const Levels::LevelAsset* CurrentLevelAsset() const;
    int MaxPlayerLevel() const;
    int LevelUpCost() const;
    float TotalScale() const;
    bool HasNextLevel() const;

    // --- Enemies ----------------------------------------------------------

    // A listed enemy destroyed without its death event reads as empty.
    const std::vector<Engine::InterfaceRef<AI::EnemyController>>& Enemies() const { return enemies; }
    const std::vector<Engine::InterfaceRef<AI::EnemyController>>& Bosses() const { return bosses; }
    bool InBossRoom() const { return inBossRoom; }
    // The mode empties the lists when it tears a room down.
    void ClearEnemies();
    // The live enemies as the combat model sees them, in spawn order.
    std::size_t CombatEnemyCount() const { return enemies.size(); }
    Combat::ICombatEnemy* CombatEnemyAt(std::size_t index) const;

    // --- Navigation ----------------------------------------------------------

    // The room's navigation grid, which the grid hands over at its start
    // (it sits above the flow); nullptr in a scene without one.
    AI::Pathfinding::NavigationGrid* NavGrid() const { return navGrid.Get(); }
    void SetNavGrid(Engine::InterfaceRef<AI::Pathfinding::NavigationGrid> grid) { navGrid = grid; }

    // --- Hero -------------------------------------------------------------

    // The hero of the run, or nullptr before the mode sets it.
    PlayerController* Player() const;
    // The hero's object while it lives, for areas below the hero's own.
    Engine::GameObject* PlayerObject() const;
    // Stores the hero, sets whether its next death may be revived,
    // makes a new ability offering over the hero's fighter, and raises
    // GameplayEvents::SpawnPlayer. A null hero is a programming error.
    void SetPlayer(Engine::InterfaceRef<PlayerController> hero, bool isRevivable);
    // The run's ability offering for the in-run screens; nullptr before SetPlayer.
    AbilitySelector* GetAbilitySelector() const { return abilitySelector.get(); }
    // Destroys the hero component when there is one (its object goes with
    // the scene) and forgets it.
    void DestroyPlayer();

    // --- Live projectiles, hazards and mortar shells ------------------------------

    // The weapons sit above the flow: shots and shells register through the
    // interfaces they implement (ILiveProjectile, IClearable).
    void RegisterProjectile(Engine::InterfaceRef<ILiveProjectile> projectile) { activeProjectiles.Add(projectile); }
    void RemoveProjectile(Engine::InterfaceRef<ILiveProjectile> projectile) { activeProjectiles.Remove(projectile); }
    // Any list of shots; each converts where its type is complete.
    template <class Shot>
    void RegisterProjectiles(const std::vector<Shot*>& projectiles) {
        for (Shot* projectile : projectiles) RegisterProjectile(projectile);
    }
    template <class Shot>
    void RemoveProjectiles(const std::vector<Shot*>& projectiles) {
        for (Shot* projectile : projectiles) RemoveProjectile(projectile);
    }
    void ClearAllProjectiles();
    // Clears the live projectiles whose damage source is not the player.
    void ClearEnemyProjectiles();
    // Clears those within radius (squared distance <= radius squared); the
    // player's only when destroyPlayerProjectiles is set.
    void ClearProjectilesInArea(glm::vec3 position, float radius, bool destroyPlayerProjectiles);
    const LiveSet<ILiveProjectile>& ActiveProjectiles() const { return activeProjectiles; }

    void RegisterHazard(Engine::InterfaceRef<IClearable> hazard) { activeHazards.Add(hazard); }
    void RemoveHazard(Engine::InterfaceRef<IClearable> hazard) { activeHazards.Remove(hazard); }
    void RegisterHazards(const std::vector<Engine::InterfaceRef<IClearable>>& hazards);
    void RemoveHazards(const std::vector<Engine::InterfaceRef<IClearable>>& hazards);
    void ClearAllHazards();
    void ClearHazardsInArea(glm::vec3 position, float radius);
    const LiveSet<IClearable>& ActiveHazards() const { return activeHazards; }

    void RegisterMortar(Engine::InterfaceRef<IClearable> mortar) { activeMortars.Add(mortar); }
    void RemoveMortar(Engine::InterfaceRef<IClearable> mortar) { activeMortars.Remove(mortar); }
    void ClearAllMortars();
    void ClearMortarsInArea(glm::vec3 position, float radius);
    const LiveSet<IClearable>& ActiveMortars() const { return activeMortars; }

    // --- Physics-step objects -----------------------------------------------

    // An updatable destroyed while registered is skipped from then on.
    void RegisterFixedUpdatable(Engine::InterfaceRef<IFixedUpdatable> updatable);
    void RemoveFixedUpdatable(Engine::InterfaceRef<IFixedUpdatable> updatable);

    // --- Tuning read by other areas -------------------------------------------

    float UltimateFenwoKillPointMultiplier() const { return ultimateFenwoKillPointMultiplier; }
    int EnemyContactDamage() const { return enemyContactDamage; }
    float EnemyContactInterval() const { return enemyContactInterval; }
    float PlayerExplosiveFriendlyFireDamageScalar() const { return playerExplosiveFriendlyFireDamageScalar; }
    float EnemyExplosiveFriendlyFireDamageScalar() const { return enemyExplosiveFriendlyFireDamageScalar; }
    float EnemyExplosiveFriendlyFireKnockbackScalar() const { return enemyExplosiveFriendlyFireKnockbackScalar; }
    UI::GameplayUi* GameplayUi() const;
    Combat::Curses::CurseController* CurseController() const;
    // The critical-tier weights; nullptr when the scene sets none.
    const CritConfig* GetCritConfig() const { return critConfig.get(); }
    // The run-ability tuning; a default one from before the first frame when the scene sets none.
    const AbilityConfig* GetAbilityConfig() const { return abilityConfig.get(); }
    void SetCritConfig(std::shared_ptr<CritConfig> config) { critConfig = std::move(config); }
    void SetAbilityConfig(std::shared_ptr<AbilityConfig> config) { abilityConfig = std::move(config); }
    // The non-player characters' tuning; a default one from before the first frame when the scene sets none.
    const NpcConfig* GetNpcConfig() const { return npcConfig.get(); }
    void SetNpcConfig(std::shared_ptr<NpcConfig> config) { npcConfig = std::move(config); }
    // The enemy health canvas of the in-run interface, or nullptr.
    Engine::GameObject* EnemyHpCanvas() const;

    static void Describe(Engine::Content::TypeBuilder<GameplayController>& type);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Engine::Routine ExitRoutine();
    void OnIntroComplete();
    void OnFinishLevelUp();
    void OnXpUpdateFinish();
    void OnEnemySpawn(AI::EnemyController* enemy);
    void OnEnemyDeath(AI::EnemyController* enemy);
    void CreateMode(ModeType modeType);
    void CreateCurseController(IGameMode& mode);

    static inline bool debugGuaranteedStagger = false;
    static inline const IEnemyReader* enemyReader = nullptr;
    static inline const IPlayerAccess* playerAccess = nullptr;
    static inline const IAbilitySelectorFactory* abilitySelectorFactory = nullptr;

    Engine::Ref<Engine::Component> currentGameMode;
    std::shared_ptr<AbilityConfig> abilityConfig;
    Engine::InterfaceRef<PlayerController> player;
    std::shared_ptr<AbilitySelector> abilitySelector;
    std::shared_ptr<CritConfig> critConfig;
    std::shared_ptr<NpcConfig> npcConfig;
    Engine::TemplateRef chapterMode;
    Engine::TemplateRef infiniteWavesPvpMode;
    std::vector<Engine::InterfaceRef<AI::EnemyController>> enemies;
    std::vector<Engine::InterfaceRef<AI::EnemyController>> bosses;
    int pendingLevelUps = 0;
    GameplayState currentState = GameplayState::Undefined;
    int playerLevel = 1;
    int currentExperience = 0;
    bool isPaused = false;
    float playingTimeScale = 1.0f;
    bool processingXpGain = false;
    int maxFenwoKillPoints = 100;
    int fenwoKillPoints = 0;
    bool inBossRoom = false;
    float ultimateFenwoKillPointMultiplier = 2.0f;
    std::vector<Audio::SfxCategory> sfxCategoriesPausedOnPause;  // the defaults are set in the constructor
    int enemyContactDamage = 100;
    float enemyContactInterval = 1.25f;
    float playerExplosiveFriendlyFireDamageScalar = 1.0f;
    float enemyExplosiveFriendlyFireDamageScalar = 1.0f;
    float enemyExplosiveFriendlyFireKnockbackScalar = 1.0f;
    Engine::InterfaceRef<UI::GameplayUi> gameplayUi;
    Engine::TemplateRef curseControllerTemplate;
    Engine::InterfaceRef<Combat::Curses::CurseController> curseController;
    LiveSet<ILiveProjectile> activeProjectiles;
    LiveSet<IClearable> activeHazards;
    LiveSet<IClearable> activeMortars;
    std::vector<Engine::InterfaceRef<IFixedUpdatable>> fixedUpdatables;
    bool isExiting = false;
    // Counts aborts; a deferred change made before the latest abort is dropped.
    std::uint64_t abortCount = 0;
    // The hub's notifications this controller follows while enabled.
    std::vector<Engine::Subscription> hubSubscriptions;
    std::shared_ptr<ChapterAbilityUnlockData> unlockedAbilityData;
    Engine::InterfaceRef<AI::Pathfinding::NavigationGrid> navGrid;
};

}  // namespace Quor
