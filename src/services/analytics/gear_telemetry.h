#pragma once
// The parameter maps of the gear events: "gear_upgrade", "gear_fusion" and
// "item_equipped", keys in the order the events carry them.

#include "server/inventory/gear_event_data.h"
#include "services/analytics/telemetry.h"

#include <cstdint>

namespace Quor {
class Inventory;
}

namespace Quor::Analytics {

LogParams GearUpgradeParams(const Inventories::GearUpgradeEventData& event);
// The inputs' levels follow as "gear_upgrade_level_1", "_2", … in input order.
LogParams GearFusionParams(const Inventories::GearFusionEventData& event);
// The resource ids in the weapon slots and the seven gear slots; 0 for an empty slot.
LogParams ItemEquippedParams(const Inventory& inventory, std::int64_t sequenceId);

}  // namespace Quor::Analytics
