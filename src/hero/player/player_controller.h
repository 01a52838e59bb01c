#pragma once
// PlayerController: the hero's root component. It reads the floating stick,
// steers a separate kinematic physics body across the floor (one short wall
// cast per axis, so the hero slides along walls), makes the visible hero
// follow that body, picks and fires at its target while it stands still,
// swaps its two weapons in two timed phases, and runs its life cycle:
// attributes and gear at start, level-up heals, hit notices, death with one
// revive offer, intro and outro.
//
// The landing shockwave and the intro's animation signal are hooks here
// (their flags stay false) until those features arrive. The
// implementation is split by duty: player_controller.cpp (creation,
// subscriptions, properties), player_movement.cpp, player_targeting.cpp,
// player_weapons.cpp, player_life_cycle.cpp, player_chainsaw.cpp,
// player_finisher.cpp (the finisher move, its shockwave, markers and blade).

#include "weapons/colliders/i_finisher_target.h"
#include "weapons/ultimate/i_chainsaw_hero.h"
#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/interface_ref.h"
#include "engine/object/ref.h"
#include "engine/tween/tween.h"
#include "combat/i_ability_hero.h"
#include "combat/health_data.h"
#include "hero/player/player_animation.h"
#include "server/data/chapter_run.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Collider;
class GameObject;
class Material;
class Rigidbody;
class Routine;
class Transform;
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine
namespace Engine::Content {
template <class T>
class TypeBuilder;
}
namespace Quor::Combat {
enum class CombatAbilityType : int;
enum class InvulnerabilitySources : int;
class Combatant;
class CombatDamageResult;
class Health;
class ICombatEnemy;
}  // namespace Quor::Combat
namespace Quor::Levels {
class Level;
}
namespace Quor::Weapons {
class PlayerWeaponItem;
class Weapon;
}  // namespace Quor::Weapons
namespace Quor::Weapons::Launchers {
class Launcher;
enum class PlayerLauncherType : int;
}
namespace Quor::Weapons::Ultimates {
class Ultimate;
}

namespace Quor::AI {
class EnemyController;
}

