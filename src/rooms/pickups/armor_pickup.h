#pragma once
// ArmorPickup: gives whoever touched it armorAmount armor, plus its
// ArmorGainBoost (with its current weapon) rounded half away from zero.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "presentation/audio/sfx_config.h"
#include "rooms/pickups/i_pickup_effect.h"

namespace Quor::Pickups {

class ArmorPickup : public Engine::Component, public IPickupEffect {
public:
    // False when the toucher has no Health.
    bool ApplyEffect(Engine::Collider& other) override;
    void SetArmorAmount(int value) { armorAmount = value; }

    static void Describe(Engine::Content::TypeBuilder<ArmorPickup>& type);

protected:
    void Start() override;

private:
    int armorAmount = 0;
    Audio::SfxConfig spawnSfx;
};

}  // namespace Quor::Pickups
