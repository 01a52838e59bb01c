#include "hero/player/hero_player_content.h"

#include "engine/content/registry.h"
#include "hero/player/laser_sight.h"
#include "hero/player/overheat_indicator.h"
#include "hero/player/player_controller.h"
#include "hero/player/player_skin_list.h"

namespace Quor {

void RegisterHeroPlayerContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<PlayerController>("PlayerController");
    registry.RegisterComponent<OverheatIndicator>("OverheatIndicator");
    registry.RegisterComponent<LaserSight>("LaserSight");
    registry.RegisterAsset<PlayerSkinList>("PlayerSkinList");
}

}  // namespace Quor
