#pragma once
// What the spawners share when they place an enemy: the copy of its template
// under the spawner, initialised from its registry record, and the turn to
// face world -z that spawn points give their enemies.

#include "engine/content/content_fwd.h"

#include <memory>
#include <vector>

namespace Engine {
class Transform;
}
namespace Quor::AI {
class EnemyController;
}
namespace Quor::Registries {
struct Enemy;
}
namespace Quor::GameApi::DataObjects {
class ResourceModel;
}

namespace Quor::LevelPieces::Spawning {

// Copies the record's template under parent (keeping the template's local
// placement) and initialises its EnemyController; nullptr without a template
// or when the copy has no controller (the copy then stays, uninitialised).
AI::EnemyController* CopyEnemy(const Registries::Enemy& enemy, Engine::Transform& parent);
// Turns the enemy to face world -z.
void FaceBackward(AI::EnemyController& enemy);
// Hands the spawner's loot to the enemy's LootDropper, adding one when the
// template has none, so the enemy drops the loot when it dies.
void HandLoot(AI::EnemyController& enemy,
              const std::vector<std::shared_ptr<GameApi::DataObjects::ResourceModel>>& loot);
// Leases the spawn effect from the pool at parent.
void PlaySpawnFx(const Engine::TemplateRef& effect, Engine::Transform& parent);

}  // namespace Quor::LevelPieces::Spawning
