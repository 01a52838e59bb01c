/*
 * Computes the two end points and the width of an aiming line. The owner sets the public fields,
 * calls PickFiringAngle for the angle and UpdateLaser for the width; FixedUpdate then turns the
 * object towards the target, casts a ray and hands the points to the line renderer.
 */
#include "hero/player/laser_sight.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/random/random.h"
#include "engine/render/line_renderer.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace Quor {

void LaserSight::Describe(Engine::Content::TypeBuilder<LaserSight>& type) {
    type.Field("blockingLayers", &LaserSight::blockingLayers)
        .Field("laserSightLine", &LaserSight::laserSightLine)
        .Field("heightOffset", &LaserSight::heightOffset)
        .Field("maxWidthScalar", &LaserSight::maximumWidthScalar)
        .Field("minWidthScalar", &LaserSight::minWidthScalar)
        .Field("laserFocusCurve", &LaserSight::laserFocusCurve);
}

void LaserSight::SetLine(Engine::LineRenderer* line) { laserSightLine = line; }

void LaserSight::Awake() {
    laserSightLinePositions = {};
    if (laserFocusCurve.Length() == 0) Engine::Log::Error("laserFocusCurve is null on " + Name());
}

void LaserSight::PickFiringAngle() { TargetAngleCurrentOffset = Engine::Random::Range(TargetAngleMinOffset, TargetAngleMaxOffset); }

void LaserSight::UpdateLaser(float normalizedLifeTime) {
    Engine::LineRenderer* line = laserSightLine.Get();
    if (!line) return;
    // Without a focus curve the line keeps its narrowest width.
    float focus = laserFocusCurve.Length() == 0 ? 0.0f : laserFocusCurve.Evaluate(normalizedLifeTime);
    // Linear blend between the two widths: with 1 and 2, a focus of 0.25 gives 1.25. The focus is
    // not clamped, so a curve leaving 0..1 also leaves the width range.
    line->SetWidthMultiplier(minWidthScalar + focus * (maximumWidthScalar - minWidthScalar));
}

void LaserSight::FixedUpdate() {
    Engine::LineRenderer* line = laserSightLine.Get();
    // Set before the early return, so that an inactive sight also switches its line off.
    if (line) line->SetEnabled(IsActive);
    Engine::GameObject* target = Target.Get();
    if (!IsActive || !target) return;

    Engine::Transform& own = GetTransform();
    glm::vec3 targetPosition = target->GetTransform().Position();
    // Two coinciding positions give no direction to look in, so the old rotation is kept. The turn
    // must come first because the sideways offset below uses Right().
    if (glm::length(targetPosition - own.Position()) > 1e-6f) own.LookAt(targetPosition);
    const glm::vec3 s = StartPosition + TargetAndFiringOffset * own.Right();
    const glm::vec3 lift{0.0f, heightOffset, 0.0f};
    laserSightLinePositions[0] = s + lift;

    // Turns the ray about the vertical axis: an offset of 90 degrees takes (0,0,1) to (1,0,0).
    glm::vec3 direction = glm::angleAxis(glm::radians(TargetAngleCurrentOffset), glm::vec3(0, 1, 0)) * CombatDirection;
    // Adding the target's own layer lets the ray stop at it even when blockingLayers leaves it
    // out; layer 8 gives the bit 256.
    const int targetLayerBit = 1 << target->Layer();
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast({s.x, 0.5f, s.z}, direction, hit, Range, {.layerMask = blockingLayers | targetLayerBit})) {
        bool onTargetLayer = hit.collider && hit.collider->GetGameObject().Layer() == target->Layer();
        // Any collider on the target's layer counts as reaching the target, and the line then ends
        // at the target's position instead of the hit point.
        laserSightLinePositions[1] = onTargetLayer ? targetPosition + lift : hit.point;
    } else {
        laserSightLinePositions[1] = s + VisualDirection * Range;
    }
    if (line) line->SetPositions({laserSightLinePositions[0], laserSightLinePositions[1]});
}

}  // namespace Quor
