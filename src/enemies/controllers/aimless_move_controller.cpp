/*
 * Moves an enemy in a straight line that reflects off colliders. MoveStart draws the first heading
 * and chooses the blocking layers, and MoveUpdate then walks one step's distance at a time through
 * GetNextPosition. The heading is kept only as the transform's rotation, so anything else that
 * turns the enemy also changes its path.
 */
#include "enemies/controllers/aimless_move_controller.h"

#include "core/layer.h"
#include "enemies/controllers/controller_support.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/physics.h"
#include "engine/random/random.h"
#include "engine/runtime/time.h"

#include <glm/geometric.hpp>

namespace Quor::AI::Controllers {

namespace {
constexpr int MaskOf(Layer layer) { return 1 << static_cast<int>(layer); }
}  // namespace

AimlessMoveController::NextPosition AimlessMoveController::GetNextPosition(glm::vec3 position, glm::vec3 forward,
                                                                           float distance) const {
    // With distance 0.5 along +x from x = 0 and a wall at 0.2, the first ray leaves 0.3 and turns
    // the heading to -x; if the next ray is clear, the step ends at -0.1.
    for (int ray = 0; ray < MaxRaysPerStep; ++ray) {
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(position, forward, hit, distance, {.layerMask = ignoreLayerMask}))
            return {position + forward * distance, forward};
        distance -= glm::distance(position, hit.point);
        forward = glm::reflect(forward, hit.normal);
        position = hit.point;
    }
    // Out of bounces this step: stay on the last hit, facing away from it.
    return {position, forward};
}

void AimlessMoveController::MoveStart() {
    // Only the direction of the draw is kept, so its length has no effect on speed.
    const float x = Engine::Random::Range(-1.0f, 1.0f);
    const float z = Engine::Random::Range(-1.0f, 1.0f);
    const glm::vec3 heading(x, 0.0f, z);
    // A zero draw keeps the current forward rather than normalising 0.
    if (glm::length(heading) > 0.0f) GetTransform().SetRotation(LookRotation(glm::normalize(heading)));
    // Despite the field's name, these are the layers the ray hits, not the ones it ignores.
    ignoreLayerMask = movementType == AimlessMovementType::Flying
                          ? MaskOf(Layer::OuterWall)
                          : MaskOf(Layer::Wall) | MaskOf(Layer::OuterWall) | MaskOf(Layer::Destructible) |
                                MaskOf(Layer::Pit);
}

void AimlessMoveController::MoveUpdate() {
    Engine::Transform& transform = GetTransform();
    // The ray runs 0.5 above the enemy's position; the height is dropped again when the position
    // is written back.
    const glm::vec3 start = transform.Position() + glm::vec3(0.0f, 0.5f, 0.0f);
    const float distance = MoveSpeed() * static_cast<float>(Engine::Time::FixedDeltaTime());
    const NextPosition next = GetNextPosition(start, transform.Forward(), distance);
    transform.SetPosition({next.position.x, 0.0f, next.position.z});
    if (glm::length(next.forward) > 0.0f) transform.SetRotation(LookRotation(glm::normalize(next.forward)));
}

void AimlessMoveController::Describe(Engine::Content::TypeBuilder<AimlessMoveController>& type) {
    type.Inherit<MoveController>().Field("movementType", &AimlessMoveController::movementType);
}

}  // namespace Quor::AI::Controllers
