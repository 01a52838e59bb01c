/*
 * Supplies the health condition that PickupTrigger asks for before it flies and again on touch.
 * Both questions go through PlayerHealth, which keeps the hero's Health once found.
 */
#include "rooms/pickups/health_pickup_trigger.h"

#include "combat/health.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "gameplay/gameplay_controller.h"

namespace Quor::Pickups {

// Only fills the cache early; a failed lookup here is harmless because IsCollectable repeats it.
void HealthPickupTrigger::Start() { PlayerHealth(); }

Combat::Health* HealthPickupTrigger::PlayerHealth() const {
    if (Combat::Health* health = playerHealth.Get()) return health;
    // A pickup dropped before the hero came (or after it was replaced) looks again.
    const GameplayController* gameplay = GameplayController::Instance();
    Engine::GameObject* hero = gameplay ? gameplay->PlayerObject() : nullptr;
    Combat::Health* health = hero ? hero->GetComponent<Combat::Health>() : nullptr;
    // Only a found Health is stored, so a miss is retried on the next call. The field is mutable
    // because this runs from the const IsCollectable.
    if (health) playerHealth = health;
    return health;
}

bool HealthPickupTrigger::IsCollectable() const {
    const Combat::Health* health = PlayerHealth();
    return health && health->NormalizedHealth() < 1.0f;
}

void HealthPickupTrigger::Describe(Engine::Content::TypeBuilder<HealthPickupTrigger>& type) {
    type.Inherit<PickupTrigger>();
}

}  // namespace Quor::Pickups
