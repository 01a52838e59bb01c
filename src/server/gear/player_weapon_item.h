#pragma once
// The hero's owned weapon: its definition and the player's instance record.

#include "server/gear/owned_gear_item.h"
#include "server/gear/player_gear_definitions.h"

namespace Quor::Weapons {

class PlayerWeaponItem final : public OwnedGearItem {
public:
    PlayerWeaponItem(std::shared_ptr<const PlayerWeapon> playerWeapon,
                     std::shared_ptr<GameApi::DataObjects::WeaponResourceModel> instance);

    using OwnedGearItem::GetFlatAttributeDisplayValue;

    std::string Name() const override { return playerWeapon->weapon().weaponName; }
    std::string Description() const override { return playerWeapon->weapon().weaponDescription; }
    std::string Tag() const override { return playerWeapon->weapon().tag; }
    std::vector<Equipment::GearSlotType> GearSlotTypes() const override;
    // False while the item is in the primary or the secondary weapon slot.
    bool CanEquip() const override;
    int GetFlatAttributeDisplayValue(Combat::CombatantAttributes attribute, int level, int tier) const override;

    const PlayerWeapon& Definition() const { return *playerWeapon; }

private:
    std::shared_ptr<const PlayerWeapon> playerWeapon;
};

}  // namespace Quor::Weapons
