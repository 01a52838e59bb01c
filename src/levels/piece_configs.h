#pragma once
// The configuration records of the pieces that carry one, each read by its
// piece (spawn points, boss and character spawns, world texts, splitting
// enemies). Authored polymorphically inside a level's piece list:
//   "config": { "type": "BossSpawnPointData", "bossPrefab": { "template": "enemies/boss_slug" } }

#include "engine/content/content_fwd.h"
#include "engine/content/record.h"
#include "levels/piece_config.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace Quor::AI {
class SplittableEnemyData;
}

namespace Quor::LevelPieces {

enum class NpcType : int { None = 0, Angel = 1, Devil = 2, Gizmet = 3, DevilOrGizmet = 4 };
// The type's authored name ("Angel"); a value outside the list gives its number.
std::string NpcTypeName(NpcType type);

// The base of the conditions that delay a spawn point's enemy; the trigger
// kinds register themselves with the spawn points that run them.
class SpawnTrigger : public Engine::Record {};

struct SpawnPointData : Levels::PieceConfig {
    Engine::TemplateRef enemyToSpawn;
    std::shared_ptr<SpawnTrigger> trigger;
    static void Describe(Engine::Content::TypeBuilder<SpawnPointData>& type);
};

struct BossSpawnPointData : Levels::PieceConfig {
    Engine::TemplateRef bossPrefab;
    glm::vec2 cameraFocalPosition{0.0f, 0.0f};
    static void Describe(Engine::Content::TypeBuilder<BossSpawnPointData>& type);
};

struct NpcSpawnPointData : Levels::PieceConfig {
    NpcType npcTypeSpawn = NpcType::None;
    static void Describe(Engine::Content::TypeBuilder<NpcSpawnPointData>& type);
};

// Authored as "WorldText.WorldTextData": the string-table key a world text shows.
struct WorldTextData : Levels::PieceConfig {
    std::string locKey;
    static void Describe(Engine::Content::TypeBuilder<WorldTextData>& type);
};

struct SplitEnemyData : Levels::PieceConfig {
    std::shared_ptr<AI::SplittableEnemyData> enemyData;
    static void Describe(Engine::Content::TypeBuilder<SplitEnemyData>& type);
};

}  // namespace Quor::LevelPieces
