/*
 * Pairs an ultimate definition with the player's record, adding texts, a fixed slot and its own
 * display value to the shared item behaviour.
 */
#pragma once
// The hero's owned ultimate.

#include "server/gear/owned_gear_item.h"
#include "server/gear/player_gear_definitions.h"

namespace Quor::Weapons::Ultimates {

class UltimateItem final : public OwnedGearItem {
public:
    // The definition must not be null, as its parts are read at once; a null instance is accepted.
    UltimateItem(std::shared_ptr<const PlayerUltimate> playerUltimate,
                 std::shared_ptr<GameApi::DataObjects::UltimateResourceModel> instance);

    using OwnedGearItem::GetFlatAttributeDisplayValue;

    std::string Name() const override { return playerUltimate->ultimate().ultimateName; }
    std::string Description() const override { return playerUltimate->ultimate().ultimateDescription; }
    std::string Tag() const override { return playerUltimate->ultimate().tag; }
    std::vector<Equipment::GearSlotType> GearSlotTypes() const override { return {Equipment::GearSlotType::Ultimate}; }
    bool CanEquip() const override;
    // Base attributes plus the level row's Flat amounts, unrounded, × tier bonus.
    int GetFlatAttributeDisplayValue(Combat::CombatantAttributes attribute, int level, int tier) const override;

    // The reference is valid for as long as something, such as this item, shares the definition.
    const PlayerUltimate& Definition() const { return *playerUltimate; }

private:
    // Keeps the definition alive for the references stored in the base class.
    std::shared_ptr<const PlayerUltimate> playerUltimate;
};

}  // namespace Quor::Weapons::Ultimates
