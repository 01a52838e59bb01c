#pragma once
// A hit responder: asked after each processed hit whether the shot may live
// on and by what factor its damage then shrinks; it may also do side work
// (damage over time, kills, bounces). Each belongs to one projectile.

#include <span>

namespace Quor::Combat {

class Combatant;
class Projectile;
struct ProjectileHitData;

struct HitResponseData {
    float damageModifier = 1.0f;
    bool shouldBeDestroyed = true;
    static constexpr HitResponseData Default() { return {1.0f, true}; }
};

class IProjectileHitResponder {
public:
    virtual ~IProjectileHitResponder() = default;
    // `combatantsHit`: the splash victims of the same hit (possibly none).
    virtual HitResponseData RespondToHit(const ProjectileHitData& hitData, Projectile& projectile,
                                         std::span<Combatant* const> combatantsHit) = 0;
};

}  // namespace Quor::Combat
