#pragma once
// CombatUtility: the splash of the hero's explosions over the live enemies,
// and small helpers of the ground plane shared by hero and enemies.

#include <glm/vec3.hpp>

namespace Quor::Combat {

class ICombatEnemy;

class CombatUtility {
public:
    CombatUtility() = delete;

    static constexpr float CombatHeight = 0.5f;
    static constexpr float GroundHeight = 0.0f;

    // The unit vector from start to end with both heights set to 0; zero
    // when the two points share one ground spot.
    static glm::vec3 GetNormalizedGroundPlaneVector(glm::vec3 start, glm::vec3 end);
    // Hits every live enemy within radius of the source (on the ground) that
    // no wall hides, from the last spawned to the first; staggered ones are
    // skipped, and so is one at the source itself when ignoreApplyAtSource.
    // Nothing without a hero or with a radius not above 0.
    static void ApplySplashDamage(glm::vec3 splashSource, float radius, int damageAmount, bool applyCrit,
                                  bool ignoreApplyAtSource);
    // A physical hit from the hero through the enemy's dodge roll, then a push along dir.
    static void ApplyDamageToEnemy(ICombatEnemy& enemy, glm::vec3 dir, int damageAmount, int critAmount);
    // 1 when a is farther from the hero than b, -1 when nearer, 0 when equal.
    static int EnemyProximityComparer(const ICombatEnemy& a, const ICombatEnemy& b);
};

}  // namespace Quor::Combat
