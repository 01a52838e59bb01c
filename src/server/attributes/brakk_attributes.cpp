/*
 * Keeps the hero's modifier sums and the totals computed from them. Equipment goes in through
 * ApplyAttributes for an item's own modifiers and through ApplyBonus for the boosted share of its
 * flat ones; both end in IncreaseCombatAttribute or DecreaseCombatAttribute, which change
 * combatAttributes and set attributesDirty. The totals follow later, when RecalculateIfDirty sees
 * the flag. An item has to be taken off with the same tier and bonus it was put on with, because
 * removal computes the amounts anew instead of remembering them.
 */
#include "server/attributes/brakk_attributes.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "server/data/stat_modifier.h"
#include "server/equipment/i_equippable.h"
#include "server/equipment/i_gear_inventory.h"
#include "server/equipment/i_upgradeable.h"

#include <algorithm>

namespace Quor {

using Combat::CombatantAttributeModType;
using Combat::CombatantAttributes;
using Equipment::GearSlotType;

namespace {
// One weapon or launcher slot among the item's slots is enough; such an item adds nothing to this
// table.
bool CarriesOwnAttributes(const Equipment::IEquippable& item) {
    auto slots = item.GearSlotTypes();
    return std::any_of(slots.begin(), slots.end(), [](GearSlotType slot) {
        return slot == GearSlotType::PrimaryWeapon || slot == GearSlotType::SecondaryWeapon ||
               slot == GearSlotType::Launcher;
    });
}

bool IsSuit(const Equipment::IEquippable& item) {
    auto slots = item.GearSlotTypes();
    return std::find(slots.begin(), slots.end(), GearSlotType::Suit) != slots.end();
}
}  // namespace

void BrakkAttributes::SetEquipmentModifier(float value) { AdjustBoost(equipmentModifier, value, false); }
void BrakkAttributes::SetSuitModifier(float value) { AdjustBoost(suitModifier, value, true); }

// Applies only the difference between the boosts to the equipped items of the chosen kind. With a
// flat modifier of 40, a tier factor of 1.5 and a boost going from 0.1 to 0.25, an item adds 1.5 ×
// (40 × 0.15) = 9, the step from 6 to 15. A lowered boost gives a negative difference, which is
// added the same way.
void BrakkAttributes::AdjustBoost(float oldValue, float newValue, bool suits) {
    if (auto* gear = Inventory()) {
        for (const auto& item : gear->GetEquippedGear()) {
            if (item && IsSuit(*item) == suits) AddEquipmentBonus(*item, newValue - oldValue);
        }
    }
    if (suits) {
        // Raised before the field is assigned, so a listener that reads SuitModifier() during the
        // event still gets the old value and has to take the new one from the second argument.
        BrakkSuitModifierChanged.Raise(oldValue, newValue);
        suitModifier = newValue;
    } else {
        BrakkEquipmentModifierChanged.Raise(oldValue, newValue);
        equipmentModifier = newValue;
    }
    attributesDirty = true;
}

// Reads the totals of the last recalculation, so a change shows up here only after
// RecalculateAttributeTotals has run; GetCombatAttributeModifier reads the sums directly.
float BrakkAttributes::GetCombatAttribute(CombatantAttributes attribute) const {
    return Combat::AttributeTable::TotalOf(combatAttributeTotals, attribute);
}

float BrakkAttributes::GetCombatAttributeModifier(CombatantAttributes attribute, CombatantAttributeModType modType) const {
    return combatAttributes.GetModifier(attribute, modType);
}

void BrakkAttributes::IncreaseCombatAttribute(CombatantAttributes attribute, CombatantAttributeModType modType, float value) {
    combatAttributes.Increase(attribute, modType, value);
    attributesDirty = true;
}

void BrakkAttributes::DecreaseCombatAttribute(CombatantAttributes attribute, CombatantAttributeModType modType, float value) {
    // A false return only logs a warning; the totals are still marked for recomputing.
    if (!combatAttributes.Decrease(attribute, modType, value)) Engine::Log::Warning(Combat::kMissingAttributeEntryMessage);
    attributesDirty = true;
}

void BrakkAttributes::AddEquipmentStats(const Equipment::IEquippable& item) {
    AddEquipmentAttributes(item);
    AddEquipmentBonus(item, equipmentModifier);
}

void BrakkAttributes::RemoveEquipmentStats(const Equipment::IEquippable& item) {
    RemoveEquipmentAttributes(item);
    RemoveEquipmentBonus(item, equipmentModifier);
}

void BrakkAttributes::AddEquipmentAttributes(const Equipment::IEquippable& item) { ApplyAttributes(item, 1.0f); }
void BrakkAttributes::RemoveEquipmentAttributes(const Equipment::IEquippable& item) { ApplyAttributes(item, -1.0f); }
void BrakkAttributes::AddEquipmentBonus(const Equipment::IEquippable& item, float bonus) { ApplyBonus(item, bonus, 1.0f); }
void BrakkAttributes::RemoveEquipmentBonus(const Equipment::IEquippable& item, float bonus) {
    ApplyBonus(item, bonus, -1.0f);
}

void BrakkAttributes::ApplyAttributes(const Equipment::IEquippable& item, float sign) {
    if (CarriesOwnAttributes(item)) return;  // weapons and launchers have their own tables
    float tierFactor = TierFactor(item);
    auto apply = [&](const GameApi::DataObjects::StatModifier& modifier, float amount) {
        auto attribute = static_cast<CombatantAttributes>(modifier.statType);
        auto modType = static_cast<CombatantAttributeModType>(modifier.modType);
        // The sign picks the direction and is not multiplied in, so both calls get the same
        // amount.
        if (sign > 0) IncreaseCombatAttribute(attribute, modType, amount);
        else DecreaseCombatAttribute(attribute, modType, amount);
    };
    // The tier factor scales the base modifiers only. With a factor of 1.5, a base amount of 40
    // counts as 60, while a tier modifier of 10 stays 10.
    for (const auto& modifier : item.Modifiers()) apply(modifier, tierFactor * modifier.amount);
    for (const auto& modifier : item.TierModifiers()) apply(modifier, modifier.amount);
}

void BrakkAttributes::ApplyBonus(const Equipment::IEquippable& item, float bonus, float sign) {
    if (CarriesOwnAttributes(item)) return;
    float tierFactor = TierFactor(item);
    auto apply = [&](const GameApi::DataObjects::StatModifier& modifier, float amount) {
        // Percent and Multiplier entries are skipped, so a boost does not scale them.
        if (modifier.modType != static_cast<int>(CombatantAttributeModType::Flat)) return;
        auto attribute = static_cast<CombatantAttributes>(modifier.statType);
        if (sign > 0) IncreaseCombatAttribute(attribute, CombatantAttributeModType::Flat, amount);
        else DecreaseCombatAttribute(attribute, CombatantAttributeModType::Flat, amount);
    };
    for (const auto& modifier : item.Modifiers()) apply(modifier, tierFactor * (modifier.amount * bonus));
    for (const auto& modifier : item.TierModifiers()) apply(modifier, modifier.amount * bonus);
}

void BrakkAttributes::RecalculateAttributeTotals() {
    // Cleared before the event, so that a listener that changes an attribute sets the flag again
    // and the next end-of-frame step picks the change up.
    attributesDirty = false;
    combatAttributes.ComputeTotals(combatAttributeTotals);
    BrakkAttributesChanged.Raise();
}

BrakkAttributes::~BrakkAttributes() {
    // The hook's lambda holds this, so it has to be removed before the object is gone.
    if (frameHookId) Engine::Runtime::Get().RemoveSystem(*frameHookId);
}

void BrakkAttributes::AttachToFrameLoop() {
    // A second hook must not be added, since frameHookId can remember only one for removal.
    if (frameHookId) return;
    frameHookId = Engine::Runtime::Get().AddSystem(Engine::FramePhase::EndOfFrame, [this] { RecalculateIfDirty(); });
}

void BrakkAttributes::RecalculateIfDirty() {
    if (attributesDirty) RecalculateAttributeTotals();
}

// The inventory pointer and the frame hook survive. Equipment contributions go with the table, so
// items that stay equipped have to be added again.
void BrakkAttributes::ResetAllValues() {
    combatAttributes.Clear();
    combatAttributeTotals.fill(0.0f);
    equipmentModifier = 0.0f;
    suitModifier = 0.0f;
}

Equipment::IGearInventory* BrakkAttributes::Inventory() const {
    return inventory ? inventory : Equipment::CurrentGearInventory();
}

float BrakkAttributes::TierFactor(const Equipment::IEquippable& item) const {
    const auto* upgradeable = dynamic_cast<const Equipment::IUpgradeable*>(&item);
    auto* gear = Inventory();
    // Items without tiers count unscaled, and so does any item when there is no inventory to read
    // the tier table from.
    if (!upgradeable || !gear) return 1.0f;
    return gear->GetTierStatBonus(upgradeable->Tier());
}

}  // namespace Quor
