#pragma once
// Weapon: the gun of the hero and of every enemy, bound to one owner's
// Combatant. It keeps its own attribute table, which the owner combines with
// its own whenever damage, rate of fire or range are read, the shot timer
// with its ready flag, the power-shot charge, its model copy and its sounds.
// It lays its volleys out in shot sectors; the weapon kinds (above the
// projectiles) turn the layout into leased, initialised shots.

#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "combat/combatant.h"
#include "combat/i_combatant_weapon.h"
#include "presentation/audio/sfx_config.h"
#include "weapons/weapon/owned_attribute_table.h"
#include "server/gear/weapon_types.h"
#include "weapons/weapon/shot_layout.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Quor::GameApi::DataObjects::Entities {
struct EnemyAttack;
}

namespace Quor::Weapons {

class PlayerWeaponItem;

class Weapon : public Engine::Component, public Combat::ICombatantWeapon {
public:
    Engine::MulticastEvent<> AttributesPropertyChanged;

    ~Weapon() override;

    // Binds the weapon to its owner, copies the model template under itself
    // (inactive), takes the power-shot charge time from the ability
    // configuration and follows the owner's ability gains.
    void Initialize(Combat::Combatant& owner);
    Combat::Combatant* Owner() const { return combatant.Get(); }
    // Hero weapons, right after Initialize: the level row's and the tier's
    // modifiers, the tier's stat bonus on the base damage, the eight gun
    // values of the resource, then the weapon's own attributes.
    void ApplyPlayerWeaponValues(const PlayerWeaponItem& weaponItem);
    // Enemy weapons, right after Initialize: the attack record's tag and gun
    // values, the front volley laid out, then the weapon's own attributes.
    void ApplyEnemyAttackValues(const GameApi::DataObjects::Entities::EnemyAttack& attack);

    // --- Attributes ---------------------------------------------------------

    float GetCombatAttribute(Combat::CombatantAttributes attribute) const override;
    float GetCombatAttributeModifier(Combat::CombatantAttributes attribute,
                                     Combat::CombatantAttributeModType modType) const override;
    void IncreaseCombatAttribute(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType,
                                 float value) override;
    // A missing entry is logged (info) and created with -value.
    void DecreaseCombatAttribute(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType,
                                 float value) override;
    virtual void RecalculateAttributeTotals();

    // --- Fire cycle ---------------------------------------------------------

    // Taking the weapon in hand shows the power-shot effect when the owner
    // holds the power shot; putting it away removes the effect.
    void Activate() override;
    void Deactivate() override;
    bool IsActive() const { return isActive; }
    bool ReadyToFire() const override { return readyToFire; }
    // Not ready: nothing at all. Otherwise starts the shot timer of one
    // attack interval and resets the power-shot charge when the owner has a
    // power-shot boost; the weapon kinds add their shots.
    void Trigger(glm::vec3 spawnPoint, glm::vec3 forwardDirection) override;
    // One volley without the trigger's timer: the kinds lease, place and
    // initialise one shot per slot of the layout. Nothing here.
    virtual void SpawnProjectiles(glm::vec3 spawnPoint, glm::vec3 forwardDirection);
    // Lays `numOfShots` more shots out in the sector's type: the whole
    // sector is laid out anew for the new total. Here every shot takes the
    // whole sector as its yaw range; the kinds lay their own patterns.
    virtual void AddShotsOfTypeWithinSector(const Combat::ShotSector& sector, int numOfShots);
    // 1 / the owner's AttackSpeed combined with this weapon (infinite when
    // that rate is not above 0: the weapon then never becomes ready again).
    float TimePerAttack() const;
    // 1 − remaining shot timer / time per attack: 0 right after a shot, 1 when ready.
    float ShotCooldownPercent() const;
    // The weapon has a reload animation and is not ready to fire.
    bool IsReloading() const { return hasReloadAnimation && !readyToFire; }
    // The shot damage: the combined Damage raised by the power-shot charge.
    int Damage() const;
    // The power-shot charge fraction, kept within [0.01, 1].
    float PowerShotFraction() const;
    // C(WeaponKnockback), scaled by the boost and the charge when the owner
    // has a power-shot boost.
    float SplashKnockback() const;
    bool ApplySplashThroughWalls() const { return applySplashThroughWalls; }
    virtual int BurnDamagePerSecond() const;
    virtual float BurnDuration() const;
    int MagicDamagePerSecond() const;
    float MagicDotDuration() const;
    int MultishotTier() const { return multishotTier; }

