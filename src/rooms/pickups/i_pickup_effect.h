#pragma once
// IPickupEffect: what a pickup does to whoever touched it. A pickup object
// carries one or more of these beside its PickupTrigger.

namespace Engine {
class Collider;
}

namespace Quor::Pickups {

class IPickupEffect {
public:
    virtual ~IPickupEffect() = default;
    // True when the effect was used (the pickup then goes away).
    virtual bool ApplyEffect(Engine::Collider& other) = 0;
};

}  // namespace Quor::Pickups
