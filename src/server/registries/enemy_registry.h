#pragma once
// Catalogue enemy entity id → the run-time enemy definition; also by template.

#include "server/equipment/ordered_map.h"
#include "server/registries/entity_list_assets.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Quor::GameApi::DataObjects {
class GameData;
}

namespace Quor::Registries {

class EnemyRegistry {
public:
    EnemyRegistry(const EnemyListAsset& asset, const GameApi::DataObjects::GameData& gameData);

    // Nothing for an id without a definition.
    std::shared_ptr<const Enemy> GetEnemy(int id) const;
    // The definition whose template a spawner copies (compared by identity);
    // nothing for another template.
    std::shared_ptr<const Enemy> GetEnemy(const EnemyTemplate& enemyTemplate) const;
    std::vector<std::shared_ptr<const Enemy>> AllEnemies() const { return enemies.Values(); }

private:
    OrderedMap<int, std::shared_ptr<const Enemy>> enemies;
    std::unordered_map<const EnemyTemplate*, std::shared_ptr<const Enemy>> enemiesByPrefab;
};

}  // namespace Quor::Registries
