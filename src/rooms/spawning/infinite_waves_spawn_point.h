#pragma once
// InfiniteWavesSpawnPoint: a spawn position that the infinite-waves mode fills
// with enemies of its choice. No sound, no loot and the template's own facing.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/routine/routine.h"

#include <memory>

namespace Quor::AI {
class EnemyController;
}
namespace Quor::Registries {
struct Enemy;
}

namespace Quor::LevelPieces {

class InfiniteWavesSpawnPoint : public Engine::Component {
public:
    // Spawns one enemy of the template here, after its spawn effect's delay
    // when it has one; a template the registry lacks spawns nothing, silently.
    void SpawnEnemy(const Engine::TemplateRef& enemyTemplate);
    Engine::Routine DelaySpawnEnemy(float seconds, std::shared_ptr<const Registries::Enemy> enemy);
    // Copies the template under the point and initialises it.
    AI::EnemyController* InstantiateEnemy(const Registries::Enemy& enemy);
};

}  // namespace Quor::LevelPieces
