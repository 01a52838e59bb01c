#include "rooms/pickups/powerup_pickup.h"

#include "engine/content/type_builder.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/player_controller.h"

namespace Quor::Pickups {

bool PowerupPickup::ApplyEffect(Engine::Collider& /*other*/) {
    const GameplayController* gameplay = GameplayController::Instance();
    if (PlayerController* hero = gameplay ? gameplay->Player() : nullptr) hero->GainPowerup(type, duration);
    return true;
}

void PowerupPickup::Describe(Engine::Content::TypeBuilder<PowerupPickup>& type) {
    // "type" names the component in content, so the ability is "abilityType".
    type.Field("abilityType", &PowerupPickup::type).Field("duration", &PowerupPickup::duration);
}

}  // namespace Quor::Pickups
