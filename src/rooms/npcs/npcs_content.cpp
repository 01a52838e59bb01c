#include "levels/npcs/npcs_content.h"

#include "core/gameplay/npc_config.h"
#include "engine/content/registry.h"
#include "levels/npcs/angel.h"
#include "levels/npcs/devil.h"
#include "levels/npcs/gizmet.h"
#include "levels/npcs/npc_spawn_point.h"

namespace Quor {

void RegisterNpcsContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<LevelPieces::NpcSpawnPoint>("NpcSpawnPoint");
    registry.RegisterComponent<LevelPieces::Angel>("Angel");
    registry.RegisterComponent<LevelPieces::Devil>("Devil");
    registry.RegisterComponent<LevelPieces::Gizmet>("Gizmet");
    registry.RegisterAsset<NpcConfig>("NpcConfig");
}

}  // namespace Quor
