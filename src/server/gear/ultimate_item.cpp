/*
 * Builds an ultimate item and computes its equip state and display value. Unlike weapons and
 * launchers, its value starts from base attributes and is rounded only once, at the end.
 */
#include "server/gear/ultimate_item.h"

#include "server/equipment/gear_rows.h"

namespace Quor::Weapons::Ultimates {

namespace GearRows = Equipment::GearRows;

namespace {
std::shared_ptr<GameApi::DataObjects::UltimateResourceModel> OrNew(
    std::shared_ptr<GameApi::DataObjects::UltimateResourceModel> instance) {
    // The base needs a record to dereference, so null becomes a default one.
    return instance ? std::move(instance) : std::make_shared<GameApi::DataObjects::UltimateResourceModel>();
}
}  // namespace

UltimateItem::UltimateItem(std::shared_ptr<const PlayerUltimate> playerUltimate,
                           std::shared_ptr<GameApi::DataObjects::UltimateResourceModel> instance)
    // Only the current level's row lowers to the last row beyond the table.
    : OwnedGearItem(playerUltimate->resource, playerUltimate->upgradeData, playerUltimate->itemVisuals,
                    OrNew(std::move(instance)), RowRules{.clampCurrentLevelRow = true, .clampLevelQueryRow = false, .clampTierRow = false}),
      playerUltimate(std::move(playerUltimate)) {}

bool UltimateItem::CanEquip() const { return !IsInAnySlot({Equipment::GearSlotType::Ultimate}); }

int UltimateItem::GetFlatAttributeDisplayValue(Combat::CombatantAttributes attribute, int level, int tier) const {
    float sum = 0.0f;
    // Read through the definition, because the inherited reference has the general GearResource
    // type. Every entry matching the attribute is added.
    for (const auto& base : playerUltimate->resource.baseAttributes) {
        if (base.attribute == static_cast<int>(attribute)) sum += base.amount;
    }
    // Past the level table this adds 0 and the base amounts remain. Base 10.4 plus row 5.3 is
    // 15.7, which with bonus 1.5 gives 23.55, shown as 24.
    sum += GearRows::SumFlat(GearRows::LevelRow(resource, level, false), attribute, false);
    return GearRows::RoundToInt(sum * TierBonus(tier));
}

}  // namespace Quor::Weapons::Ultimates
