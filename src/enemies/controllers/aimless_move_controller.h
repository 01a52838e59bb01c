#pragma once
// AimlessMoveController: the enemy sets off in a random ground direction and
// goes straight on, bouncing off blocking colliders like a ball; it is never
// done by itself (the machine leaves it once the hero is in weapon range).
// It moves the transform directly and keeps the enemy at height 0. Flyers
// bounce off the room's outer wall only.

#include "enemies/controllers/move_controller.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Quor::AI::Controllers {

enum class AimlessMovementType : std::int32_t { Grounded = 0, Flying = 1 };

class AimlessMoveController : public MoveController {
public:
    // Bounces allowed in one step: a ray starting on a surface may hit it
    // again at distance 0, which would never shorten the path.
    static constexpr int MaxRaysPerStep = 8;

    struct NextPosition {
        glm::vec3 position;
        glm::vec3 forward;
    };
    // Follows the path of the given length from the position along the
    // forward, reflected at every blocking hit.
    NextPosition GetNextPosition(glm::vec3 position, glm::vec3 forward, float distance) const;
    AimlessMovementType& MovementType() { return movementType; }
    int BlockingMask() const { return ignoreLayerMask; }

    static void Describe(Engine::Content::TypeBuilder<AimlessMoveController>& type);

protected:
    void OnAwake() override {}
    void MoveStart() override;
    void MoveUpdate() override;
    void MoveStop() override {}

private:
    AimlessMovementType movementType = AimlessMovementType::Grounded;
    int ignoreLayerMask = 0;
};

}  // namespace Quor::AI::Controllers
