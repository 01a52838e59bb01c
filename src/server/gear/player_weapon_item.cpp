/*
 * Builds a weapon item and computes its slots, equip state and display value. It differs from the
 * launcher in its row rules and in having two possible slots.
 */
#include "server/gear/player_weapon_item.h"

#include "server/equipment/gear_rows.h"

namespace Quor::Weapons {

namespace GearRows = Equipment::GearRows;
using Equipment::GearSlotType;

namespace {
std::shared_ptr<GameApi::DataObjects::WeaponResourceModel> OrNew(
    std::shared_ptr<GameApi::DataObjects::WeaponResourceModel> instance) {
    // Gives the base a default record in place of a null one.
    return instance ? std::move(instance) : std::make_shared<GameApi::DataObjects::WeaponResourceModel>();
}
}  // namespace

// Default RowRules clamp nothing, so a level or tier past its table yields no modifiers.
PlayerWeaponItem::PlayerWeaponItem(std::shared_ptr<const PlayerWeapon> playerWeapon,
                                   std::shared_ptr<GameApi::DataObjects::WeaponResourceModel> instance)
    : OwnedGearItem(playerWeapon->resource, playerWeapon->upgradeData, playerWeapon->itemVisuals, OrNew(std::move(instance)),
                    RowRules{}),
      playerWeapon(std::move(playerWeapon)) {}

// The definition's gear type decides between the primary and the secondary slot.
std::vector<GearSlotType> PlayerWeaponItem::GearSlotTypes() const { return Equipment::GetSlotTypes(GearType()); }

bool PlayerWeaponItem::CanEquip() const {
    return !IsInAnySlot({GearSlotType::PrimaryWeapon, GearSlotType::SecondaryWeapon});
}

int PlayerWeaponItem::GetFlatAttributeDisplayValue(Combat::CombatantAttributes attribute, int level, int tier) const {
    // Each amount is rounded before summing: 2.5 and 2.5 count as 3 and 3, and 6 with bonus 1.25
    // gives 7.5, shown as 8.
    float sum = GearRows::SumFlat(GearRows::LevelRow(resource, level, false), attribute, true);
    return GearRows::RoundToInt(sum * TierBonus(tier));
}

}  // namespace Quor::Weapons
