/*
 * Makes the pickup components available to content by name. Each concrete type has its own entry,
 * including HealthPickupTrigger beside the PickupTrigger it derives from. IPickupEffect has none,
 * since PickupTrigger finds the effects through the components that implement it.
 */
#include "rooms/pickups/pickups_content.h"

#include "engine/content/registry.h"
#include "rooms/pickups/armor_pickup.h"
#include "rooms/pickups/health_pickup.h"
#include "rooms/pickups/health_pickup_trigger.h"
#include "rooms/pickups/loot_dropper.h"
#include "rooms/pickups/pickup_trigger.h"
#include "rooms/pickups/powerup_pickup.h"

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
