#include "pickups/pickups_content.h"

#include "engine/content/registry.h"
#include "pickups/armor_pickup.h"
#include "pickups/health_pickup.h"
#include "pickups/health_pickup_trigger.h"
#include "pickups/loot_dropper.h"
#include "pickups/pickup_trigger.h"
#include "pickups/powerup_pickup.h"

namespace Quor {

void RegisterPickupsContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<Pickups::PickupTrigger>("PickupTrigger");
    registry.RegisterComponent<Pickups::HealthPickupTrigger>("HealthPickupTrigger");
    registry.RegisterComponent<Pickups::HealthPickup>("HealthPickup");
    registry.RegisterComponent<Pickups::ArmorPickup>("ArmorPickup");
    registry.RegisterComponent<Pickups::PowerupPickup>("PowerupPickup");
    registry.RegisterComponent<Pickups::LootDropper>("LootDropper");
}

}  // namespace Quor
