#include "hero/player/hero_player_content.h"

#include "engine/content/registry.h"
#include "hero/player/player_controller.h"

namespace Quor {

void RegisterHeroPlayerContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<PlayerController>("PlayerController");
}

}  // namespace Quor
