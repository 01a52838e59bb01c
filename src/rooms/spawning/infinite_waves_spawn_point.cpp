/*
 * Spawns a requested enemy at this point, either within the call or after its effect's delay. The
 * definition is looked up first, so an unknown template costs no probe copy and plays no effect.
 * An effect with a delay of 0 does not hold the enemy back.
 */
#include "rooms/spawning/infinite_waves_spawn_point.h"

#include "rooms/spawning/enemy_registry_source.h"
#include "rooms/spawning/enemy_template_traits.h"
#include "rooms/spawning/spawn_facing.h"
#include "server/registries/entity_list_assets.h"

namespace Quor::LevelPieces {

void InfiniteWavesSpawnPoint::SpawnEnemy(const Engine::TemplateRef& enemyTemplate) {
    std::shared_ptr<const Registries::Enemy> enemy = IEnemyRegistrySource::FindEnemy(enemyTemplate);
    if (!enemy) return;
    const EnemyTemplateTraits traits = EnemyTemplateTraits::Read(enemyTemplate);
    if (traits.spawnFx) {
        Spawning::PlaySpawnFx(traits.spawnFx, GetTransform());
        if (traits.spawnDelayForFx > 0.0f) {
            // The routine takes its own share of the definition, which keeps it alive through the
            // wait after this call has returned.
            StartRoutine(DelaySpawnEnemy(traits.spawnDelayForFx, std::move(enemy)));
            return;
        }
    }
    InstantiateEnemy(*enemy);
}

Engine::Routine InfiniteWavesSpawnPoint::DelaySpawnEnemy(float seconds, std::shared_ptr<const Registries::Enemy> enemy) {
    co_await Engine::Seconds{seconds};
    if (enemy) InstantiateEnemy(*enemy);
}

AI::EnemyController* InfiniteWavesSpawnPoint::InstantiateEnemy(const Registries::Enemy& enemy) {
    return Spawning::CopyEnemy(enemy, GetTransform());
}

}  // namespace Quor::LevelPieces
