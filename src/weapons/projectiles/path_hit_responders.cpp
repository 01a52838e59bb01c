// The responders that decide whether a shot flies on: pierce, bounce,
// ricochet and the Harvex pierce.

#include "combat/i_combat_enemy.h"
#include "core/layer.h"
#include "core/object_tags.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/gameplay_controller.h"
#include "weapons/projectiles/hit_responder_tuning.h"
#include "weapons/projectiles/hit_responders.h"
#include "weapons/projectiles/i_shot_target.h"
#include "weapons/projectiles/instance_id.h"
#include "weapons/projectiles/projectile.h"
#include "weapons/projectiles/projectile_hit_data.h"
#include "weapons/projectiles/projectile_mover.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>

namespace Quor::Combat {

namespace {

// False for a hit without a collider, such as a lob that lands at once.
bool TouchedTag(const ProjectileHitData& hit, std::string_view tag) {
    return hit.collider && hit.collider->GetGameObject().CompareTag(tag);
}

float Power(float base, int exponent) { return std::pow(base, static_cast<float>(exponent)); }

// Moves the shot to a new spot and heading after a bounce or ricochet. An enabled physics body
// gets the same position as the transform, and a near-zero heading leaves the rotation alone.
void Place(Projectile& projectile, glm::vec3 position, glm::vec3 forward) {
    Engine::Transform& trans = projectile.GetTransform();
    if (glm::length(forward) > 1e-6f) trans.LookAt(position + forward);
    trans.SetPosition(position);
    if (auto* body = projectile.GetComponent<Engine::Rigidbody>(); body && body->Enabled())
        body->MovePosition(position);
}

}  // namespace

// The count goes up before the test, so the limit includes the hit that ends the shot. With a
// limit of 3 and a falloff of 0.66, the first two hits let it live with factors 0.66 and about
// 0.44, and the third ends it with about 0.29. The factor covers all hits so far, not just the
// latest.
HitResponseData PierceHitResponder::RespondToHit(const ProjectileHitData& hit, Projectile&,
                                                 std::span<Combatant* const>) {
    const HitResponderTuning& tuning = HitResponderTuning::Current();
    ++numberOfPierce;
    const bool survives = numberOfPierce < tuning.pierceMaxHits && !TouchedTag(hit, Tags::Wall);
    return {Power(tuning.pierceDamageFalloffPerHit, numberOfPierce), !survives};
}

// Only a wall can keep this shot alive. With a limit of 3 and a falloff of 0.5, walls one and two
// return 0.5 and 0.25, and the third ends the shot with 0.125. Touching anything else ends it with
// the factor of the bounces already made, which is 1 before the first.
HitResponseData BounceHitResponder::RespondToHit(const ProjectileHitData& hit, Projectile& projectile,
                                                 std::span<Combatant* const>) {
    const HitResponderTuning& tuning = HitResponderTuning::Current();
    const bool wall = TouchedTag(hit, Tags::Wall);
    if (wall) {
        projectile.ClearHitCombatants();
        ProcessBounce(hit, projectile);
        ++numberOfBounces;
    }
    const bool survives = wall && numberOfBounces < tuning.bounceMaxHits;
    return {Power(tuning.bounceDamageFalloffPerHit, numberOfBounces), !survives};
}

// Spends the rest of the step along the reflected heading. If the step is 0.5 long and the wall
// point lies 0.3 away, the shot is placed 0.2 beyond that point in the new direction. The wall
// point is taken at the shot's own height, so the distance is measured level. The reflection needs
// a normal of unit length.
void BounceHitResponder::ProcessBounce(const ProjectileHitData& hit, Projectile& projectile) {
    const Engine::Transform& trans = projectile.GetTransform();
    const glm::vec3 p = trans.Position();
    const glm::vec3 q{hit.hitPoint.x, p.y, hit.hitPoint.z};
    const float dist = glm::distance(p, q);
    const glm::vec3 reflected = glm::reflect(trans.Forward(), hit.hitNormal);
    Place(projectile, q + reflected * (hit.moveDistance - dist), reflected);
}

// Needs both a touched enemy and a new target; otherwise the shot ends and the count stays as it
// was. With a limit of 3 and a falloff of 0.8, the first two turns survive with 0.8 and 0.64, and
// the third ends the shot with 0.512.
HitResponseData RicochetHitResponder::RespondToHit(const ProjectileHitData& hit, Projectile& projectile,
                                                   std::span<Combatant* const>) {
    const HitResponderTuning& tuning = HitResponderTuning::Current();
    bool ricocheted = false;
    glm::vec3 direction{0.0f};
    glm::vec3 origin{0.0f};
    if (TouchedTag(hit, Tags::Enemy) && FindRicochetTarget(hit, projectile, direction, origin)) {
        ++numberOfRicochets;
        ricocheted = true;
        Place(projectile, origin, direction);
    }
    const bool survives = ricocheted && numberOfRicochets < tuning.ricochetMaxHits;
    return {Power(tuning.ricochetDamageFalloffPerHit, numberOfRicochets), !survives};
}

bool RicochetHitResponder::FindRicochetTarget(const ProjectileHitData& hit, const Projectile& projectile,
                                              glm::vec3& direction, glm::vec3& origin) {
    // The search starts slightly behind the touched surface, against its normal, and at a fixed
    // height of 0.5, so the aim directions are level. Both outputs are written even when no target
    // is found; callers must go by the return value.
    origin = hit.hitPoint - hit.hitNormal * 0.1f;
    origin.y = 0.5f;
    direction = projectile.GetTransform().Forward();
    GameplayController* controller = GameplayController::Instance();
    if (!controller) return false;
    const ICombatEnemy* enemyHit = hit.collider ? hit.collider->GetGameObject().GetComponent<ICombatEnemy>() : nullptr;
    float best = std::numeric_limits<float>::max();
    bool found = false;
    for (std::size_t i = 0; i < controller->CombatEnemyCount(); ++i) {
        const ICombatEnemy* enemy = controller->CombatEnemyAt(i);
        // Passes over the enemy just hit, since the shot must leave it, and staggered ones.
        if (!enemy || enemy == enemyHit || enemy->IsStaggered()) continue;
        const glm::vec3 at = enemy->CombatPosition();
        const glm::vec3 aim = SafeNormalize(glm::vec3(at.x, 0.5f, at.z) - origin);
        // An enemy on the origin's own ground spot gives no direction to fly.
        if (glm::length(aim) == 0.0f) continue;
        Engine::RaycastHit strike;
        if (!Engine::Physics::Raycast(origin, aim, strike, projectile.Range(),
                                      {.layerMask = projectile.IgnoreMask(),
                                       .triggers = Engine::QueryTriggerInteraction::Ignore}))
            continue;
        if (!strike.collider) continue;
        Engine::GameObject& struck = strike.collider->GetGameObject();
        // The first thing the ray strikes decides. A wall in between rules the candidate out,
        // while another enemy standing in front can count in its place, so the check for earlier
        // hits is made on the struck object and not on the candidate.
        if (!struck.CompareTag(Tags::Enemy) || projectile.HasHitCombatant(ObjectKey(struck))) continue;
        // Nearest by distance to the struck surface, not to the enemy's position; on a tie the
        // earlier one stays.
        if (strike.distance < best) {
            best = strike.distance;
            direction = aim;
            found = true;
        }
    }
    return found;
}

// Keeps no count, so there is no limit on how many pieces or fodder enemies one shot passes. The
// layer is tested first, so a destructible piece lets the shot through even when it is tagged as a
// wall, whereas the wall tag does stop it on a fodder enemy.
HitResponseData HarvexPierceHitResponder::RespondToHit(const ProjectileHitData& hit, Projectile&,
                                                       std::span<Combatant* const>) {
    if (!hit.collider) return {1.0f, true};
    Engine::GameObject& touched = hit.collider->GetGameObject();
    if (touched.Layer() == static_cast<int>(Layer::Destructible)) return {1.0f, false};
    const auto* enemy = touched.GetComponent<IShotTargetEnemy>();
    if (enemy && enemy->IsFodder() && !touched.CompareTag(Tags::Wall)) return {1.0f, false};
    return {1.0f, true};
}

}  // namespace Quor::Combat
