/*
 * Keeps a fighter's attributes, weapons and run abilities, and passes hits on to its Health.
 * Attribute changes only set a dirty flag; LateUpdate then rebuilds the totals, pushes maximums
 * and resistances into Health and raises the change event, so a total read before that may still
 * be the old one. Values that include a weapon come from a table cached per attribute system.
 * Ability events can call back into the fighter, so the code around them takes entries out of the
 * maps first or looks them up again.
 */
#include "combat/combatant.h"

#include "combat/ability_factory.h"
#include "combat/base_combat_ability.h"
#include "combat/combat_damage.h"
#include "combat/health.h"
#include "combat/i_combatant_weapon.h"
#include "combat/ticking_effect.h"
#include "core/quor_math.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/random/random.h"
#include "presentation/boss/boss.h"

#include <algorithm>

namespace Quor::Combat {

using ModType = CombatantAttributeModType;

void CombatLayers::Describe(Engine::Content::TypeBuilder<CombatLayers>& type) {
    type.Field("allIgnoreLayers", &CombatLayers::allIgnoreLayers)
        .Field("playerIgnoreLayers", &CombatLayers::playerIgnoreLayers)
        .Field("enemyIgnoreLayers", &CombatLayers::enemyIgnoreLayers);
}

Combatant::Combatant() = default;

Health* Combatant::GetHealth() const { return health.Get(); }
Combatant::~Combatant() { DisposeAllAbilities(); }

void Combatant::Describe(Engine::Content::TypeBuilder<Combatant>& type) {
    type.Field("entityId", &Combatant::entityId)
        .Field("combatLayers", &Combatant::combatLayers)
        .Field("layerType", &Combatant::layerType)
        .Field("baseCritPercentChance", &Combatant::baseCritPercentChance)
        .Field("baseStaggerMultiplier", &Combatant::baseStaggerMultiplier)
        .Field("baseCritPercentDamageMultiplier", &Combatant::baseCritPercentDamageMultiplier)
        .Field("baseProjectileDodgePercentChance", &Combatant::baseProjectileDodgePercentChance)
        .Field("baseMeleeDodgePercentChance", &Combatant::baseMeleeDodgePercentChance)
        .Field("showAbilityTimerDebug", &Combatant::showAbilityTimerDebug);
}

// Awake turns these two values into the ignore mask and the effect layer; this call recomputes
// neither, so it belongs before Awake.
void Combatant::SetCombatLayers(std::shared_ptr<CombatLayers> layers, CombatLayerType type) {
    combatLayers = std::move(layers);
    layerType = type;
}

// Only stores the numbers. Awake adds them to the attributes, so a call after Awake does not
// change the attributes by itself.
void Combatant::SetBaseValues(float critChance, float critDamage, float projectileDodge, float meleeDodge,
                              float stagger) {
    baseCritPercentChance = critChance;
    baseCritPercentDamageMultiplier = critDamage;
    baseProjectileDodgePercentChance = projectileDodge;
    baseMeleeDodgePercentChance = meleeDodge;
    baseStaggerMultiplier = stagger;
}

// --- Creation ------------------------------------------------------------------------

void Combatant::Awake() {
    health = GetComponent<Health>();
    // Logged but not fatal: the later uses of health in this class check that it is there.
    if (!health) Engine::Log::Error("This combatant has no health! ({0})", Name());
    if (GetComponent<Boss>()) isVulnerableToPlasmaOverload = false;
    switch (layerType) {
        case CombatLayerType::Player:
            // Without a layers asset the mask keeps the value it had, while the effect layer below
            // is set regardless.
            if (combatLayers) ignoreLayerMask = combatLayers->PlayerProjectileIgnoreLayerMask();
            combatEffectLayer = CombatLayers::PlayerCombatEffectLayer;
            break;
        case CombatLayerType::Enemy:
            if (combatLayers) ignoreLayerMask = combatLayers->EnemyProjectileIgnoreLayerMask();
            combatEffectLayer = CombatLayers::EnemyCombatEffectLayer;
            break;
        default:
            Engine::Log::Error("No combat layer type defined for {0}", Name());
            break;
    }
    // The base values enter as flat entries, so percent and multiplier modifiers gained later
    // scale them too.
    IncreaseCombatAttribute(CombatantAttributes::CritChance, ModType::Flat, baseCritPercentChance);
    IncreaseCombatAttribute(CombatantAttributes::CritDamage, ModType::Flat, baseCritPercentDamageMultiplier);
    IncreaseCombatAttribute(CombatantAttributes::ProjectileDodge, ModType::Flat, baseProjectileDodgePercentChance);
    IncreaseCombatAttribute(CombatantAttributes::MeleeDodge, ModType::Flat, baseMeleeDodgePercentChance);
    IncreaseCombatAttribute(CombatantAttributes::Stagger, ModType::Flat, baseStaggerMultiplier);
}

// --- Attributes ------------------------------------------------------------------------

float Combatant::GetCombatAttribute(CombatantAttributes attribute) const {
    // Reads the stored totals without recomputing them; a change made since the last rebuild is
    // not in them yet.
    return AttributeTable::TotalOf(combatAttributeTotals, attribute);
}

float Combatant::GetCombatAttributeModifier(CombatantAttributes attribute, ModType modType) const {
    return combatAttributes.GetModifier(attribute, modType);
}

void Combatant::IncreaseCombatAttribute(CombatantAttributes attribute, ModType modType, float value) {
    combatAttributes.Increase(attribute, modType, value);
    attributesDirty = true;
}

void Combatant::DecreaseCombatAttribute(CombatantAttributes attribute, ModType modType, float value) {
    // A false result means there was no entry to lower; that is only logged, and the totals are
    // rebuilt all the same.
    if (!combatAttributes.Decrease(attribute, modType, value)) Engine::Log::Info(kMissingAttributeEntryMessage);
    attributesDirty = true;
}

void Combatant::RecalculateAttributeTotals() { combatAttributes.ComputeTotals(combatAttributeTotals); }

// Finds the table by address, then checks that the handle is still alive. The returned pointer
// leads into the container, so use it before tables are added or erased again.
Combatant::CombinedTotals* Combatant::FindCombined(const Weapons::ICombatAttributeSystem& system) {
    for (auto it = combinedAttributeTotals.begin(); it != combinedAttributeTotals.end(); ++it) {
        if (it->system.Address() != &system) continue;
        if (it->system) return &*it;
        // The system was destroyed (and another took its address): its table goes.
        combinedAttributeTotals.erase(it);
        return nullptr;
    }
    return nullptr;
}

void Combatant::RebuildCombined(CombinedTotals& entry, const Weapons::ICombatAttributeSystem& system) {
    for (int value = 0; value < CombatantAttributesCount; ++value) {
        auto attribute = static_cast<CombatantAttributes>(value);
        float flat = combatAttributes.GetModifier(attribute, ModType::Flat) +
                     system.GetCombatAttributeModifier(attribute, ModType::Flat);
        float percent = combatAttributes.GetModifier(attribute, ModType::Percent) / 100.0f +
                        system.GetCombatAttributeModifier(attribute, ModType::Percent) / 100.0f + 1.0f;
        float multiplier = combatAttributes.GetModifier(attribute, ModType::Multiplier) +
                           system.GetCombatAttributeModifier(attribute, ModType::Multiplier) - 1.0f;
        // The enum value doubles as the index, so the attributes must stay numbered from 0 without
        // gaps up to CombatantAttributesCount.
        entry.totals[static_cast<std::size_t>(value)] = flat * percent * multiplier;
    }
}

Combatant::CombinedTotals* Combatant::CalculateCombatAttributesWithAdditionalSystem(
    Weapons::ICombatAttributeSystem& system) {
    // Refreshes the fighter's own totals as well but leaves attributesDirty set, so LateUpdate
    // still pushes into Health and raises the event.
    RecalculateAttributeTotals();
    CombinedTotals* entry = FindCombined(system);
    if (!entry) {
        auto handle = Engine::InterfaceRef<Weapons::ICombatAttributeSystem>::Of(&system);
        // Only an engine object can be followed across frames; anything else gets no table.
        if (!handle) return nullptr;
        entry = &combinedAttributeTotals.emplace_back(CombinedTotals{handle, {}});
    }
    RebuildCombined(*entry, system);
    return entry;
}

float Combatant::GetCombatAttributeWithAdditionalSystem(CombatantAttributes attribute,
                                                        Weapons::ICombatAttributeSystem& system) {
    CombinedTotals* entry = FindCombined(system);
    // The table is built on the first request only. Later requests return it as it stands until
    // LateUpdate or an explicit recalculation rebuilds it, so a system whose modifiers change must
    // be queued with AddDirtyAttributeSystem.
    if (!entry) entry = CalculateCombatAttributesWithAdditionalSystem(system);
    if (!entry) {
        Engine::Log::Warning("Unable to pull attribute data for {0} with {1}", static_cast<int>(attribute),
                             static_cast<const void*>(&system));
        return 0.0f;
    }
    return AttributeTable::TotalOf(entry->totals, attribute);
}

float Combatant::GetCombatAttributeWithCurrentWeapon(CombatantAttributes attribute) {
    ICombatantWeapon* weapon = currentWeapon.Get();
    return weapon ? GetCombatAttributeWithAdditionalSystem(attribute, *weapon) : GetCombatAttribute(attribute);
}

float Combatant::GetCombatAttributeModifierWithAdditionalSystem(CombatantAttributes attribute, ModType modType,
                                                                const Weapons::ICombatAttributeSystem& system) const {
    float value = combatAttributes.GetStored(attribute, modType) + system.GetCombatAttributeModifier(attribute, modType);
    return modType == ModType::Multiplier ? value - 1.0f : value;
}

float Combatant::GetCombatAttributeModifierWithCurrentWeapon(CombatantAttributes attribute, ModType modType) const {
    ICombatantWeapon* weapon = currentWeapon.Get();
    return weapon ? GetCombatAttributeModifierWithAdditionalSystem(attribute, modType, *weapon)
                  : GetCombatAttributeModifier(attribute, modType);
}

void Combatant::AddDirtyAttributeSystem(Weapons::ICombatAttributeSystem& system) {
    // Queued for the next LateUpdate. A system queued twice is just rebuilt twice, with the same
    // result.
    attributeModDirtyList.push_back(Engine::InterfaceRef<Weapons::ICombatAttributeSystem>::Of(&system));
}

std::vector<CombatantAttributes> Combatant::ResistanceAttributes() {
    std::vector<CombatantAttributes> list;
    // Relies on the enum order: each value from MagicDamageResist to GlobalDamageResist must be a
    // resistance, because PushTotalsIntoHealth maps each one to a damage type and treats it as a
    // percentage.
    for (int value = static_cast<int>(CombatantAttributes::MagicDamageResist);
         value <= static_cast<int>(CombatantAttributes::GlobalDamageResist); ++value)
        list.push_back(static_cast<CombatantAttributes>(value));
    return list;
}

float Combatant::CritPercentChance() { return GetCombatAttributeWithCurrentWeapon(CombatantAttributes::CritChance); }
float Combatant::CritPercentDamageMultiplier() {
    return GetCombatAttributeWithCurrentWeapon(CombatantAttributes::CritDamage);
}
float Combatant::ProjectileDodgePercentChance() {
    return GetCombatAttributeWithCurrentWeapon(CombatantAttributes::ProjectileDodge);
}
float Combatant::MeleeDodgePercentChance() {
    return GetCombatAttributeWithCurrentWeapon(CombatantAttributes::MeleeDodge);
}

// --- After the frame ----------------------------------------------------------------------

void Combatant::LateUpdate() {
    bool changed = false;
    if (attributesDirty) {
        // Cleared before the work, so that an attribute changed by a callback during the push
        // marks the fighter dirty again for the next pass instead of being lost.
        attributesDirty = false;
        RecalculateAttributeTotals();
        // Dead systems have to go first, since the next loop dereferences each handle without a
        // check.
        std::erase_if(combinedAttributeTotals, [](const CombinedTotals& entry) { return !entry.system; });
        for (auto& entry : combinedAttributeTotals) RebuildCombined(entry, *entry.system.Get());
        // The existing tables have just been rebuilt, so the queue has nothing to add; a queued
        // system without a table gets one at its first request.
        attributeModDirtyList.clear();
        // Comes after the tables, because the push reads the totals that include the current
        // weapon.
        if (Health* own = health.Get()) PushTotalsIntoHealth(*own);
        changed = true;
    }
    if (!attributeModDirtyList.empty()) {
        // The queue is moved out so that a system queued during the rebuild waits for the next
        // pass and cannot disturb this loop.
        auto dirty = std::move(attributeModDirtyList);
        attributeModDirtyList.clear();
        for (const auto& handle : dirty) {
            Weapons::ICombatAttributeSystem* system = handle.Get();
            if (!system) continue;
            if (CombinedTotals* entry = FindCombined(*system)) RebuildCombined(*entry, *system);
            else CalculateCombatAttributesWithAdditionalSystem(*system);
        }
        changed = true;
    }
    // Raised at most once per pass and after the rebuilds, so handlers read fresh totals.
    // moveSpeedModifier is updated further down, so a handler still sees its former value.
    if (changed) AttributesPropertyChanged.Raise();
    // A weapon swap alone raises no attribute event but still has to refresh the movement speed.
    if (!changed && !weaponSwapped) return;
    weaponSwapped = false;
    // Raw stored values: the percent is not divided by 100 here.
    float percent = GetCombatAttributeModifierWithCurrentWeapon(CombatantAttributes::MovementSpeed, ModType::Percent);
    float multiplier =
        GetCombatAttributeModifierWithCurrentWeapon(CombatantAttributes::MovementSpeed, ModType::Multiplier);
    moveSpeedModifier = (1.0f + percent) * (1.0f + multiplier);
}

void Combatant::PushTotalsIntoHealth(Health& target) {
    int maxHealth = Utils::QuorMath::RoundToInt(GetCombatAttributeWithCurrentWeapon(CombatantAttributes::MaxHealth));
    int maxArmor = Utils::QuorMath::RoundToInt(GetCombatAttributeWithCurrentWeapon(CombatantAttributes::MaxArmor));
    // Health takes amounts of change, not targets: with a maximum of 100 and a wanted 130 it is
    // raised by 30. Equal values cause no call at all.
    if (target.MaxHealth() < maxHealth) target.IncreaseMaxHealth(maxHealth - target.MaxHealth());
    else if (target.MaxHealth() > maxHealth) target.ReduceMaxHealth(target.MaxHealth() - maxHealth, true);
    if (target.MaxArmor() < maxArmor) target.IncreaseMaxArmor(maxArmor - target.MaxArmor());
    else if (target.MaxArmor() > maxArmor) target.ReduceMaxArmor(target.MaxArmor() - maxArmor, true);
    for (CombatantAttributes attribute : ResistanceAttributes()) {
        // Attributes hold resistances as percentages while Health holds fractions, so 25 becomes
        // 0.25 before the two are compared.
        float wanted = GetCombatAttributeWithCurrentWeapon(attribute) / 100.0f;
        float current = target.GetResistance(attribute);
        DamageType type = Health::GetDamageTypeForAttribute(attribute);
        if (current < wanted) target.IncreaseResistance(type, wanted - current);
        else if (current > wanted) target.DecreaseResistance(type, current - wanted);
    }
}

// --- Weapons --------------------------------------------------------------------------------

void Combatant::SetCurrentWeapon(ICombatantWeapon& weapon) {
    // Setting the weapon already held does nothing; without this it would be deactivated and
    // recorded as its own stowed weapon.
    if (currentWeapon.Get() == &weapon) return;
    if (ICombatantWeapon* old = currentWeapon.Get()) {
        old->Deactivate();
        stowedWeapon = Engine::InterfaceRef<ICombatantWeapon>::Of(old);
    }
    // Set before the event, so that handlers asking for the current weapon get the new one. They
    // also run before the new weapon's Activate.
    currentWeapon = Engine::InterfaceRef<ICombatantWeapon>::Of(&weapon);
    WeaponSet.Raise(weapon);
    weapon.Activate();
    weaponSwapped = true;
}

void Combatant::SetStowedWeapon(ICombatantWeapon& weapon) { stowedWeapon = Engine::InterfaceRef<ICombatantWeapon>::Of(&weapon); }

bool Combatant::ReadyToFire() const {
    ICombatantWeapon* weapon = currentWeapon.Get();
    return weapon && weapon->ReadyToFire();
}

void Combatant::Shoot() {
    if (ICombatantWeapon* weapon = currentWeapon.Get())
        weapon->Trigger(GetTransform().Position(), GetTransform().Forward());
}

void Combatant::RemoveHitResponder(HitResponderType type) {
    auto found = std::find(hitResponders.begin(), hitResponders.end(), type);
    // Takes out a single entry, so a responder type that was added twice remains once.
    if (found != hitResponders.end()) hitResponders.erase(found);
}

// --- Hits --------------------------------------------------------------------------------------

bool Combatant::TryDodge(DamageType type) {
    // The projectile chance wins when a hit carries both bits.
    float chance = 0.0f;
    // A hit with neither bit keeps chance 0. With a chance of 25, a roll of 0.2 is compared as 20
    // and dodges, while 0.3 is compared as 30 and does not.
    if (SharesBits(type, DamageType::ProjectileDamage)) chance = ProjectileDodgePercentChance();
    else if (SharesBits(type, DamageType::MeleeDamage)) chance = MeleeDodgePercentChance();
    // The dodge attributes are percentages; the roll includes both ends.
    return chance >= Engine::Random::Range(0.0f, 1.0f) * 100.0f;
}

void Combatant::TakeDamage(CombatDamage& hit) {
    // A dodge does not end the hit here. It is only flagged and still reaches Health, and a
    // CombatDamageResult carrying the flag reports a total damage of 0.
    if (TryDodge(hit.EffectType())) hit.AddModifiers({DamageModifier::HasDodged});
    if (Health* own = health.Get()) own->TakeDamage(hit);
}

// --- Run abilities --------------------------------------------------------------------

BaseCombatAbility* Combatant::AddCombatAbility(CombatAbilityType type, float duration, bool hideNotifications) {
    // Time adds up rather than restarting: a gain of 10 with 5 left gives 15. The timer is set
    // before the ability is applied, so handlers of AbilityGained already find the kind among the
    // power-ups.
    if (duration > 0.0f) combatAbilitiesTimers[type] += duration;
    BaseCombatAbility* ability = ApplyCombatAbility(type, duration, hideNotifications);
    // Counts the tiers owed to timed gains, so that expiry can take back those and leave permanent
    // ones. A kind at tier 2 with two timed gains reaches 4 and returns to 2.
    if (ability && duration > 0.0f) timedTiers[type] += 1;
    return ability;
}

BaseCombatAbility* Combatant::ApplyCombatAbility(CombatAbilityType type, float duration, bool hideNotifications) {
    if (type == CombatAbilityType::None) {
        Engine::Log::Error("{0} has CombatAbility of type None. Will be ignored.", GetGameObject().Name());
        return nullptr;
    }
    if (auto found = combatAbilities.find(type); found != combatAbilities.end()) {
        BaseCombatAbility& held = *found->second;
        // This also works for a suspended ability: its live tier is 0, so SetTier receives 1,
        // which the base class adds to the saved tier.
        held.SetTier(held.Tier() + 1);
    } else {
        std::unique_ptr<BaseCombatAbility> created = AbilityFactory::Create(type, *this);
        if (!created) return nullptr;
        // Runs before the ability is in the map, so code called from Init does not find this kind
        // through FindCombatAbility yet.
        created->Init();
        // Init may have re-entered and gained the kind: the first one stays.
        if (combatAbilities.contains(type)) created->Dispose();
        else combatAbilities.emplace(type, std::move(created));
    }
    AbilityGained.Raise(AbilityGainedData{type, duration, hideNotifications});
    // A handler may have taken the kind away again.
    return FindCombatAbility(type);
}

void Combatant::RemoveCombatAbility(CombatAbilityType type) {
    auto found = combatAbilities.find(type);
    if (found == combatAbilities.end()) return;
    BaseCombatAbility& ability = *found->second;
    // Takes one tier, not the whole ability: an active one at 3 goes on at 2, and one at 1 drops
    // to 0 and is disposed below.
    ability.SetTier(ability.Tier() - 1);
    if (ability.Tier() < 1) {
        // Out of the map first: Dispose may call back into this fighter.
        found = combatAbilities.find(type);
        if (found != combatAbilities.end()) {
            // Ownership moves to a local, which keeps the object alive until its Dispose has
            // returned.
            std::unique_ptr<BaseCombatAbility> gone = std::move(found->second);
            combatAbilities.erase(found);
            gone->Dispose();
        }
    }
    // Also raised when only a tier was lost and the ability is still held. A kind that was not
    // held returns earlier without an event.
    AbilityLost.Raise(type);
}

int Combatant::GetAbilityCount(CombatAbilityType type, bool activeOnly) const {
    const BaseCombatAbility* ability = FindCombatAbility(type);
    if (!ability) return 0;
    // For an ability suspended with saved tier 3 the count is 3, or 0 when only active tiers are
    // asked for.
    if (ability->AbilitySuspended() && !activeOnly) return ability->SavedTier();
    return ability->Tier();
}

BaseCombatAbility* Combatant::FindCombatAbility(CombatAbilityType type) const {
    auto found = combatAbilities.find(type);
    // The map keeps ownership; the pointer is good only until the ability is removed.
    return found == combatAbilities.end() ? nullptr : found->second.get();
}

std::vector<BaseCombatAbility*> Combatant::GetCurrentAbilities() const {
    std::vector<BaseCombatAbility*> permanent;
    // A kind with a running timer is left out entirely, even when some of its tiers are permanent.
    for (const auto& [type, ability] : combatAbilities)
        if (!combatAbilitiesTimers.contains(type)) permanent.push_back(ability.get());
    return permanent;
}

std::vector<std::pair<CombatAbilityType, float>> Combatant::GetCurrentPowerups() const {
    // A copy of each timed kind with its remaining time, so the caller may add or remove abilities
    // while walking it.
    return {combatAbilitiesTimers.begin(), combatAbilitiesTimers.end()};
}

void Combatant::RemoveWeaponAbility(CombatAbilityType type) {
    auto found = std::find(weaponAbilities.begin(), weaponAbilities.end(), type);
    if (found != weaponAbilities.end()) weaponAbilities.erase(found);
}

void Combatant::AdvanceAbilityTimers(float deltaTime) {
    if (combatAbilitiesTimers.empty()) return;
    // Over a snapshot: a listener of AbilityLost may grant or remove kinds.
    std::vector<CombatAbilityType> timed;
    for (const auto& entry : combatAbilitiesTimers) timed.push_back(entry.first);
    for (CombatAbilityType type : timed) {
        auto timer = combatAbilitiesTimers.find(type);
        // Missing when a handler called for an earlier kind in this loop has already ended this
        // timer.
        if (timer == combatAbilitiesTimers.end()) continue;
        timer->second -= deltaTime;
        if (showAbilityTimerDebug) Engine::Log::Info("{0}: {1}", CombatAbilityTypeName(type), timer->second);
        if (timer->second > 0.0f) continue;
        // Erased before the tiers are removed. A handler of AbilityLost that grants the kind again
        // then starts a new timer, which this pass does not wipe out; timedTiers is cleared early
        // for the same reason.
        combatAbilitiesTimers.erase(timer);
        // Every tier the timed gains added goes (at least one, as a timer
        // always takes one); a handler may re-enter, so count down afresh.
        int tiers = 1;
        if (auto counted = timedTiers.find(type); counted != timedTiers.end()) {
            tiers = std::max(1, counted->second);
            timedTiers.erase(counted);
        }
        // Each call takes one tier and raises AbilityLost. The kind is looked up afresh on each
        // round because a handler may have removed it already.
        for (int i = 0; i < tiers && FindCombatAbility(type); ++i) RemoveCombatAbility(type);
    }
}

// The destructor makes the same call; whichever runs second finds the map empty and does nothing.
void Combatant::OnDestroy() { DisposeAllAbilities(); }

void Combatant::DisposeAllAbilities() {
    // Out of the map first, so a Dispose that calls back finds nothing half gone.
    auto abilities = std::move(combatAbilities);
    combatAbilities.clear();
    for (auto& [type, ability] : abilities) ability->Dispose();
}

}  // namespace Quor::Combat
