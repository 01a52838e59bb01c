#pragma once
// What gear items and the hero attribute table ask of the player's inventory.
// The inventory implements it; its owner makes it current (the game
// controller's one inventory), so items made anywhere find it.

#include "server/equipment/gear_types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quor::Equipment {

class IEquippable;
class IUpgradeable;
class IFusible;

class IGearInventory {
public:
    virtual ~IGearInventory() = default;
    virtual bool UpgradeCheck(const IUpgradeable& item) const = 0;
    virtual bool FusionCheck(const IFusible& item) const = 0;
    virtual float GetTierStatBonus(int tier) const = 0;
    // The slot's item; none when the slot does not exist or is empty.
    virtual std::shared_ptr<IEquippable> GetEquippedGear(GearSlotType slot) const = 0;
    virtual std::vector<std::shared_ptr<IEquippable>> GetEquippedGear() const = 0;
    // The first slot holding the uid; None when there is none.
    virtual bool IsGearEquipped(std::int64_t uid, GearSlotType& slot) const = 0;
};

// The current inventory, or nullptr before the first launch built one.
IGearInventory* CurrentGearInventory();
void SetCurrentGearInventory(IGearInventory* inventory);

}  // namespace Quor::Equipment