namespace Quor {

class AbilityConfig;
class ChainsawReferences;

class IFenwoKillMove;
class GameplayController;
class PlayerInput;
class VisualComponents;
class VisualController;
class PlayerSkinList;
enum class GameplayState : int;

class PlayerController : public Engine::Component,
                         public Combat::IHealthDataProvider,
                         public Combat::IFinisherTarget,
                         public Weapons::Ultimates::IChainsawHero,
                         public Combat::IAbilityHero {
public:
    enum class WeaponState : int { Ready = 0, Stowing = 1, Equipping = 2 };
    enum class LevelExitStyle : int { Portal = 0, WallSmash = 1 };

    static constexpr const char* PlayerTag = "Player";
    static constexpr float SwapWeaponAnimationLength = 0.0f;

    PlayerController();
    ~PlayerController() override;

    // Instance events read by the run statistics.
    Engine::MulticastEvent<> SwappedToPrimaryWeapon;
    Engine::MulticastEvent<> SwappedToSecondaryWeapon;
    Engine::MulticastEvent<> FiredPrimaryWeapon;
    Engine::MulticastEvent<> FiredSecondaryWeapon;

    // --- Properties -------------------------------------------------------

    Combat::Health* GetHealth() const;
    Combat::Combatant* GetCombatant() const;
    // The MovementSpeed attribute combined with the current weapon.
    float MovementSpeed() const;
    bool IsMoving() const { return shouldUpdateMovement; }
    bool IsHidden() const { return isHidden; }
    bool IsDead() const { return dead; }
    bool IsFenwoKill() const override { return isFenwoKill; }
    bool IsChainsaw() const { return isChainsaw; }
    bool IsJumping() const { return isJumping; }
    bool IsIntro() const { return isIntro; }
    bool IsOutro() const { return isOutro; }
    bool IsLeveling() const { return leveling; }
    bool IsRevivable() const { return isRevivable; }
    bool IsInvulnerable() const;
    glm::vec3 MovementVector() const { return movementVector; }
    glm::vec3 KnockbackVector() const { return currentKnockbackVector; }
    glm::vec3 PhysicsBodyMoveSpeed() const { return physicsBodyMoveSpeed; }
    Engine::Rigidbody* PhysicsBody() const;
    VisualController* GetVisualController() const;
    // The model's object (the animator's), or nullptr without a model.
    Engine::GameObject* Model() const;
    PlayerInput* Input() const { return playerInput.get(); }
    Engine::GameObject* MovementMarker() const;
    Engine::GameObject* CurrentIndicator() const;
    // The skin material given to the model, or nullptr when none was applied.
    Engine::Material* AppliedSkin() const { return appliedSkin.get(); }
    const PlayerAnimation& Animation() const { return animation; }
    PlayerAnimation& Animation() { return animation; }
    float CapsuleRadius() const;
    float CollisionBuffer() const { return collisionBuffer; }
    float BaseMovementSpeed() const { return baseMovementSpeed; }

    // --- Movement ---------------------------------------------------------

    // Puts both the hero's transform and the physics body at the position.
    void SnapPlayer(glm::vec3 position);
    // Starts or stops stick movement (refused while paused, while rooms are
    // set up, built or torn down, and during the intro).
    void SetMovement(bool set);
    void AddKnockbackForce(float force, glm::vec3 direction);
    void AddKnockbackForce(glm::vec3 force);
    // A jump pad's arc: linear over the ground, a two-leg vertical yoyo with
    // the ease (a name the tween library knows), landing at the starting height.
    void UseJumpPad(glm::vec3 destination, float height, float time, const std::string& easeIn);
    void Teleport(glm::vec3 destination, float time);
    void HidePlayer(bool usingTeleporter);
    void ShowPlayer(bool usingTeleporter);

    // --- Targeting, firing, weapons -------------------------------------------

    // The current target, or nullptr (also once its enemy is destroyed).
    Combat::ICombatEnemy* Target() const;
    void UpdateScan(bool forceScan);
    // The target scan's sight cast from `from` towards `to`: every layer but
    // pits, shields and ray-ignoring objects, through trigger volumes (pickups
    // on the floor, an enemy's own attack volume), which hide nothing.
    static bool ConfirmsSight(glm::vec3 from, glm::vec3 to, float range);
    bool ShouldAttack() const;
    void UpdateAttack();
    void SwapWeapon();
    // Gear equipped in both weapon slots.
    bool CanSwapWeapons() const;
    void SetPrimaryWeapon(std::shared_ptr<Weapons::PlayerWeaponItem> item);
    void SetSecondaryWeapon(std::shared_ptr<Weapons::PlayerWeaponItem> item);
    void SetActiveWeapon(std::shared_ptr<Weapons::PlayerWeaponItem> item, Weapons::Weapon* instance);
    Weapons::Weapon* InstantiateWeapon(const std::shared_ptr<Weapons::PlayerWeaponItem>& item);
    const std::shared_ptr<Weapons::PlayerWeaponItem>& PrimaryWeapon() const { return primaryWeapon; }
    const std::shared_ptr<Weapons::PlayerWeaponItem>& SecondaryWeapon() const { return secondaryWeapon; }
    const std::shared_ptr<Weapons::PlayerWeaponItem>& ActiveWeapon() const { return activeWeapon; }
    Weapons::Weapon* PrimaryWeaponInstance() const;
    Weapons::Weapon* SecondaryWeaponInstance() const;
    WeaponState GetWeaponState() const { return weaponState; }
    bool IsSwappingWeapon() const { return weaponState != WeaponState::Ready; }

    // --- Life cycle -------------------------------------------------------------

    // Maximum health, maximum armor and initial armor from the hero's own
    // attribute totals (without a weapon), rounded half away from zero.
    Combat::HealthData GetHealthData() override;
    void SetRevivable(bool value) { isRevivable = value; }
    // A resumed run's saved health, armor and ultimate charge.
    void ApplySavedProgress(int health, int armor, int ultimatePoints);
    // A resumed chapter run's saved health, armor and ultimate charge.
    void ApplyChapterSaveState(const GameApi::DataObjects::Chapters::ChapterRun& run);
    void StartIntro();
    void StartIntroDrop();
    void EndIntro();
    void StartOutro(LevelExitStyle style);
    void AnimateOutro(LevelExitStyle style, int variant);
    void HideGun();
    void ShowGun();

    // --- Run abilities and stat modifiers (player_controller_save_state.cpp) ------

    // One ability granted in the run, with its reward count (what the run save keeps as its bonus).
    struct GainedAbility {
        Combat::CombatAbilityType type{};
        int rewardCount = 0;
    };
    // Adds the ability for good (notices shown) and records it; gives the
    // index of its record. None is refused by the fighter and recorded nowhere (-1).
    int GainAbility(Combat::CombatAbilityType type);
    // Sets the reward count of a recorded ability; an index outside the records is ignored.
    void SetGainedAbilityRewardCount(int index, int rewardCount);
    // Records the modifier and adds its amount to the fighter's attribute.
    void GainStatModifier(const GameApi::DataObjects::StatModifier& modifier);
    // A timed ability (notices shown), recorded nowhere (player_powerup.cpp).
    void GainPowerup(Combat::CombatAbilityType type, float duration);
    // Sets or clears the source's bits of the hero's invulnerability (player_powerup.cpp).
    void SetInvulnerability(bool on, Combat::InvulnerabilitySources source);
    const std::vector<GainedAbility>& GainedAbilities() const { return gainedAbilities; }
    const std::vector<GameApi::DataObjects::StatModifier>& GainedModifiers() const { return gainedModifiers; }

    // The launcher and ultimate copied for this level, or nullptr.
    Weapons::Launchers::Launcher* GetLauncher() const;
    Weapons::Launchers::PlayerLauncherType EquippedLauncherType() const override;
    Weapons::Ultimates::Ultimate* GetUltimate() const;
    int UltimateCharge() const;
    int UltimateMaxCharge() const;
    bool UltimateActive() const;
    // Activates a fully charged ultimate.
    bool ActivateUltimate();

    // --- Chainsaw mode (player_chainsaw.cpp) ------------------------------------

    enum class ChainsawState : int { None = 0, Idle = 1, Attacking = 2 };
    static constexpr const char* ChainsawBoneTag = "Chainsaw";
    static constexpr const char* ChainsawAnimLayer = "ChainsawLayer";

    // Gun away, chainsaw in hand, unhurt. A second start while the mode is on
    // keeps the running mode (a power-up and the ultimate may overlap).
    void StartChainsaw() override;
    void EndChainsaw() override;
    void ShowChainsawVisuals();
    void HideChainsawVisuals();
    ChainsawState GetChainsawState() const { return chainsawState; }
    // The held enemy, or nullptr (also once it is gone).
    Combat::ICombatEnemy* ChainsawTarget() const;
    bool HasChainsawTarget() const { return hasChainsawTarget; }
    bool HasChainsawBone() const { return hasChainsawBone; }
    ChainsawReferences* ChainsawObject() const;
    Engine::GameObject* ChainsawFx() const;

    // --- Finisher move (player_finisher.cpp) --------------------------------------

    // No finisher or chainsaw mode running, and the hero moving.
    bool CanStartFenwoKill() const;
    // The physics step's finisher check after the scan: the first enemy in
    // the list that qualifies and is in its reach is finished.
    void UpdateFenwoKillCheck();
    // Takes one of the enemy's finisher moves and plays it (nothing without one).
    void StartFenwoKill(Combat::ICombatEnemy& enemy);
    // The move's impact and finish.
    void FenwoKillImpact();
    void FinishFenwoKill();
    // Knocks back the unstaggered enemies around the hero and, with splash
    // damage, hurts them.
    void FenwoKillShockwave();
    void ActivateVexaBlade(float deployTime, glm::vec3 deployScale);
    void DeactivateVexaBlade(float retractTime);
    void DeactivateVexaBladeInstant();
    // The move handed out by the last finisher's enemy, kept until the next.
    IFenwoKillMove* CurrentFenwoKill() const { return currentFenwoKill.get(); }
    Engine::GameObject* VexaBlade() const;
    bool HasIncreasedFenwoKillKnockBack() const { return hasIncreasedFenwoKillKnockBack; }
    void SetFenwoKillMarkerPrefab(Engine::TemplateRef prefab) { fenwoKillMarkerPrefab = std::move(prefab); }

    static void Describe(Engine::Content::TypeBuilder<PlayerController>& type);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // player_chainsaw.cpp
    void UpdateChainsaw();
    void LookForChainsawTarget();
    void HoldChainsawTarget(Combat::ICombatEnemy& enemy);
    void ChainsawAttackTick();
    void OnChainsawTargetDied();
    void FindChainsawBone();
    void ReturnChainsawFx();
    const AbilityConfig& ChainsawTuning() const;

    // player_controller.cpp
    // The model's visual components, or nullptr without a visual controller.
    VisualComponents* Visuals() const;
    void CheckReferences();
    void SubscribeAll();
    GameplayController* Gameplay() const;
    bool IsPaused() const;

    // player_stick.cpp: the floating stick's notices and its direction.
    void CreateInput();
    void SubscribeStick();
    glm::vec3 ReadStick() const;

    // player_movement.cpp
    bool ShouldUpdatePlayer() const;
    void FollowBody();
    void PlaceGroundObjects();
    void ReadInput();
    void UpdateMovement();
    void UpdateKnockback();
    void PlaceMovementMarker();
    void OnConstructedLevel(const std::shared_ptr<Levels::Level>& level);
    // Where the room's entry piece stands, when it has one.
    static std::optional<glm::vec3> EntryPointOf(const Levels::Level& level);
    Engine::Routine JumpRoutine(glm::vec3 destination, float height, float time, std::string ease);
    void FinishJump();
    Engine::Routine TeleportRoutine(glm::vec3 destination, float time);

    // player_targeting.cpp
    bool ShouldUpdateScan() const;
    void SetTarget(Combat::ICombatEnemy* enemy);
    void FaceTarget(glm::vec3 targetPosition);
    // Turns the transform to look along the direction's ground part; a
    // vanishing one keeps the rotation.
    static void FaceAlongGround(Engine::Transform& transform, glm::vec3 direction);
    bool ActiveIsToggle() const;
    void StopToggleFire();

    // player_weapons.cpp
    Engine::Routine SwapRoutine(std::shared_ptr<Weapons::PlayerWeaponItem> newItem, Engine::Ref<Weapons::Weapon> newInstance,
                                Engine::Ref<Weapons::Weapon> oldInstance);
    Engine::Routine SwapBackRoutine(float delay);
    void UpdateReloadAnimation();
    void ShowActiveWeaponModel(bool shown);
    Weapons::Weapon* ActiveInstance() const;
    void TakeStartingGear();

    // player_finisher.cpp
    static void DescribeFinisher(Engine::Content::TypeBuilder<PlayerController>& type);
    void FindVexaBlade();
    void SubscribeFinisher();
    void UpdateFenwoKill();
    void AbortFenwoKill();
    void OnEnemyStaggered(AI::EnemyController* enemy);
    Engine::Routine ClearFenwoKillFlagLater();

    // player_gear.cpp
    void CreateUltimate();
    void CreateLauncher();
    void FindLauncherSocket();

    // player_life_cycle.cpp
    void SetUpAttributes();
    void ApplySkin();
    void OnStartLevelUp();
    void OnFinishLevelUp();
    void OnHealthReduced(const Combat::CombatDamageResult& hit);
    void OnDying();
    Engine::Routine DeathRoutine();
    void OnReviveAnswer(bool revive);
    Engine::Routine ReviveRoutine();
    void FinalDeath();
    Engine::Routine DelayedDeathRoutine();
    Engine::Routine DropRoutine();
    void OnEnteredState(GameplayState state);
    void SetGroundObjectsShown(bool shown);
    void SetGameplayInputEnabled(bool enabled);

    // Authored movement settings.
    float baseMovementSpeed = 8.0f;
    float rotationSpeed = 10.0f;
    Engine::TemplateRef playerPhysicsPrefab;
    float collisionBuffer = 0.25f;
    float minWalkDelta = 0.1f;
    float minSnapDelta = 1.0f;
    Engine::Ref<Engine::GameObject> movementMarker;
    float markerDistance = 2.0f;
    float knockbackFriction = 5.0f;
    Engine::Ref<Engine::GameObject> reloadIndicator;
    // The heat bar's object; its IOverheatBar is bound to an overheating weapon.
    Engine::Ref<Engine::GameObject> overheatIndicator;
    Engine::Ref<Engine::GameObject> fenwoKillMarkerContainer;
    std::string gunSocketTag;
    Engine::Ref<Engine::GameObject> gunSocket;
    float fenwoKillShockwaveForce = 2.0f;

    // Authored life-cycle settings.
    Combat::HealthData healthData;
    std::shared_ptr<PlayerSkinList> skinList;
    std::shared_ptr<Engine::Material> appliedSkin;  // this hero's own copy of the chosen skin
    float onDeathDelay = 1.0f;
    float reviveTime = 1.5f;
    Engine::TemplateRef reviveFxPrefab;
    float onHitCameraShakeIntensity = 0.0f;
    float onHitCameraShakeDuration = 0.0f;
    bool scaleShakeByDamage = false;

    // Components found at creation.
    Engine::Ref<Combat::Health> health;
    Engine::Ref<Combat::Combatant> combatant;
    Engine::Ref<Engine::Collider> capsule;
    Engine::Ref<Engine::Rigidbody> physicsBody;
    Engine::Ref<VisualController> visualController;
    PlayerAnimation animation;
    std::unique_ptr<PlayerInput> playerInput;
    std::vector<Engine::Subscription> inputSubscriptions;

    // Movement state.
    bool shouldUpdateMovement = false;
    glm::vec3 movementVector{0.0f};
    glm::vec3 physicsBodyMoveSpeed{0.0f};
    glm::vec3 currentKnockbackVector{0.0f};
    Engine::Ref<Engine::GameObject> currentIndicator;
    bool gameplayInputEnabled = false;

    // Mode flags.
    bool isJumping = false;
    bool isHidden = false;
    bool bossIntro = false;
    bool isIntro = false;
    bool isOutro = false;
    bool leveling = false;
    bool dead = false;
    bool isFenwoKill = false;
    bool isChainsaw = false;
    bool isRevivable = true;

    // Weapons.
    Engine::InterfaceRef<Combat::ICombatEnemy> target;
    WeaponState weaponState = WeaponState::Ready;
    std::shared_ptr<Weapons::PlayerWeaponItem> primaryWeapon;
    std::shared_ptr<Weapons::PlayerWeaponItem> secondaryWeapon;
    std::shared_ptr<Weapons::PlayerWeaponItem> activeWeapon;
    Engine::Ref<Weapons::Weapon> primaryWeaponInstance;
    Engine::Ref<Weapons::Weapon> secondaryWeaponInstance;
    bool isReloadAnimation = true;
    bool firingLogged = false;
    std::string equipmentLauncherSocketTag;
    Engine::Ref<Engine::GameObject> launcherSocket;
    Engine::Ref<Weapons::Launchers::Launcher> launcher;
    Engine::Ref<Weapons::Ultimates::Ultimate> ultimate;  // the first shot at each new target is logged

    Engine::Ref<GameplayController> gameplayController;
    std::vector<Engine::Subscription> subscriptions;

    // Chainsaw mode.
    ChainsawState chainsawState = ChainsawState::None;
    Engine::InterfaceRef<Combat::ICombatEnemy> chainsawTarget;
    bool hasChainsawTarget = false;
    float chainsawTickTimer = 0.0f;
    Engine::Ref<Engine::GameObject> chainsawBone;
    bool hasChainsawBone = false;
    Engine::Ref<ChainsawReferences> chainsawObject;
    Engine::Ref<Engine::GameObject> chainsawFx;
    Engine::Subscription chainsawTargetDying;
    // Finisher move (player_finisher.cpp).
    std::shared_ptr<IFenwoKillMove> currentFenwoKill;
    float fenwoKillShockwaveRange = 5.0f;
    Engine::TemplateRef defaultShockwaveFx;
    Engine::TemplateRef largerShockwaveFx;
    Engine::TemplateRef damageShockwaveFx;
    Engine::TemplateRef largerDamageShockwaveFx;
    Engine::TemplateRef fenwoKillMarkerPrefab;
    bool hasVexaBlade = true;
    std::string vexaBladeTag;
    Engine::Ref<Engine::GameObject> vexaBlade;
    Engine::TweenHandle vexaBladeTween;
    bool hasIncreasedFenwoKillKnockBack = false;
    std::vector<Engine::Subscription> finisherSubscriptions;

    // The run's grants, in order.
    std::vector<GainedAbility> gainedAbilities;
    std::vector<GameApi::DataObjects::StatModifier> gainedModifiers;
};

}  // namespace Quor
