#pragma once
// EnemyController: the root component of every enemy. A spawner copies the
// enemy's template and calls Initialize with its catalogue definition, which
// arms the weapons and sets the health with the run's scaling. The component
// then reacts to hits (effects, stun roll), opens the finisher window instead
// of dying when the stagger roll succeeds (holding a death lock), picks the
// finisher move, idles on shockwaves and while the hero is hidden, keeps the
// distance to the hero for the machines, kills enemies that leave the room,
// and raises the death notice once before destroying its object.
//
// Split by concern: enemy_controller.cpp (life, targeting, idling, kill
// switch), enemy_controller_setup.cpp (scaling, weapons, health data),
// enemy_controller_stagger.cpp (hits, stun, stagger, finisher, death).

#include "weapons/colliders/i_finisher_target.h"
#include "hero/player/i_fenwo_kill_move.h"
#include "enemies/body/i_flying_enemy.h"
#include "enemies/state_machine/i_machine_parts.h"
#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/material_property_block.h"
#include "combat/health.h"
#include "combat/health_data.h"
#include "combat/i_chainsaw_target.h"
#include "combat/i_combat_enemy.h"
#include "levels/level.h"
#include "presentation/boss/i_boss_host.h"
#include "weapons/projectiles/i_shot_target.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Routine;
}
namespace Quor {
class PlayerController;
class VisualController;
}  // namespace Quor
namespace Quor::Combat {
class Combatant;
}
namespace Quor::Registries {
struct Enemy;
}
namespace Quor::Weapons {
class Weapon;
}

