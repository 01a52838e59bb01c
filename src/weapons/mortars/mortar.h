#pragma once
// Mortar: a shell of an enemy mortar attack. It waits, drops onto its landing
// point and hurts the hero near it. While alive it is registered in the
// gameplay controller's set of live mortar shells, so the room flow can clear
// it at once. The landing point choice and the splash arrive with the enemy
// attacks; this holds the shell's life cycle.

#include "core/gameplay/i_clearable.h"
#include "engine/object/component.h"

namespace Quor::Combat {

class Mortar : public Engine::Component, public IClearable {
public:
    // Called right after the lease: waits its fall delay again and registers as live.
    void Initialize(Engine::Component* spawner, float splashRadius, int damage, float speed);
    // Ends the shell at once with its clear effect and sound; deals no damage.
    void Clear() override;

    bool IsFalling() const { return isFalling; }
    float FallDelay() const { return fallDelay; }

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void ReturnToPool();

    float speed = 0.0f;
    float fallDelay = 2.0f;
    float timer = 0.0f;
    bool isFalling = false;
    float splashRadius = 0.0f;
    int damage = 0;
};

}  // namespace Quor::Combat
