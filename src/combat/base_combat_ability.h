#pragma once
// BaseCombatAbility: one run ability held by a fighter's Combatant under its
// kind. Gaining the kind again raises the tier and applies the authored
// modifiers once more; an ability that needs a weapon or launcher the hero
// does not hold is suspended with its tier saved and resumed on the next
// weapon change. Abilities with plus-modifiers grant them again after each
// room cleared without a hit, up to each modifier's cap.
//
// The kinds that do more than modify attributes derive from this class and
// override the hooks below; the factory makes the class that fits a kind.
// The owner is held by Ref: an ability never touches a fighter that is gone.

#include "engine/event/subscription.h"
#include "engine/object/ref.h"
#include "gameplay/combat_ability_type.h"
#include "combat/combat_ability_data.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "server/gear/weapon_types.h"

#include <string>
#include <vector>

namespace Quor {
enum class GameplayState : int;
}

namespace Quor::Combat {

class Combatant;
class Health;
class ICombatantWeapon;
class CombatDamageResult;

class BaseCombatAbility {
public:
    BaseCombatAbility(CombatAbilityType abilityType, Combatant& combatant);
    virtual ~BaseCombatAbility();
    BaseCombatAbility(const BaseCombatAbility&) = delete;
    BaseCombatAbility& operator=(const BaseCombatAbility&) = delete;

    // The first tier, right after creation: tier 1 when the requirements
    // hold, otherwise suspended with saved tier 1.
    void Init();

    // Remove(), then the weapon subscription ends.
    virtual void Dispose();
    // Starts what the kind does (base: plus-modifier listening).
    virtual void Apply();
    // Tier to 0 (undoing the modifiers) and ends what Apply started.
    virtual void Remove();
    virtual void OnHealthDecreased(const CombatDamageResult& result);
    virtual void OnArmorDecreased(int amount);
    virtual void OnEnteredState(GameplayState state);
    // Grants each plus-modifier below its cap once and shows the plus visual.
    virtual void OnRoomClearedWithoutHit();
    // The live tier: 0 while suspended or removed.
    virtual int Tier() const { return tier; }
    // Suspended: the saved tier grows by value. Otherwise the modifiers move
    // by the difference (Apply first when rising from 0) and the tier is set.
    virtual void SetTier(int value);
    virtual void SuspendAbility();
    virtual void ResumeAbility();
    // True for a fighter that is not the hero; for the hero, the required
    // weapon and launcher (when set) must be the ones it holds.
    virtual bool CheckEquipmentRequirements() const;

    void ResetPostCombatReward() { roomClearedWithoutHit = true; }

    const std::vector<AbilityAttributeModifier>& Modifiers() const { return modifiers; }
    const std::vector<PlusAbilityAttributeModifier>& PlusModifiers() const { return plusModifiers; }
    int RewardCount() const { return rewardCount; }
    void SetRewardCount(int value) { rewardCount = value; }
    int SavedTier() const { return savedTier; }
    bool AbilitySuspended() const { return abilitySuspended; }
    Weapons::PlayerWeaponType RequiredWeapon() const { return requiredWeapon; }
    Weapons::Launchers::PlayerLauncherType RequiredLauncher() const { return requiredLauncher; }
    std::string Name() const;
    std::string Description() const;
    CombatAbilityType Type() const { return abilityType; }
    bool IsPlayer() const { return isPlayer; }

    // The owner, or nullptr once it is gone.
    Combatant* Owner() const { return combatant.Get(); }
    // The owner's Health, or nullptr once it is gone.
    Health* OwnerHealth() const { return combatantHealth.Get(); }

protected:
    // For subclasses that replace the tier write: the plain field.
    void SetTierField(int value) { tier = value; }
    void AddSavedTier(int value) { savedTier += value; }
    // The base Apply's plus-modifier listening, and its end.
    void StartPlusListening();
    void StopPlusListening();

private:
    void OnWeaponEquipped(ICombatantWeapon& weapon);
    void SpawnPlusVisual();

    Engine::Ref<Combatant> combatant;
    int tier = 0;
    std::vector<AbilityAttributeModifier> modifiers;
    std::vector<PlusAbilityAttributeModifier> plusModifiers;
    CombatAbilityType abilityType = CombatAbilityType::None;
    Engine::Ref<Health> combatantHealth;
    bool roomClearedWithoutHit = false;
    int rewardCount = 0;
    int savedTier = 0;
    bool abilitySuspended = false;
    Weapons::PlayerWeaponType requiredWeapon = Weapons::PlayerWeaponType::None;
    Weapons::Launchers::PlayerLauncherType requiredLauncher = Weapons::Launchers::PlayerLauncherType::None;
    bool isPlayer = false;

    Engine::Subscription weaponSet;
    Engine::Subscription healthReduced;
    Engine::Subscription armorDecreased;
    Engine::Subscription enteredState;
};

}  // namespace Quor::Combat
