/*
 * Connects the spawner classes and trigger kinds to the type names that content uses for them.
 */
#include "rooms/spawning/spawning_content.h"

#include "engine/content/registry.h"
#include "rooms/spawning/boss_spawn_point.h"
#include "rooms/spawning/combat_start_line.h"
#include "rooms/spawning/gameplay_state_spawner.h"
#include "rooms/spawning/infinite_waves_spawn_point.h"
#include "rooms/spawning/spawn_point.h"
#include "rooms/spawning/spawn_triggers.h"

namespace Quor {

void RegisterSpawningContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<LevelPieces::SpawnPoint>("SpawnPoint");
    registry.RegisterComponent<LevelPieces::BossSpawnPoint>("BossSpawnPoint");
    registry.RegisterComponent<LevelPieces::CombatStartLine>("CombatStartLine");
    registry.RegisterComponent<LevelPieces::GameplayStateSpawner>("GameplayStateSpawner");
    registry.RegisterComponent<LevelPieces::InfiniteWavesSpawnPoint>("InfiniteWavesSpawnPoint");
    // Triggers are records rather than components because they are authored inside a spawn point's
    // data, as in "type": "TimeTrigger". Changing a name here stops existing data that uses the
    // old one from finding its type.
    registry.RegisterRecord<LevelPieces::TimeTrigger>("TimeTrigger");
    registry.RegisterRecord<LevelPieces::VolumeTrigger>("VolumeTrigger");
    registry.RegisterRecord<LevelPieces::WaveTrigger>("WaveTrigger");
}

}  // namespace Quor
