#pragma once
// Hands the run statistics (GameplayAnalytics, below the run's areas) their
// reader of the hero and the enemies, and registers the component so the
// level scene can author it (idempotent).

namespace Engine::Content {
class Registry;
}

namespace Quor {

void RegisterRunStatisticsContent(Engine::Content::Registry& registry);

}  // namespace Quor
