/*
 * Builds a launcher item from its definition and the player's record, and computes its equip state
 * and display value on top of the shared row lookups.
 */
#include "server/gear/launcher_item.h"

#include "server/equipment/gear_rows.h"

namespace Quor::Weapons::Launchers {

namespace GearRows = Equipment::GearRows;

namespace {
std::shared_ptr<GameApi::DataObjects::LauncherResourceModel> OrNew(
    std::shared_ptr<GameApi::DataObjects::LauncherResourceModel> instance) {
    // A null record is replaced by a default one, as the base dereferences it without a check.
    return instance ? std::move(instance) : std::make_shared<GameApi::DataObjects::LauncherResourceModel>();
}
}  // namespace

// The base is initialized before the member, so the definition is read before it is moved from.
LauncherItem::LauncherItem(std::shared_ptr<const PlayerLauncher> playerLauncher,
                           std::shared_ptr<GameApi::DataObjects::LauncherResourceModel> instance)
    : OwnedGearItem(playerLauncher->resource, playerLauncher->upgradeData, playerLauncher->itemVisuals,
                    OrNew(std::move(instance)), RowRules{.clampCurrentLevelRow = true, .clampLevelQueryRow = true, .clampTierRow = true}),
      playerLauncher(std::move(playerLauncher)) {}

bool LauncherItem::CanEquip() const { return !IsInAnySlot({Equipment::GearSlotType::Launcher}); }

int LauncherItem::GetFlatAttributeDisplayValue(Combat::CombatantAttributes attribute, int level, int tier) const {
    // Not clamped, unlike the item's own row rules: a level beyond the table shows 0. Amounts 1.4
    // and 2.4 round to 1 and 2, and the sum 3 with bonus 1.5 gives 4.5, shown as 5.
    float sum = GearRows::SumFlat(GearRows::LevelRow(resource, level, false), attribute, true);
    return GearRows::RoundToInt(sum * TierBonus(tier));
}

}  // namespace Quor::Weapons::Launchers
