/*
 * Keeps an ability's tier and turns it into attribute changes on its combatant. The constructor
 * looks up the kind's data and subscribes to weapon changes; Init then gives the first tier or,
 * when required gear is missing, leaves the ability suspended with that tier saved. Each weapon
 * change checks the gear again and suspends or resumes. Kinds with plus-modifiers also listen for
 * damage and game states while applied, and reward a room cleared without a hit.
 */
#include "combat/base_combat_ability.h"

#include "combat/combat_damage.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/i_ability_hero.h"
#include "combat/i_combatant_weapon.h"
#include "engine/content/instantiate.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "gameplay/ability_config.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"

namespace Quor::Combat {

namespace {

const IAbilityHero* FindHero(const Combatant& owner) { return owner.GetGameObject().GetComponent<IAbilityHero>(); }

}  // namespace

BaseCombatAbility::BaseCombatAbility(CombatAbilityType abilityType, Combatant& combatant)
    : combatant(combatant), abilityType(abilityType) {
    // The callback captures this, so the ability must stay at one address while subscribed. Tier 1
    // is left to Init because a virtual Apply called from here would not reach a derived class.
    weaponSet = combatant.WeaponSet.Subscribe([this](ICombatantWeapon& weapon) { OnWeaponEquipped(weapon); });
    combatantHealth = combatant.GetHealth();
    if (const CombatAbilityData* data = CombatAbilityData::Instance()) {
        modifiers = data->GetAttributeModifiers(abilityType);
        plusModifiers = data->GetPlusAbilityAttributeModifiers(abilityType);
        requiredWeapon = data->GetRequiredWeaponType(abilityType);
        requiredLauncher = data->GetRequiredLauncherType(abilityType);
    }
    isPlayer = FindHero(combatant) != nullptr;
}

BaseCombatAbility::~BaseCombatAbility() = default;

void BaseCombatAbility::Init() {
    if (CheckEquipmentRequirements()) {
        SetTier(1);
        return;
    }
    abilitySuspended = true;
    // Saved as tier 1, so the first weapon that meets the requirements brings the ability in
    // through ResumeAbility.
    savedTier = 1;
}

// Remove is virtual and derived kinds undo their effects in it, so this has to run before
// destruction, while the derived part still exists.
void BaseCombatAbility::Dispose() {
    Remove();
    weaponSet.Reset();
}

void BaseCombatAbility::Apply() {
    if (CheckEquipmentRequirements() && !plusModifiers.empty()) StartPlusListening();
}

void BaseCombatAbility::Remove() {
    SetTier(0);
    if (!plusModifiers.empty()) StopPlusListening();
}

void BaseCombatAbility::StartPlusListening() {
    if (Health* health = combatantHealth.Get()) {
        healthReduced = health->HealthReduced.Subscribe(
            [this](const CombatDamageResult& result, Engine::Transform&) { OnHealthDecreased(result); });
        armorDecreased = health->ArmorDecreased.Subscribe([this](int amount, Engine::Transform&) { OnArmorDecreased(amount); });
    }
    enteredState = GameplayController::EnteredState.Subscribe([this](GameplayState state) { OnEnteredState(state); });
}

void BaseCombatAbility::StopPlusListening() {
    healthReduced.Reset();
    armorDecreased.Reset();
    enteredState.Reset();
}

void BaseCombatAbility::OnHealthDecreased(const CombatDamageResult& result) {
    if (result.GetTotalDamage() > 0) roomClearedWithoutHit = false;
}

void BaseCombatAbility::OnArmorDecreased(int amount) {
    if (amount > 0) roomClearedWithoutHit = false;
}

void BaseCombatAbility::OnEnteredState(GameplayState state) {
    if (state == GameplayState::InCombat) roomClearedWithoutHit = true;
    else if (state == GameplayState::PostCombat && roomClearedWithoutHit) OnRoomClearedWithoutHit();
}

void BaseCombatAbility::OnRoomClearedWithoutHit() {
    Combatant* owner = combatant.Get();
    for (const PlusAbilityAttributeModifier& plus : plusModifiers) {
        // With a cap of 2, counts 0 and 1 pay and count 2 is skipped. The count is shared, so a
        // modifier with a higher cap goes on paying.
        if (rewardCount >= plus.rewardCap) continue;
        if (owner) owner->IncreaseCombatAttribute(plus.attribute, plus.modType, plus.amount);
        SpawnPlusVisual();
    }
    // Once per room, shared by all the plus-modifiers; never taken back.
    roomClearedWithoutHit = false;
    rewardCount += 1;
}

void BaseCombatAbility::SpawnPlusVisual() {
    Combatant* owner = combatant.Get();
    if (!owner) return;
    const GameplayController* gameplay = GameplayController::Instance();
    const AbilityConfig* config = gameplay ? gameplay->GetAbilityConfig() : nullptr;
    if (!config) return;
    const Engine::TemplateRef* visual = nullptr;
    switch (abilityType) {
        case CombatAbilityType::HealthPlus: visual = &config->healthPlusVfxPrefab; break;
        case CombatAbilityType::AttackSpeedPlus: visual = &config->attackSpeedPlusVfxPrefab; break;
        case CombatAbilityType::DamagePlus: visual = &config->damagePlusVfxPrefab; break;
        case CombatAbilityType::CritPlus: visual = &config->critPlusVfxPrefab; break;
        default:
            Engine::Log::Error("Unhandled combat ability type: {0}", CombatAbilityTypeName(abilityType));
            return;
    }
    if (!*visual) return;
    Engine::Transform& at = owner->GetTransform();
    // The effect is the owner's child and starts at the owner's position, whatever offset its
    // template carries.
    if (Engine::GameObject* effect = Engine::Instantiate(*visual, &at)) effect->GetTransform().SetPosition(at.Position());
}

void BaseCombatAbility::SetTier(int value) {
    if (abilitySuspended) {
        // A suspended ability reads tier 0, so a gain adds one saved tier.
        savedTier += value;
        return;
    }
    // Apply runs only on the step up from 0, while tier still reads 0. Going down to 0 here takes
    // back modifiers but does not call Remove, which is what ends listening and effects.
    if (value > 0 && tier == 0) Apply();
    Combatant* owner = combatant.Get();
    if (owner) {
        if (tier < value) {
            // Only the difference is passed on: from tier 1 to 3 a modifier of 0.5 increases by
            // 1.0, and dropping to 0 later decreases by 1.5.
            for (const AbilityAttributeModifier& modifier : modifiers)
                owner->IncreaseCombatAttribute(modifier.attribute, modifier.modType,
                                               modifier.amount * static_cast<float>(value - tier));
        } else {
            for (const AbilityAttributeModifier& modifier : modifiers)
                owner->DecreaseCombatAttribute(modifier.attribute, modifier.modType,
                                               modifier.amount * static_cast<float>(tier - value));
        }
    }
    tier = value;
}

void BaseCombatAbility::SuspendAbility() {
    if (abilitySuspended) return;
    // The tier is read before Remove sets it to 0, and the flag is raised after, since a suspended
    // SetTier would only touch savedTier and leave the modifiers on.
    savedTier = tier;
    Remove();
    abilitySuspended = true;
}

void BaseCombatAbility::ResumeAbility() {
    if (!abilitySuspended) return;
    // Cleared first so that SetTier acts on the owner instead of adding to savedTier.
    abilitySuspended = false;
    if (savedTier > 0) SetTier(savedTier);
}

bool BaseCombatAbility::CheckEquipmentRequirements() const {
    const Combatant* owner = combatant.Get();
    // Requirements bind the hero alone; for another combatant they count as met.
    if (!owner || !isPlayer) return true;
    if (requiredWeapon != Weapons::PlayerWeaponType::None) {
        const ICombatantWeapon* weapon = owner->CurrentWeapon();
        if (!weapon || weapon->GetPlayerWeaponType() != requiredWeapon) return false;
    }
    if (requiredLauncher != Weapons::Launchers::PlayerLauncherType::None) {
        const IAbilityHero* hero = FindHero(*owner);
        if (!hero || hero->EquippedLauncherType() != requiredLauncher) return false;
    }
    return true;
}

// The check reads the owner's CurrentWeapon, not the argument, so the new weapon must be in place
// before WeaponSet fires. A repeated result changes nothing, as both calls return at once when the
// state already matches.
void BaseCombatAbility::OnWeaponEquipped(ICombatantWeapon&) {
    if (CheckEquipmentRequirements()) ResumeAbility();
    else SuspendAbility();
}

std::string BaseCombatAbility::Name() const {
    const CombatAbilityData* data = CombatAbilityData::Instance();
    return data ? data->GetDisplayName(abilityType) : std::string();
}

std::string BaseCombatAbility::Description() const {
    const CombatAbilityData* data = CombatAbilityData::Instance();
    return data ? data->GetDisplayDescription(abilityType) : std::string();
}

}  // namespace Quor::Combat
