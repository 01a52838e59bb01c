#pragma once
// OverlapAvoidance: keeps enemies from stacking on each other. Each physics
// step it adds to its enemy's body a separation force away from up to five
// overlapping colliders.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <array>

namespace Engine {
class Collider;
}

namespace Quor::AI {

class RigidbodyMover;

class OverlapAvoidance : public Engine::Component {
public:
    static constexpr int MaxCollisionChecks = 5;
    static constexpr float MinForceStrength = 0.01f;
    static constexpr float MaxForceStrength = 2.0f;

    void SetBodyMover(RigidbodyMover* mover);
    void SetOverlapSeparationLayerMask(int mask) { overlapSeparationLayerMask = mask; }
    void SetOverlapRadius(float radius) { overlapRadius = radius; }
    RigidbodyMover* BodyMover() const;
    int OverlapSeparationLayerMask() const { return overlapSeparationLayerMask; }
    float OverlapRadius() const { return overlapRadius; }

    // The authored fields: bodyMover, overlapSeparationLayerMask and overlapRadius.
    static void Describe(Engine::Content::TypeBuilder<OverlapAvoidance>& type);

protected:
    void FixedUpdate() override;

private:
    Engine::Ref<RigidbodyMover> bodyMover;
    int overlapSeparationLayerMask = 0;
    float overlapRadius = 1.0f;
    // Reused every step: the query allocates nothing.
    std::array<Engine::Collider*, MaxCollisionChecks> overlapCollisions{};
};

}  // namespace Quor::AI
