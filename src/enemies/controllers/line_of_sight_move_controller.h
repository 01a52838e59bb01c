#pragma once
// LineOfSightMoveController: the repositioning mover of ranged enemies.
// Without sight of the hero it paths to a room tile from which the hero is
// in sight, within weapon range and not nearer than bestDistanceFromTarget
// (straight towards the hero when no tile qualifies). Every
// lineOfSightCheckTime it looks again, replanning while it lacks sight (or
// sees the hero from beyond weapon range); it reports done while it sees.

#include "enemies/controllers/move_controller.h"
#include "engine/nav/nav_types.h"
#include "levels/navigation/nav_mesh_helper.h"
#include "levels/navigation/navigation_grid.h"
#include "levels/navigation/navigation_grid_mover.h"

#include <glm/vec3.hpp>

namespace Engine::Nav {
class NavAgent;
}
namespace Quor::AI {
class RigidbodyMover;
}

namespace Quor::AI::Controllers {

struct LineOfSightMoveTuning {
    // Seconds between sight checks.
    float lineOfSightCheckTime = 1.0f;
    // The least distance between a chosen tile and the hero.
    int bestDistanceFromTarget = 0;
    // Degrees per second before the fighter's movement-speed modifier.
    float turnSpeedInDegrees = 1.0f;
    static void Describe(Engine::Content::TypeBuilder<LineOfSightMoveTuning>& type);
};

class LineOfSightMoveController : public MoveController {
public:
    // turnSpeedInDegrees × the fighter's movement-speed modifier.
    float TurnSpeedInDegrees() const;
    bool HasLineOfSightToTarget() const { return hasLineOfSightToTarget; }

    LineOfSightMoveTuning& Tuning() { return tuning; }
    Pathfinding::AgentType& GetAgentType() { return agentType; }
    void SetBodyMover(RigidbodyMover* mover);
    RigidbodyMover* BodyMover() const;
    const Pathfinding::NavigationGridMover& Mover() const { return mover; }

    static void Describe(Engine::Content::TypeBuilder<LineOfSightMoveController>& type);

protected:
    void OnAwake() override;
    void OnAttributesUpdated() override;
    void MoveStart() override;
    void MoveUpdate() override;
    void MoveStop() override;
    bool ShouldTransitionOutWhenSetUp() const override { return hasLineOfSightToTarget; }

private:
    float WeaponRange() const;
    // From (from x, 0.5, from z) to the point, within weapon range, through the fighter's mask.
    bool SeesTarget(glm::vec3 from, glm::vec3 to) const;
    bool CheckLineOfSight() const;
    // The room's shuffled tiles in turn, testing each only when reached: a
    // path to the first that sees the hero in range; false when none does.
    bool TryCalculateLineOfSightPath();
    void GeneratePathToTarget();
    void SetAgentEnabled(bool enabled);

    LineOfSightMoveTuning tuning;
    Engine::Ref<RigidbodyMover> bodyMover;
    Pathfinding::AgentType agentType;
    bool hasLineOfSightToTarget = false;
    float timer = 0.0f;
    Engine::Ref<Engine::Nav::NavAgent> agent;
    Engine::Nav::NavPath path;
    // Reused by every search for a tile, so that a search draws without allocating.
    Pathfinding::ShuffledTileOrder tileOrder;
    Pathfinding::NavigationGridMover mover;
};

}  // namespace Quor::AI::Controllers