namespace Quor::AI {

class EnemyFx;
class EnemySfx;
class FenwoKill;
class RigidbodyMover;

class EnemyController : public Engine::Component,
                        public Combat::ICombatEnemy,
                        public Combat::IChainsawTarget,
                        public Combat::IFinisherTarget,
                        public IFenwoKillEnemy,
                        public Combat::IHealthDataProvider,
                        public Combat::IShotTargetEnemy,
                        public States::IEnemyStatus,
                        public IFlyingEnemy,
                        public IBossHost {
public:
    enum class EnemyCombatType : int { None = 0, Ambient = 1, Fodder = 2, Heavy = 3, SuperHeavy = 4 };

    // The object tag of enemies.
    static constexpr const char* kEnemyTag = "Enemy";
    // How far outside the room's floor an enemy may stand before it is killed.
    static constexpr float kKillSwitchTriggerAllowance = 0.5f;

    // --- Set up by the spawner ----------------------------------------------

    // Called right after the template is copied, before the copy's first
    // frame: one weapon per attack of the record (in order), the record's
    // health scaled by the run, its point value.
    void Initialize(const Registries::Enemy& enemyData);
    // The data made by Initialize; an enemy never initialised (a testbed
    // dummy) answers with the authored provider beside it, if any.
    Combat::HealthData GetHealthData() override;
    // The weapon templates, one per attack in record order, for enemies
    // built in code; set before Initialize.
    void SetWeaponTemplates(std::vector<Engine::TemplateRef> templates) { weapons = std::move(templates); }
    // The stun tuning, for enemies built in code: whether hits may stun, the
    // base chance per hit (0..1), the stuns left in its life and their length.
    void SetStunTuning(bool stunnable, float chance, int stuns, float seconds);
    // The finisher moves that fit the enemy, for enemies built in code.
    void SetCompatibleFenwoKills(std::vector<std::shared_ptr<FenwoKill>> moves);
    const std::vector<Engine::Ref<Weapons::Weapon>>& WeaponInstances() const { return weaponInstances; }

    // --- Values read by the flow, the hero and the machines -----------------

    int ExperienceDropped() const { return experienceDropped; }
    // Finisher points and ultimate charge of a kill, from the enemy's record.
    int PointValue() const { return pointValue; }
    bool IsBoss() const override { return isBoss; }
    int PvpValue() const { return pvpValue; }
    EnemyCombatType EnemyType() const { return enemyCombatType; }
    // The display name in the current language (not upper-cased).
    std::string EnemyName() const;
    // A boss's view of its enemy: the header's name, and the machine its
    // intro held.
    std::string BossDisplayName() const override { return EnemyName(); }
    void StartBossBehaviour() override;
    float FenwoKillDistance() const override { return fenwoKillDistance; }
    float StunChance() const { return stunChance; }
    bool IsFlying() const override { return isFlying; }
    // Remaining finisher window ÷ its length, for the finisher marker.
    float NormalizedStagger() const { return normalizedStagger; }
    EnemySfx* GetEnemySfx() const;
    VisualController* GetVisualController() const;

    void SetExperienceDropped(int value) { experienceDropped = value; }
    void SetPointValue(int value) { pointValue = value; }
    void SetIsBoss(bool value) { isBoss = value; }

    // --- Combat view ----------------------------------------------------------

    Combat::Health* GetHealth() const override;
    Combat::Combatant* GetCombatant() const override;
    Engine::GameObject& EnemyObject() const override { return GetGameObject(); }
    Engine::Transform& EnemyTransform() const override { return GetTransform(); }
    bool IsStaggered() const override { return isStaggered; }
    bool IsStunned() const override { return isStunned; }
    bool IsIdle() const override { return isIdle; }
    bool IsTargetable() const override { return isTargetable; }
    void SetTargetable(bool value) { isTargetable = value; }
    // Shows or hides the target marker (without one, logged at creation,
    // only the flag changes).
    void TargetEnemy(bool targeted) override;
    bool IsTargeted() const { return isTargeted; }
    bool IsFenwoKill() const override { return isFenwoKill; }
    bool IsDead() const { return isDead; }
    bool IsFodder() const override { return enemyCombatType == EnemyCombatType::Fodder; }
    glm::vec3 CombatPosition() const override;
    float DistanceToPlayer() const override { return distanceToPlayer; }

    // --- Operations -------------------------------------------------------------

    // The 3D distance to the hero; unchanged without a hero.
    void UpdatePlayerDistance() override;
    // Faces the hero on the ground plane at once (through the body when there is one).
    void LookAtPlayer();
    // Returns a held death lock, then hits for the current health through the
    // normal damage path (armour and resistances apply, so it may survive).
    void InstantKill(Combat::DamageModifier modifiers, Combat::DamageType type, Combat::DamageSource source,
                     int attackerId) override;
    // Pushes the body (when it takes knockback; quickRecover ends the idle
    // when the push ends) and, unless staggered, idles the enemy for 1 s.
    void HitWithShockwave(glm::vec3 force, bool quickRecover) override;
    void StartFenwoKill();
    void FinishFenwoKill() override;
    // One compatible move: that move itself; several: a fresh copy of one
    // picked by weight; none (or all weights 0): false.
    bool TryGetFenwoKill(std::shared_ptr<FenwoKill>& fenwoKill) const;
    // Whether TryGetFenwoKill would hand out a move, without its draw (the
    // autoplay bot asks before walking in; a draw would shift the run).
    bool OffersFenwoKill() const;
    // The move TryGetFenwoKill hands out, for the hero.
    std::shared_ptr<IFenwoKillMove> TakeFenwoKill() override;
    // Opens the finisher window at once and empties the health.
    void InstantStagger() override;
    // Hides the animated model (a finisher shows its own).
    void HideMesh();
    void StartChainsaw() override;
    void EndChainsaw() override;

    static void Describe(Engine::Content::TypeBuilder<EnemyController>& type);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // Setup.
    void ScaleDamageByRun();
    void TakeRoomBounds();
    void ArmWeapons(const Registries::Enemy& enemyData);
    void SetHealthFromRecord(const Registries::Enemy& enemyData);
    // Life.
    void CheckKillSwitch();
    void ShowFinisherWindow();
    Engine::Routine TimedIdle();
    void OnHidePlayer(bool usingTeleporter);
    void OnShowPlayer(bool usingTeleporter);
    // Hits and death.
    void OnHealthReduced(const Combat::CombatDamageResult& result);
    void OnHealthDepleted();
    void OnDying();
    void Stun();
    void EndStun();
    Engine::Routine StunTimer();
    void Stagger();
    Engine::Routine StaggerTimer();
    void EndStagger();
    void ReturnDeathLock();
    float HeroAttribute(Combat::CombatantAttributes attribute) const;

    // Authored.
    std::string enemyNameKey;
    bool ignorePlayerTeleport = false;
    EnemyCombatType enemyCombatType = EnemyCombatType::Fodder;
    Engine::Ref<Engine::GameObject> targetIndicator;
    int experienceDropped = 5;
    bool canBeFenwoKilled = true;
    float chanceToStagger = 5.0f;
    Engine::Ref<Engine::GameObject> fenwoKillIndicator;
    bool canRecoverStagger = true;
    float staggerTime = 3.0f;
    float stunnedTime = 2.0f;
    float fenwoKillDistance = 2.0f;
    bool canBeStunned = false;
    float stunChance = 0.0f;
    int stunsRemaining = 1;
    bool isTargetable = true;
    std::vector<std::shared_ptr<FenwoKill>> compatibleFenwoKills;
    bool isFlying = false;
    int pvpValue = 1;
    std::vector<Engine::TemplateRef> weapons;

    // Found at creation.
    Engine::Ref<Combat::Health> health;
    Engine::Ref<Combat::Combatant> combatant;
    Engine::Ref<VisualController> visualController;
    Engine::Ref<EnemyFx> enemyFx;
    Engine::Ref<EnemySfx> enemySfx;
    Engine::Ref<RigidbodyMover> rigidbodyMover;
    bool isBoss = false;
    float totalFenwoKillWeight = 0.0f;
    std::optional<Levels::GroundRect> levelWorldBounds;
    // Reused every frame for the finisher-window glow of the model.
    Engine::MaterialPropertyBlock propertyBlock;

    // Run state.
    std::vector<Engine::Ref<Weapons::Weapon>> weaponInstances;
    Combat::HealthData healthData;
    bool initialized = false;
    int pointValue = 0;
    float distanceToPlayer = 0.0f;
    bool isStaggered = false;
    bool hasBeenStaggered = false;
    std::shared_ptr<Combat::Health::DeathLock> deathLock;
    bool isStunned = false;
    Engine::Ref<Engine::GameObject> stunVfx;
    bool isIdle = false;
    bool isTargeted = false;
    bool isFenwoKill = false;
    bool isDead = false;
    bool isChainsaw = false;
    bool spawnRaised = false;
    float normalizedStagger = 0.0f;

    Engine::Subscription healthReduced;
    Engine::Subscription healthDepleted;
    Engine::Subscription healthDying;
    Engine::Subscription hidePlayer;
    Engine::Subscription showPlayer;
};

void DescribeEnum(Engine::Content::EnumNames<EnemyController::EnemyCombatType>& names);

}  // namespace Quor::AI