    // --- Layout ---------------------------------------------------------------

    const std::vector<Combat::ShotSector>& ShotSectors() const { return shotSectors; }
    bool HasSectorOfType(Combat::ShotSectorType type) const { return GetSectorOfType(type) != nullptr; }
    // The first sector of that type; nullptr when none.
    const Combat::ShotSector* GetSectorOfType(Combat::ShotSectorType type) const;
    // The spawner's slots of the sector; nullptr when it has none (or before Initialize).
    const Combat::ShotLayout::SpawnList* GetShotDataInSector(Combat::ShotSectorType type) const;
    Combat::ShotLayout* Spawner() const { return projectileSpawner.get(); }
    const Engine::TemplateRef& ProjectilePrefab() const { return projectilePrefab; }

    // Continuous fire while the trigger is held (the chain gun).
    virtual bool IsToggle() const { return false; }
    virtual bool CanOverheat() const { return false; }
    // The heat of a weapon that can overheat, 0..1, and whether it is in its
    // overheated state; 0 and false for the others.
    virtual float NormalizedOverheat() const { return 0.0f; }
    virtual bool IsOverheated() const { return false; }
    // Ends a continuous fire; nothing for weapons that fire shot by shot.
    virtual void StopFiring() {}

    // --- Model and sounds ----------------------------------------------------

    // Activate / deactivate the model copy; nothing without one.
    void Show();
    void Hide();
    // The equip / stow sound on the weapon, then Show / Hide.
    void OnEquipped();
    void OnStowed();
    Engine::GameObject* WeaponModel() const { return weaponModelInstance.Get(); }
    // The live power-shot effect under the owner; nullptr when none.
    Engine::GameObject* PowerShotVfx() const { return powerShotVfx.Get(); }

    // --- Authored values the hero reads --------------------------------------

    const std::string& WeaponName() const { return weaponName; }
    const std::string& WeaponDescription() const { return weaponDescription; }
    float Range() const { return range; }
    float Speed() const { return speed; }
    float StowTime() const { return stowTime; }
    float EquipTime() const { return equipTime; }
    float AutoSwapDelay() const { return autoSwapDelay; }
    float ReloadAnimationEndTiming() const { return reloadAnimationEndTiming; }
    bool HasReloadAnimation() const { return hasReloadAnimation; }
    PlayerWeaponType GetPlayerWeaponType() const override { return playerWeaponType; }
    const std::vector<std::string>& AnimationLayers() const { return animationLayers; }
    const std::string& AttackTag() const { return attackTag; }
    int ProjectilesPerShot() const { return projectilesPerShot; }
    bool IsCompatibleWithAbility(Combat::CombatAbilityType abilityType) const;

    // The sounds, for weapons built in code.
    void SetSounds(Audio::SfxConfig firing, Audio::SfxConfig stow, Audio::SfxConfig equip, Audio::SfxConfig reload);
    void SetProjectilePrefab(Engine::TemplateRef prefab) { projectilePrefab = std::move(prefab); }
    void SetShotSectors(std::vector<Combat::ShotSector> sectors) { shotSectors = std::move(sectors); }
    void SetCompatibleAbilities(std::vector<Combat::CombatAbilityType> types) { compatibleAbilities = std::move(types); }

