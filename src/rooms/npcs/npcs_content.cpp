/*
 * Binds the names used in content to the types they stand for. The spawn point and the three
 * characters are registered as components, while NpcConfig goes through RegisterAsset as data of
 * its own.
 */
#include "rooms/npcs/npcs_content.h"

#include "engine/content/registry.h"
#include "gameplay/npc_config.h"
#include "rooms/npcs/angel.h"
#include "rooms/npcs/devil.h"
#include "rooms/npcs/gizmet.h"
#include "rooms/npcs/npc_spawn_point.h"

namespace Quor {

void RegisterNpcsContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<LevelPieces::NpcSpawnPoint>("NpcSpawnPoint");
    registry.RegisterComponent<LevelPieces::Angel>("Angel");
    registry.RegisterComponent<LevelPieces::Devil>("Devil");
    registry.RegisterComponent<LevelPieces::Gizmet>("Gizmet");
    registry.RegisterAsset<NpcConfig>("NpcConfig");
}

}  // namespace Quor
