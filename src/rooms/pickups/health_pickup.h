#pragma once
// HealthPickup: heals whoever touched it by a share of its initial maximum
// health, raised by the toucher's HealingBoostPercent (with its current weapon).

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "presentation/audio/sfx_config.h"
#include "rooms/pickups/i_pickup_effect.h"

namespace Quor::Pickups {

class HealthPickup : public Engine::Component, public IPickupEffect {
public:
    // False when the toucher has no Health.
    bool ApplyEffect(Engine::Collider& other) override;
    void SetNormalizedHealAmount(float value) { normalizedHealAmount = value; }

    static void Describe(Engine::Content::TypeBuilder<HealthPickup>& type);

protected:
    void Start() override;

private:
    float normalizedHealAmount = 0.1f;
    Audio::SfxConfig spawnSfx;
};

}  // namespace Quor::Pickups
