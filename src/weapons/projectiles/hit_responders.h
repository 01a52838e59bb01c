#pragma once
// The hit responders a fighter's abilities grant its shots. Each is made
// fresh for one projectile, so its counters count that projectile's hits.

#include "weapons/projectiles/i_projectile_hit_responder.h"

#include <glm/vec3.hpp>

namespace Quor::Combat {

// Survives up to the pierce limit, never on a wall; falloff f^n after n pierces.
class PierceHitResponder : public IProjectileHitResponder {
public:
    HitResponseData RespondToHit(const ProjectileHitData& hit, Projectile& projectile,
                                 std::span<Combatant* const> combatantsHit) override;
    int NumberOfPierce() const { return numberOfPierce; }

private:
    int numberOfPierce = 0;
};

// Reflects off walls up to the bounce limit and may then hit again what it hit.
class BounceHitResponder : public IProjectileHitResponder {
public:
    HitResponseData RespondToHit(const ProjectileHitData& hit, Projectile& projectile,
                                 std::span<Combatant* const> combatantsHit) override;
    int NumberOfBounces() const { return numberOfBounces; }

private:
    void ProcessBounce(const ProjectileHitData& hit, Projectile& projectile);
    int numberOfBounces = 0;
};

// From an enemy it hit, turns toward the nearest other enemy it can see and
// has not yet damaged.
class RicochetHitResponder : public IProjectileHitResponder {
public:
    HitResponseData RespondToHit(const ProjectileHitData& hit, Projectile& projectile,
                                 std::span<Combatant* const> combatantsHit) override;
    int NumberOfRicochets() const { return numberOfRicochets; }
    // Whether a target was found; its direction and the shot's new origin.
    static bool FindRicochetTarget(const ProjectileHitData& hit, const Projectile& projectile, glm::vec3& direction,
                                   glm::vec3& origin);

private:
    int numberOfRicochets = 0;
};

// Burns the fighter touched and every splash victim.
class FireDamageEffectHitResponder : public IProjectileHitResponder {
public:
    HitResponseData RespondToHit(const ProjectileHitData& hit, Projectile& projectile,
                                 std::span<Combatant* const> combatantsHit) override;
};

// Magic damage over time on the fighter touched and every splash victim.
class MagicDamageEffectHitResponder : public IProjectileHitResponder {
public:
    HitResponseData RespondToHit(const ProjectileHitData& hit, Projectile& projectile,
                                 std::span<Combatant* const> combatantsHit) override;
};

// One headshot chance per fighter and life.
class HeadshotHitResponder : public IProjectileHitResponder {
public:
    HitResponseData RespondToHit(const ProjectileHitData& hit, Projectile& projectile,
                                 std::span<Combatant* const> combatantsHit) override;
};

// Keeps the shot through destructible pieces and fodder enemies, at full damage.
class HarvexPierceHitResponder : public IProjectileHitResponder {
public:
    HitResponseData RespondToHit(const ProjectileHitData& hit, Projectile& projectile,
                                 std::span<Combatant* const> combatantsHit) override;
};

// An explosion effect on the enemy touched.
class ExplosiveDamageHitResponder : public IProjectileHitResponder {
public:
    HitResponseData RespondToHit(const ProjectileHitData& hit, Projectile& projectile,
                                 std::span<Combatant* const> combatantsHit) override;
};

// Reports a plasma charge hit on the fighter touched.
class PlasmaChargeEffectHitResponder : public IProjectileHitResponder {
public:
    HitResponseData RespondToHit(const ProjectileHitData& hit, Projectile& projectile,
                                 std::span<Combatant* const> combatantsHit) override;
};

// The hero's shot on an enemy burns the other enemies near it.
class FlameSkorlInfernoHitResponder : public IProjectileHitResponder {
public:
    HitResponseData RespondToHit(const ProjectileHitData& hit, Projectile& projectile,
                                 std::span<Combatant* const> combatantsHit) override;
};

}  // namespace Quor::Combat
