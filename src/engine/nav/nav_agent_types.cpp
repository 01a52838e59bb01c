/*
 * Keeps one shared list of agent types, loaded from its asset on first use or replaced by
 * SetAgentTypes, and looks types up by id. The reset hook unsets the list, so the next lookup
 * loads the asset again.
 */
#include "engine/nav/nav_agent_types.h"

#include "engine/content/content.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

#include <optional>

namespace Engine::Nav {

void AgentType::Describe(Content::TypeBuilder<AgentType>& type) {
    type.Field("name", &AgentType::name)
        .Field("id", &AgentType::id)
        .Field("radius", &AgentType::radius)
        .Field("height", &AgentType::height)
        .Field("climb", &AgentType::climb)
        .Field("slopeDegrees", &AgentType::slopeDegrees);
}

void NavAgentTypes::Describe(Content::TypeBuilder<NavAgentTypes>& type) {
    type.Field("agentTypes", &NavAgentTypes::agentTypes);
}

namespace {

std::optional<std::vector<AgentType>>& Known() {
    static std::optional<std::vector<AgentType>> known;
    static const bool hooked = [] {
        Runtime::Get().AddResetHook("Nav.AgentTypes", [] { known.reset(); });
        return true;
    }();
    (void)hooked;
    return known;
}

}  // namespace

std::span<const AgentType> AgentTypes() {
    auto& known = Known();
    // An unset optional means not loaded yet, an empty vector means loaded with nothing: storing
    // the latter keeps a missing asset from being requested and logged at every call.
    if (!known) {
        auto asset = Content::LoadAsset<NavAgentTypes>("nav/agent_types");
        if (!asset) Log::Error("No navigation agent types: \"nav/agent_types\" is missing");
        known = asset ? asset->agentTypes : std::vector<AgentType>{};
    }
    return *known;
}

void SetAgentTypes(std::vector<AgentType> types) { Known() = std::move(types); }

// Of duplicate ids the first wins. The pointer goes into the shared list, so SetAgentTypes or a
// reset invalidates it.
const AgentType* FindAgentType(int id) {
    for (const AgentType& type : AgentTypes())
        if (type.id == id) return &type;
    return nullptr;
}

}  // namespace Engine::Nav
