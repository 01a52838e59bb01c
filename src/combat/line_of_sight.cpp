/*
 * Answers two yes-or-no questions about the ground between two points with physics queries. Both
 * methods first flatten their points to one height through CombatRay, so height differences never
 * matter, and give false when the points coincide on the ground. The sight test is one ray; the
 * path test uses a ray to measure the distance and then a box sweep of that length.
 */
#include "combat/line_of_sight.h"

#include "combat/combat_utility.h"
#include "core/layer_util.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Quor::Combat {

namespace {
// The ray and box queries share one hit record, as the callers never nest them.
Engine::RaycastHit sharedHit;

// From (x, combat height, z) of from towards the same height of to; false
// when both share one ground spot.
bool CombatRay(glm::vec3 from, glm::vec3 to, glm::vec3& origin, glm::vec3& direction) {
    origin = glm::vec3(from.x, CombatUtility::CombatHeight, from.z);
    glm::vec3 offset = glm::vec3(to.x, CombatUtility::CombatHeight, to.z) - origin;
    float length = glm::length(offset);
    // Rejects a zero length before the division below; written this way round it also rejects NaN.
    if (!(length > 0.0f)) return false;
    // From (0, 0) to (3, 4) on the ground the length is 5 and the direction (0.6, 0, 0.8).
    direction = offset / length;
    return true;
}
}  // namespace

bool LineOfSight::HasLineOfSight(glm::vec3 currentLocation, glm::vec3 targetLocation, float range, int mask,
                                 std::string_view targetTag, bool hitTriggers) {
    glm::vec3 origin, direction;
    if (!CombatRay(currentLocation, targetLocation, origin, direction)) return false;
    const Engine::QueryFilter filter{.layerMask = mask,
                                     .triggers = hitTriggers ? Engine::QueryTriggerInteraction::UseGlobal
                                                             : Engine::QueryTriggerInteraction::Ignore};
    if (!Engine::Physics::Raycast(origin, direction, sharedHit, range, filter)) return false;
    // Only the first collider counts, so an obstacle included in mask hides a target behind it.
    return sharedHit.collider && sharedHit.collider->GetGameObject().CompareTag(targetTag);
}

bool LineOfSight::HasClearGroundPathToPlayer(glm::vec3 currentLocation, glm::vec3 playerLocation,
                                             glm::vec3 halfExtents, const GroundRect& levelBounds) {
    glm::vec3 origin, direction;
    if (!CombatRay(currentLocation, playerLocation, origin, direction)) return false;
    static const int playerMask = LayerUtil::GetMask({Layer::Player});
    if (!Engine::Physics::Raycast(origin, direction, sharedHit, 1000.0f, {.layerMask = playerMask})) return false;
    // Copied out now, because the box cast below writes into the same sharedHit.
    float distance = sharedHit.distance;
    static const int blockers = LayerUtil::GetMask({Layer::Wall, Layer::OuterWall, Layer::Pit, Layer::Destructible});
    // The direction is horizontal, so it can't be parallel to the up vector and the rotation is
    // well defined.
    glm::quat orientation = glm::quatLookAt(direction, glm::vec3(0.0f, 1.0f, 0.0f));
    if (!Engine::Physics::BoxCast(origin, halfExtents, direction, sharedHit, orientation, distance, {.layerMask = blockers}))
        return true;
    // Only a blocker inside the room blocks the path.
    return !levelBounds.Contains(glm::vec2(sharedHit.point.x, sharedHit.point.z));
}

}  // namespace Quor::Combat
