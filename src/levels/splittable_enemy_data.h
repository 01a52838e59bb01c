#pragma once
// SplittableEnemyData: one node of a splitting enemy's tree: the enemy it
// spawns and the nodes spawned where that enemy dies. Kept beside the level
// records because a level piece's configuration names its root.

#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"

#include <memory>
#include <vector>

namespace Quor::AI {

class SplittableEnemyData : public Engine::DataAsset {
public:
    Engine::TemplateRef enemyPrefab;
    std::vector<std::shared_ptr<SplittableEnemyData>> splitEnemies;

    const Engine::TemplateRef& Enemy() const { return enemyPrefab; }
    const std::vector<std::shared_ptr<SplittableEnemyData>>& SplitEnemies() const { return splitEnemies; }
    bool HasSplit() const { return !splitEnemies.empty(); }

    static void Describe(Engine::Content::TypeBuilder<SplittableEnemyData>& type);
};

}  // namespace Quor::AI
