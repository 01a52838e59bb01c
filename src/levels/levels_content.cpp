/*
 * Enters the levels area's types in the content registry, each under the string name given beside
 * it. Render and physics registration runs first, then the types of this area go in as assets,
 * records or components. The function keeps no state of its own; its effect is what it adds to the
 * registry passed in.
 */
#include "levels/levels_content.h"

#include "engine/content/registry.h"
#include "engine/physics/physics_content.h"
#include "engine/render/render_content.h"
#include "levels/ignore_for_mesh_combiner.h"
#include "levels/level_asset.h"
#include "levels/level_builder.h"
#include "levels/level_config.h"
#include "levels/level_entry_point.h"
#include "levels/level_piece.h"
#include "levels/level_sequence.h"
#include "levels/piece_configs.h"
#include "levels/splittable_enemy_data.h"

namespace Quor {

void RegisterLevelsContent(Engine::Content::Registry& registry) {
    Engine::RegisterRenderContent(registry);
    Engine::RegisterPhysicsContent(registry);
    // The strings are spelled out apart from the C++ names, so renaming a class leaves its
    // registered name as it was, while changing a string changes the name itself.
    registry.RegisterAsset<Levels::LevelAsset>("LevelAsset");
    registry.RegisterAsset<AI::SplittableEnemyData>("SplittableEnemyData");
    registry.RegisterAsset<Levels::LevelBucket>("LevelBucket");
    registry.RegisterAsset<Levels::InsertedLevelsAsset>("InsertedLevelsAsset");
    registry.RegisterRecord<Levels::LevelSequence>("LevelSequence");
    registry.RegisterComponent<Levels::LevelPiece>("LevelPiece");
    registry.RegisterComponent<Levels::LevelEntryPoint>("LevelEntryPoint");
    registry.RegisterComponent<Levels::IgnoreForMeshCombiner>("IgnoreForMeshCombiner");
    registry.RegisterComponent<Levels::LevelBuilder>("LevelBuilder");
    registry.RegisterRecord<Levels::QuorLevelConfig>("QuorLevelConfig");
    registry.RegisterRecord<LevelPieces::SpawnPointData>("SpawnPointData");
    registry.RegisterRecord<LevelPieces::BossSpawnPointData>("BossSpawnPointData");
    registry.RegisterRecord<LevelPieces::NpcSpawnPointData>("NpcSpawnPointData");
    // Registered under a dotted name, unlike its neighbours: "WorldText.WorldTextData", not the
    // bare type name.
    registry.RegisterRecord<LevelPieces::WorldTextData>("WorldText.WorldTextData");
    registry.RegisterRecord<LevelPieces::SplitEnemyData>("SplitEnemyData");
}

}  // namespace Quor
