#pragma once
// HealthPickupTrigger: a pickup trigger that waits while the hero is at full
// health, neither drawn to nor collected by an unhurt hero.

#include "engine/content/content_fwd.h"
#include "engine/object/ref.h"
#include "rooms/pickups/pickup_trigger.h"

namespace Quor::Combat {
class Health;
}

namespace Quor::Pickups {

class HealthPickupTrigger : public PickupTrigger {
public:
    // The hero's normalized health is below 1 (false without a hero).
    bool IsCollectable() const override;

    static void Describe(Engine::Content::TypeBuilder<HealthPickupTrigger>& type);

protected:
    void Start() override;

private:
    Combat::Health* PlayerHealth() const;

    mutable Engine::Ref<Combat::Health> playerHealth;
};

}  // namespace Quor::Pickups
