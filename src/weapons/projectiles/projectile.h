#pragma once
// Projectile: one shot in flight, leased from the object pool and handed back
// when it ends. While it flies it is registered in the gameplay controller's
// set of live projectiles, so the room flow can clear it at once. Flight,
// hits and damage arrive with the weapons; this holds the shot's life cycle.

#include "core/gameplay/i_live_projectile.h"
#include "core/i_poolable_object.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "weapons/projectiles/damage_source.h"

namespace Quor::Combat {

class Projectile : public Engine::Component, public Utils::IPoolableObject, public ILiveProjectile {
public:
    // Takes the firing fighter's component (its object tagged "Player" for
    // the hero) and registers the shot as live.
    void Initialize(Engine::Component* spawner, int ignoreLayerMask, bool shouldDestroyOnEnemyHit);

    // Called by the pool on every lease: a clean shot.
    void InitPoolableObject() override;
    // Ends the shot: back to the pool and out of the live set.
    void ReturnPoolableObject() override;
    // Ends the shot at once with its clear effect and sound (the game's
    // defaults when it has none of its own); called by the room flow.
    void Clear() override;

    // None without a spawner, Player for the hero's shots, else Enemy.
    Combat::DamageSource DamageSource() const;
    bool FiredByPlayer() const override { return DamageSource() == Combat::DamageSource::Player; }
    int IgnoreMask() const { return ignoreMask; }
    bool ShouldDespawn() const { return shouldDespawn; }

protected:
    void OnDestroy() override;

private:
    void HandBack();

    Engine::Ref<Engine::Component> spawner;
    int ignoreMask = 0;
    bool shouldDestroyOnEnemyHit = true;
    bool shouldDespawn = false;
    bool hasSpawner = false;
};

}  // namespace Quor::Combat
