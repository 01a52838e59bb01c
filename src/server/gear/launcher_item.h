/*
 * Pairs a launcher definition with an owned record, taking texts and tag from the authored asset
 * and everything else shared from OwnedGearItem.
 */
#pragma once
// The hero's owned launcher.

#include "server/gear/owned_gear_item.h"
#include "server/gear/player_gear_definitions.h"

namespace Quor::Weapons::Launchers {

class LauncherItem final : public OwnedGearItem {
public:
    LauncherItem(std::shared_ptr<const PlayerLauncher> playerLauncher,
                 std::shared_ptr<GameApi::DataObjects::LauncherResourceModel> instance);

    using OwnedGearItem::GetFlatAttributeDisplayValue;

    std::string Name() const override { return playerLauncher->launcher().launcherName; }
    std::string Description() const override { return playerLauncher->launcher().launcherDescription; }
    std::string Tag() const override { return playerLauncher->launcher().tag; }
    // Fixed here, whatever gear type the definition's equipSlot gives.
    std::vector<Equipment::GearSlotType> GearSlotTypes() const override { return {Equipment::GearSlotType::Launcher}; }
    bool CanEquip() const override;
    int GetFlatAttributeDisplayValue(Combat::CombatantAttributes attribute, int level, int tier) const override;

    const PlayerLauncher& Definition() const { return *playerLauncher; }

private:
    // Shared ownership keeps alive the tables and visuals that the base class holds by reference.
    std::shared_ptr<const PlayerLauncher> playerLauncher;
};

}  // namespace Quor::Weapons::Launchers
