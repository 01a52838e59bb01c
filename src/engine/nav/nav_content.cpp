/*
 * Ties the navigation components and the agent type asset to the strings under which content names
 * them, and exposes the area modifier's one field; changing a string here breaks content that uses
 * it.
 */
#include "engine/nav/nav_content.h"

#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_agent_types.h"
#include "engine/nav/nav_area_modifier.h"

namespace Engine {

void Nav::NavAreaModifier::Describe(Content::TypeBuilder<NavAreaModifier>& type) {
    type.Field("area", &NavAreaModifier::area);
}

void RegisterNavContent(Content::Registry& registry) {
    registry.RegisterComponent<Nav::NavAreaModifier>("NavAreaModifier");
    registry.RegisterComponent<Nav::NavAgent>("NavAgent");
    registry.RegisterAsset<Nav::NavAgentTypes>("NavAgentTypes");
}

}  // namespace Engine
