/*
 * Holds one process-wide, non-owning pointer, so an inventory must be replaced or cleared here
 * before it is destroyed.
 */
#include "server/equipment/i_gear_inventory.h"

namespace Quor::Equipment {

namespace {
IGearInventory* currentInventory = nullptr;
}

IGearInventory* CurrentGearInventory() { return currentInventory; }
void SetCurrentGearInventory(IGearInventory* inventory) { currentInventory = inventory; }

}  // namespace Quor::Equipment
