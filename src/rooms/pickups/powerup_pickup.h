#pragma once
// PowerupPickup: gives the run's hero a timed ability, whoever touched it.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "gameplay/combat_ability_type.h"
#include "rooms/pickups/i_pickup_effect.h"

namespace Quor::Pickups {

class PowerupPickup : public Engine::Component, public IPickupEffect {
public:
    // Always used: the hero gains `type` for `duration` seconds (nothing to
    // give without a hero in the run, still used).
    bool ApplyEffect(Engine::Collider& other) override;
    void Set(Combat::CombatAbilityType value, float seconds) {
        type = value;
        duration = seconds;
    }

    static void Describe(Engine::Content::TypeBuilder<PowerupPickup>& type);

private:
    Combat::CombatAbilityType type = Combat::CombatAbilityType::Invulnerable;
    float duration = 0.0f;
};

}  // namespace Quor::Pickups
