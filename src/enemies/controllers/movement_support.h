#pragma once
// The steps the walking movers and the turning attacks share: a capped turn
// of the facing per physics step, the turn's side, and a path from the
// enemy's navigation agent handed to its path follower.

#include <glm/vec3.hpp>

namespace Engine::Nav {
class NavAgent;
struct NavPath;
}  // namespace Engine::Nav
namespace Quor::AI::Pathfinding {
class NavigationGridMover;
}

namespace Quor::AI::Controllers {

// The forward turned towards direction by at most one physics step at
// degreesPerSecond, its length kept; unchanged for a zero direction.
glm::vec3 TurnedTowards(glm::vec3 forward, glm::vec3 direction, float degreesPerSecond);
// The signed angle in degrees from `from` to `to` about the up axis:
// positive turning right, negative turning left, 0 for no turn.
float SignedAngleAboutUp(glm::vec3 from, glm::vec3 to);
// Calculates a path from the agent to the goal into `path` and hands its
// corners to the follower, which has a path unless the status is invalid
// (a partial one counts). Returns whether it has one.
bool SetPathFromAgent(const Engine::Nav::NavAgent& agent, glm::vec3 goal, Engine::Nav::NavPath& path,
                      Pathfinding::NavigationGridMover& mover);

}  // namespace Quor::AI::Controllers