    static void Describe(Engine::Content::TypeBuilder<Weapon>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    // The weapon kind's own physics step, after the timers.
    virtual void OnFixedUpdate() {}
    // The spawner Initialize makes; the kinds make one that leases shots.
    virtual std::unique_ptr<Combat::ShotLayout> CreateSpawner();
    // The muzzle flash on the model copy, when there is one.
    void PlayMuzzleFlash();
    void PlayFiringSound() { PlaySound(firingSfx, GetGameObject()); }
    // The owner's total of the attribute combined with this weapon (the
    // owner caches the combination, so the read is not const for it).
    float Combined(Combat::CombatantAttributes attribute) const;
    // The shot pacing the base step counts down, for kinds that fire without
    // the base trigger (the chain gun).
    float ShotTimer() const { return shotTimer; }
    void SetShotPacing(bool ready, float timer) {
        readyToFire = ready;
        shotTimer = timer;
    }

private:
    void SetupAttributes();
    void SubscribeToOwner();
    void OnAbilityGained(const Combat::Combatant::AbilityGainedData& data);
    void OnAbilityLost(Combat::CombatAbilityType type);
    // The owner holds the power shot, lasting or timed, and it is not
    // suspended: what both a gain and taking the weapon up show the effect for.
    bool HoldsActivePowerShot() const;
    void AddAbility(Combat::CombatAbilityType type);
    void RemoveAbility(Combat::CombatAbilityType type);
    // Adds n shots to the first sector of the type; nothing without one.
    void AddShotsToSector(Combat::ShotSectorType type, int numOfShots);
    Engine::Routine SpawnMultishotRounds();
    // Replaces the live power-shot effect with a new copy of the ability
    // configuration's template under the owner (none without a template).
    void SpawnPowerShotVfx();
    void DestroyPowerShotVfx();
    void PlaySound(const Audio::SfxConfig& config, Engine::GameObject& source);

    Engine::TemplateRef weaponModelPrefab;
    Engine::Ref<Engine::GameObject> weaponModelInstance;
    std::vector<Combat::CombatAbilityType> compatibleAbilities;
    std::string weaponName;
    std::string weaponDescription;
    int damage = 10;
    float range = 50.0f;
    float speed = 25.0f;
    float splashDamage = 0.0f;
    float splashRadius = 0.0f;
    float splashKnockback = 0.0f;
    bool applySplashThroughWalls = false;
    float rateOfFire = 2.0f;
    int projectilesPerShot = 1;
    float shotTimer = 0.0f;
    float timeToMaxPowerShot = 5.0f;
    float maxPowerShotTimer = 0.0f;
    Engine::Ref<Engine::GameObject> powerShotVfx;
    std::vector<Combat::ShotSector> shotSectors;
    int multishotTier = 0;
    Engine::TemplateRef projectilePrefab;
    Audio::SfxConfig firingSfx;
    bool readyToFire = true;
    Engine::Ref<Combat::Combatant> combatant;
    float stowTime = 0.15f;
    float equipTime = 0.15f;
    Audio::SfxConfig stowSfx;
    Audio::SfxConfig equipSfx;
    Audio::SfxConfig reloadSfx;
    float reloadTime = 0.8f;
    bool reloadPlayed = true;
    std::unique_ptr<Combat::ShotLayout> projectileSpawner;
    bool hasReloadAnimation = false;
    float reloadAnimationEndTiming = 0.9f;
    PlayerWeaponType playerWeaponType = PlayerWeaponType::None;
    std::vector<std::string> animationLayers;
    bool isActive = false;
    std::string attackTag = "default";
    OwnedAttributeTable attributes;
    float autoSwapDelay = 0.25f;
    Engine::Subscription abilityGained;
    Engine::Subscription abilityLost;
    mutable bool attackSpeedLogged = false;  // a rate not above 0 is logged once
};

}  // namespace Quor::Weapons
