#pragma once
// Combatant: the fighter component of the hero and of every enemy, beside
// its Health. It owns the fighter's attribute table and the totals computed
// from it, alone and combined with another attribute system (a weapon); the
// current and stowed weapon; its side of the fight; the hit responders its
// abilities grant; its dodge roll and its damage over time.
//
// Attribute changes take effect after the frame in which they were made: in
// LateUpdate the totals are recomputed once and maximum health, maximum armor
// and the nine resistances are pushed into the Health, before the Health's
// own end-of-frame set-up reads them.

#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/object/component.h"
#include "engine/object/interface_ref.h"
#include "engine/object/ref.h"
#include "gameplay/combat_ability_type.h"
#include "combat/combat_layers.h"
#include "combat/damage_type.h"
#include "combat/hit_responder_type.h"
#include "combat/i_combat_attribute_system.h"
#include "server/attributes/attribute_table.h"

#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Quor::Combat {

class BaseCombatAbility;
class CombatDamage;
class Health;
class ICombatantWeapon;
class TickingEffect;

class Combatant : public Engine::Component, public Weapons::ICombatAttributeSystem {
public:
    using TickingKey = std::pair<DamageType, int>;
    // One gain: the kind, the seconds it added to the kind's timer (0: none)
    // and whether the interface should stay quiet about it.
    struct AbilityGainedData {
        CombatAbilityType abilityType = CombatAbilityType::None;
        float duration = 0.0f;
        bool hideNotifications = false;
    };

    Engine::MulticastEvent<> AttributesPropertyChanged;
    Engine::MulticastEvent<ICombatantWeapon&> WeaponSet;
    // After every gain, also of a further tier / after every loss of a tier.
    Engine::MulticastEvent<const AbilityGainedData&> AbilityGained;
    Engine::MulticastEvent<CombatAbilityType> AbilityLost;

    Combatant();
    ~Combatant() override;

    // --- Attributes ---------------------------------------------------------

    // Own total from the last recalculation; 0 when absent.
    float GetCombatAttribute(CombatantAttributes attribute) const override;
    // Stored value, 0 when absent; a Multiplier absent or not above 0 reads 1.
    float GetCombatAttributeModifier(CombatantAttributes attribute, CombatantAttributeModType modType) const override;
    void IncreaseCombatAttribute(CombatantAttributes attribute, CombatantAttributeModType modType, float value) override;
    // A missing entry is logged (info) and created with -value.
    void DecreaseCombatAttribute(CombatantAttributes attribute, CombatantAttributeModType modType, float value) override;

    // Own table combined with the system's: (F + sF) × (P/100 + sP/100 + 1) × (M + sM − 1).
    // Kept per system and rebuilt after frames in which either side changed;
    // the first request for a system computes it on the spot.
    float GetCombatAttributeWithAdditionalSystem(CombatantAttributes attribute, Weapons::ICombatAttributeSystem& system);
    float GetCombatAttributeWithCurrentWeapon(CombatantAttributes attribute);
    // Own stored value (no Multiplier default) plus the system's modifier, minus 1 for Multiplier.
    float GetCombatAttributeModifierWithAdditionalSystem(CombatantAttributes attribute,
                                                         CombatantAttributeModType modType,
                                                         const Weapons::ICombatAttributeSystem& system) const;
    float GetCombatAttributeModifierWithCurrentWeapon(CombatantAttributes attribute,
                                                      CombatantAttributeModType modType) const;
    // Queues the system's combined totals for rebuilding after this frame.
    void AddDirtyAttributeSystem(Weapons::ICombatAttributeSystem& system);
    bool AttributesDirty() const { return attributesDirty; }

    // The nine resistance attributes, in value order.
    static std::vector<CombatantAttributes> ResistanceAttributes();

    // --- Weapons --------------------------------------------------------------

    // The same weapon as now: nothing. Otherwise the current one is
    // deactivated and stowed, the new one becomes current, WeaponSet is
    // raised and the new one is activated.
    void SetCurrentWeapon(ICombatantWeapon& weapon);
    void SetStowedWeapon(ICombatantWeapon& weapon);
    ICombatantWeapon* CurrentWeapon() const { return currentWeapon.Get(); }
    ICombatantWeapon* StowedWeapon() const { return stowedWeapon.Get(); }
    // The current weapon's ready flag; false without one.
    bool ReadyToFire() const;
    // Triggers the current weapon from this object's position along its forward.
    void Shoot();

    // --- Run abilities ------------------------------------------------------------

    // A duration above 0 is added to the kind's timer (also for None); then
    // the kind gains one tier (the first creates and initialises it) and
    // AbilityGained is raised. None is refused with an error log, a kind the
    // factory does not make is never stored; both give nullptr. The pointer
    // is for the call: the fighter owns the ability.
    BaseCombatAbility* AddCombatAbility(CombatAbilityType type, float duration, bool hideNotifications);
    // The tier part of AddCombatAbility, without the timer.
    BaseCombatAbility* ApplyCombatAbility(CombatAbilityType type, float duration, bool hideNotifications);
    // Loses one tier; the kind is disposed and goes when its tier falls below
    // 1. AbilityLost is raised in every case; nothing when the fighter does
    // not have it.
    void RemoveCombatAbility(CombatAbilityType type);
    // 0 when absent; a suspended ability's saved tier unless activeOnly, else its tier.
    int GetAbilityCount(CombatAbilityType type, bool activeOnly) const;
    // The ability of the kind, or nullptr.
    BaseCombatAbility* FindCombatAbility(CombatAbilityType type) const;
    // The abilities without a timer, in kind order.
    std::vector<BaseCombatAbility*> GetCurrentAbilities() const;
    // One (kind, remaining seconds) pair per running timer, in kind order.
    std::vector<std::pair<CombatAbilityType, float>> GetCurrentPowerups() const;
    // The shot and multishot kinds held, one entry per tier, in gain order;
    // the weapons lay out their shot sectors from it.
    const std::vector<CombatAbilityType>& WeaponAbilities() const { return weaponAbilities; }
    void AddWeaponAbility(CombatAbilityType type) { weaponAbilities.push_back(type); }
    // Takes away one entry of the kind; nothing when there is none.
    void RemoveWeaponAbility(CombatAbilityType type);
    void SetShowAbilityTimerDebug(bool value) { showAbilityTimerDebug = value; }

