#pragma once
// NavigationGridMoveController: the plain chaser of melee enemies. It paths
// over the navigation surface straight to the hero, replans every
// updatePathFrequencySeconds (the timer runs on across entries), follows the
// path's corners by pushing its body, and turns towards its travel with the
// turning animations. The machine leaves it by the base test (the hero
// within weapon range); entered already in range it calculates no path.

#include "enemies/controllers/move_controller.h"
#include "engine/nav/nav_types.h"
#include "levels/navigation/nav_mesh_helper.h"
#include "levels/navigation/navigation_grid_mover.h"

#include <glm/vec3.hpp>

#include <optional>

namespace Engine::Nav {
class NavAgent;
}
namespace Quor::AI {
class RigidbodyMover;
}

namespace Quor::AI::Controllers {

struct NavigationGridMoveTuning {
    // Degrees per second before the fighter's movement-speed modifier.
    float turnSpeedInDegrees = 1.0f;
    // Seconds between replannings; a new path once the timer exceeds it.
    float updatePathFrequencySeconds = 1.0f;
    static void Describe(Engine::Content::TypeBuilder<NavigationGridMoveTuning>& type);
};

class NavigationGridMoveController : public MoveController {
public:
    static const int TurnRightAnim;
    static const int TurnLeftAnim;

    // turnSpeedInDegrees × the fighter's movement-speed modifier.
    float TurnSpeedInDegrees() const;
    // The hero's x and z at the enemy's own height.
    glm::vec3 GoalPosition() const;

    NavigationGridMoveTuning& Tuning() { return tuning; }
    Pathfinding::AgentType& GetAgentType() { return agentType; }
    void SetBodyMover(RigidbodyMover* mover);
    RigidbodyMover* BodyMover() const;
    // The follower of this entry's path; nullptr before the first entry.
    const Pathfinding::NavigationGridMover* Mover() const { return mover ? &*mover : nullptr; }
    float UpdatePathTimer() const { return updatePathTimer; }

    static void Describe(Engine::Content::TypeBuilder<NavigationGridMoveController>& type);

protected:
    void OnAwake() override;
    void OnAttributesUpdated() override;
    void MoveStart() override;
    void MoveUpdate() override;
    void MoveStop() override;

private:
    void GeneratePathToTarget();
    void RotateTowardsMoveDirection(glm::vec3 direction);
    void SetAgentEnabled(bool enabled);

    NavigationGridMoveTuning tuning;
    Pathfinding::AgentType agentType;
    Engine::Ref<RigidbodyMover> bodyMover;
    float updatePathTimer = 0.0f;
    Engine::Ref<Engine::Nav::NavAgent> agent;
    Engine::Nav::NavPath path;
    std::optional<Pathfinding::NavigationGridMover> mover;
};

}  // namespace Quor::AI::Controllers
