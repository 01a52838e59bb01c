#pragma once
// The content registration of the enemies' behaviour: their controllers and
// their state machines.

namespace Engine::Content {
class Registry;
}

namespace Quor::AI {

void RegisterEnemyBehaviourContent(Engine::Content::Registry& registry);

}  // namespace Quor::AI
