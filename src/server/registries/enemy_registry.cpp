/*
 * Joins the authored enemy list with the catalogue's enemies and indexes each resulting definition
 * by id and by template address.
 */
#include "server/registries/enemy_registry.h"

#include "server/data/game_data.h"
#include "server/registries/catalogue_join.h"

namespace Quor::Registries {

EnemyRegistry::EnemyRegistry(const EnemyListAsset& asset, const GameApi::DataObjects::GameData& gameData) {
    JoinById(asset.Enemies(), gameData.Enemies, "Missing Enemy prefab for enemy entity id {0}",
             [&](const auto& record, const EnemyListAsset::Entry& entry) {
                 auto enemy = std::make_shared<const Enemy>(Enemy{record.id, entry.enemy, record});
                 enemies.Set(record.id, enemy);
                 // An entry without a template stays reachable by id only. If ids 3 and 8 use one
                 // template, the one joined last answers the template lookup.
                 if (entry.enemy) enemiesByPrefab[entry.enemy.get()] = enemy;
             });
}

std::shared_ptr<const Enemy> EnemyRegistry::GetEnemy(int id) const {
    const auto* found = enemies.Find(id);
    return found ? *found : nullptr;
}

std::shared_ptr<const Enemy> EnemyRegistry::GetEnemy(const EnemyTemplate& enemyTemplate) const {
    // Compares addresses, so an equal copy of a template finds nothing.
    auto it = enemiesByPrefab.find(&enemyTemplate);
    return it == enemiesByPrefab.end() ? nullptr : it->second;
}

}  // namespace Quor::Registries
