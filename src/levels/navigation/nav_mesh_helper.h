#pragma once
// NavMeshHelper: gives an enemy object its navigation agent. AgentType: the
// agent type an enemy's content chooses.

#include "engine/content/content_fwd.h"

namespace Engine {
class GameObject;
}
namespace Engine::Nav {
class NavAgent;
}

namespace Quor::AI::Pathfinding {

struct AgentType {
    int agentTypeId = 0;
    static void Describe(Engine::Content::TypeBuilder<AgentType>& type);
};

class NavMeshHelper {
public:
    // The object's agent, added when it has none; its type set from
    // agentType when given; its own rotation and up-axis updates off.
    static Engine::Nav::NavAgent& InitAgent(Engine::GameObject& object, const AgentType* agentType);
};

}  // namespace Quor::AI::Pathfinding
