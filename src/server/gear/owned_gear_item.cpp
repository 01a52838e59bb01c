/*
 * Answers the stat, upgrade and fusion questions common to owned gear. Stat rows come from the
 * definition's tables, picked by the level and tier in the instance record or by the caller's own.
 * Whether an item can be upgraded, fused or is equipped is asked of the current inventory at each
 * call, so the answers follow its state and are false while none is set.
 */
#include "server/gear/owned_gear_item.h"

#include "server/equipment/gear_rows.h"
#include "server/equipment/i_gear_inventory.h"

namespace Quor::Weapons {

using GameApi::DataObjects::StatModifier;
namespace GearRows = Equipment::GearRows;

// The first three arguments are kept as references, so the derived class must hold their owner.
// The instance must not be null.
OwnedGearItem::OwnedGearItem(const GameApi::DataObjects::Resources::GearResource& resource,
                             const GameApi::DataObjects::GearUpgrades& upgradeData,
                             const Registries::ItemVisualReferences& visuals,
                             std::shared_ptr<GameApi::DataObjects::GearResourceModel> instance, RowRules rules)
    : resource(resource), upgradeData(upgradeData), visuals(visuals), instance(std::move(instance)), rules(rules) {}

const std::vector<StatModifier>& OwnedGearItem::Modifiers() const {
    return GearRows::LevelRow(resource, instance->level, rules.clampCurrentLevelRow);
}

const std::vector<StatModifier>& OwnedGearItem::TierModifiers() const {
    return GearRows::TierRow(resource, instance->tier, rules.clampTierRow);
}

bool OwnedGearItem::UpgradeAvailable() const {
    auto* inventory = Equipment::CurrentGearInventory();
    return inventory && inventory->UpgradeCheck(*this);
}

void OwnedGearItem::UpdateInstance(const GameApi::DataObjects::GearResourceModel& model) {
    // A record with another uid is ignored. Otherwise only tier and level are copied, into the
    // existing object, so other holders of the same record see the change.
    if (model.uid != instance->uid) return;
    instance->tier = model.tier;
    instance->level = model.level;
}

const std::vector<StatModifier>& OwnedGearItem::GetModifiersForLevel(int level) const {
    return GearRows::LevelRow(resource, level, rules.clampLevelQueryRow);
}

bool OwnedGearItem::FusionAvailable() const {
    auto* inventory = Equipment::CurrentGearInventory();
    return inventory && inventory->FusionCheck(*this);
}

// Has no clamping rule: tier 0 or a tier past the table gives an empty list, where TierModifiers
// would read the first row for tier 0.
const std::vector<StatModifier>& OwnedGearItem::GetModifiersForTier(int tier) const {
    return GearRows::ModifiersForTier(resource, tier);
}

bool OwnedGearItem::IsInAnySlot(std::initializer_list<Equipment::GearSlotType> slots) const {
    auto* inventory = Equipment::CurrentGearInventory();
    if (!inventory) return false;
    for (auto slot : slots) {
        auto equipped = inventory->GetEquippedGear(slot);
        // Compares identity, not uid, so another object for the same record does not count. The
        // cast selects the IEquippable part, one of three bases, to match the pointer type the
        // inventory returns.
        if (equipped && equipped.get() == static_cast<const IEquippable*>(this)) return true;
    }
    return false;
}

float OwnedGearItem::TierBonus(int tier) const { return GearRows::DisplayTierBonus(upgradeData, tier); }

}  // namespace Quor::Weapons
