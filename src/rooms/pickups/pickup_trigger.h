#pragma once
// PickupTrigger: decides when a pickup is collected. Once the hero comes
// within pickupRadius of a collectable pickup, the pickup flies to where the
// hero stood at that moment (0.25 s, easing out); the hero's collider
// touching it applies every IPickupEffect on its object, and the object is
// deactivated when at least one of them was used.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "presentation/audio/sfx_config.h"

#include <glm/vec3.hpp>

namespace Quor::Pickups {

class PickupTrigger : public Engine::Component {
public:
    static constexpr float FlightTime = 0.25f;

    // Whether the hero may collect it now; always in the base.
    virtual bool IsCollectable() const { return true; }
    bool IsFlyingToPlayer() const { return isFlyingToPlayer; }
    float PickupRadius() const { return pickupRadius; }
    void SetPickupRadius(float value) { pickupRadius = value; }

    void OnTriggerEnter(Engine::Collider& other) override;

    static void Describe(Engine::Content::TypeBuilder<PickupTrigger>& type);

protected:
    void Awake() override;
    void Update() override;
    // The hero's object, looked up again while the run has none yet.
    Engine::GameObject* Player();

private:
    void FlyToPlayer(glm::vec3 target);

    float pickupRadius = 1.5f;
    Audio::SfxConfig onPickup;
    bool isFlyingToPlayer = false;
    // Set while the effects run: a callback of an effect that brings the
    // hero's touch back here must not apply them a second time.
    bool isCollecting = false;
    Engine::Ref<Engine::GameObject> player;
};

}  // namespace Quor::Pickups
