/*
 * Finds or adds an object's navigation agent and sets it up for bodies that are turned by other
 * code; AgentType carries the id that content may choose for it.
 */
#include "levels/navigation/nav_mesh_helper.h"

#include "engine/content/type_builder.h"
#include "engine/nav/nav_agent.h"
#include "engine/object/game_object.h"

namespace Quor::AI::Pathfinding {

void AgentType::Describe(Engine::Content::TypeBuilder<AgentType>& type) {
    type.Field("agentTypeId", &AgentType::agentTypeId);
}

Engine::Nav::NavAgent& NavMeshHelper::InitAgent(Engine::GameObject& object, const AgentType* agentType) {
    auto* agent = object.GetComponent<Engine::Nav::NavAgent>();
    if (!agent) agent = &object.AddComponent<Engine::Nav::NavAgent>();
    // Without an agentType the agent keeps the type id it already has.
    if (agentType) agent->SetAgentTypeId(agentType->agentTypeId);
    agent->SetUpdateRotation(false);
    agent->SetUpdateUpAxis(false);
    return *agent;
}

}  // namespace Quor::AI::Pathfinding