    // --- Hits ----------------------------------------------------------------------

    // The dodge roll, then the Health takes the hit (dropped without a Health).
    void TakeDamage(CombatDamage& hit);
    bool TryDodge(DamageType type);

    // --- Damage over time ----------------------------------------------------------

    // Starts the effect of that (type, source) or restarts a running one.
    void ApplyTickingEffect(int damagePerSecond, float duration, DamageType tickingEffectType, int sourceId);
    std::size_t TickingEffectCount() const { return tickingEffects.size(); }
    Engine::GameObject* TickingVfx(DamageType type) const;

    // --- Side, flags, properties ------------------------------------------------------

    int EntityId() const { return entityId; }
    void SetEntityId(int value) { entityId = value; }
    CombatLayerType CombatLayer() const { return layerType; }
    int IgnoreLayerMask() const { return ignoreLayerMask; }
    void SetIgnoreLayerMask(int mask) { ignoreLayerMask = mask; }
    int CombatEffectLayer() const { return combatEffectLayer; }
    float BaseCritPercentChance() const { return baseCritPercentChance; }
    float BaseStaggerMultiplier() const { return baseStaggerMultiplier; }
    float CritPercentChance();
    float CritPercentDamageMultiplier();
    float ProjectileDodgePercentChance();
    float MeleeDodgePercentChance();
    float MoveSpeedModifier() const { return moveSpeedModifier; }
    Health* GetHealth() const;
    std::span<const HitResponderType> HitResponders() const { return hitResponders; }
    void AddHitResponder(HitResponderType type) { hitResponders.push_back(type); }
    void RemoveHitResponder(HitResponderType type);
    bool IsBerserk() const { return isBerserk; }
    void SetBerserk(bool value) { isBerserk = value; }
    bool IsVulnerableToHeadshot() const { return isVulnerableToHeadshot; }
    void RemoveHeadshotVulnerability() { isVulnerableToHeadshot = false; }
    bool IsVulnerableToPlasmaOverload() const { return isVulnerableToPlasmaOverload; }

    // Authored values, for fighters built in code.
    void SetCombatLayers(std::shared_ptr<CombatLayers> layers, CombatLayerType type);
    void SetBaseValues(float critChance, float critDamage, float projectileDodge, float meleeDodge, float stagger);

    static void Describe(Engine::Content::TypeBuilder<Combatant>& type);

protected:
    void Awake() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    struct CombinedTotals {
        Engine::InterfaceRef<Weapons::ICombatAttributeSystem> system;
        AttributeTable::Totals totals{};
    };

    void RecalculateAttributeTotals();
    CombinedTotals* FindCombined(const Weapons::ICombatAttributeSystem& system);
    CombinedTotals* CalculateCombatAttributesWithAdditionalSystem(Weapons::ICombatAttributeSystem& system);
    void RebuildCombined(CombinedTotals& entry, const Weapons::ICombatAttributeSystem& system);
    void PushTotalsIntoHealth(Health& target);
    void AttachTickingVfx(DamageType type);
    void AdvanceTickingEffects(float deltaTime);
    void AdvanceAbilityTimers(float deltaTime);
    void DisposeAllAbilities();

    int entityId = 0;
    bool attributesDirty = false;
    bool weaponSwapped = false;
    AttributeTable combatAttributes;
    AttributeTable::Totals combatAttributeTotals{};
    std::vector<CombinedTotals> combinedAttributeTotals;
    std::shared_ptr<CombatLayers> combatLayers;
    CombatLayerType layerType = CombatLayerType::Undefined;
    float baseCritPercentChance = 0.0f;
    float baseStaggerMultiplier = 1.0f;
    float baseCritPercentDamageMultiplier = 0.0f;
    float baseProjectileDodgePercentChance = 0.0f;
    float baseMeleeDodgePercentChance = 0.0f;
    float moveSpeedModifier = 0.0f;
    Engine::InterfaceRef<ICombatantWeapon> currentWeapon;
    Engine::InterfaceRef<ICombatantWeapon> stowedWeapon;
    int ignoreLayerMask = 0;
    int combatEffectLayer = 0;
    std::vector<HitResponderType> hitResponders;
    std::map<TickingKey, std::unique_ptr<TickingEffect>> tickingEffects;
    std::map<DamageType, Engine::Ref<Engine::GameObject>> tickingVfx;
    Engine::Ref<Health> health;
    bool isBerserk = false;
    bool isVulnerableToHeadshot = true;
    bool isVulnerableToPlasmaOverload = true;
    std::vector<Engine::InterfaceRef<Weapons::ICombatAttributeSystem>> attributeModDirtyList;
    std::map<CombatAbilityType, std::unique_ptr<BaseCombatAbility>> combatAbilities;
    std::map<CombatAbilityType, float> combatAbilitiesTimers;
    // Per timed kind, the tiers its timed gains added: the timer's end takes
    // them all back, while tiers gained without a duration stay.
    std::map<CombatAbilityType, int> timedTiers;
    std::vector<CombatAbilityType> weaponAbilities;
    bool showAbilityTimerDebug = false;
};

}  // namespace Quor::Combat
