#pragma once
// The agent types the navigation service knows, in index order: authored in
// "nav/agent_types" (a NavAgentTypes asset) and read on first use, or set
// from code. Cleared by Runtime::Reset.

#include "engine/content/data_asset.h"
#include "engine/nav/nav_types.h"

#include <span>
#include <string_view>
#include <vector>

namespace Engine::Nav {

class NavAgentTypes : public DataAsset {
public:
    std::vector<AgentType> agentTypes;
    static void Describe(Content::TypeBuilder<NavAgentTypes>& type);
};

// The known agent types; empty (logged once) when the asset is missing.
std::span<const AgentType> AgentTypes();
// Replaces the known agent types (tests, tools).
void SetAgentTypes(std::vector<AgentType> types);
// The type with this id, or nullptr.
const AgentType* FindAgentType(int id);

}  // namespace Engine::Nav
