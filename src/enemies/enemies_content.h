#pragma once
// The enemies' content registration: their component types, and the reader
// through which the gameplay flow (below the enemies) reads the enemies it is
// told about.

namespace Engine::Content {
class Registry;
}

namespace Quor::AI {

void RegisterEnemiesContent(Engine::Content::Registry& registry);

}  // namespace Quor::AI
