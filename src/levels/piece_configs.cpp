/*
 * Ties the names used in authored content to C++ members, one Describe for each record type, and
 * to the values of NpcType. A record that holds another, such as QuorLevelConfig, names only the
 * member; the nested record's keys come from its own Describe. The quoted names are the content
 * format, so renaming a member needs no content change while renaming a string does.
 */
#include "levels/piece_configs.h"

#include "engine/content/type_builder.h"
#include "engine/content/value_decoders.h"
#include "levels/level_config.h"
#include "levels/splittable_enemy_data.h"

namespace Quor::LevelPieces {

void DescribeEnum(Engine::Content::EnumNames<NpcType>& names);
void DescribeEnum(Engine::Content::EnumNames<NpcType>& names) {
    // An enumerator added to NpcType needs a row here too; without one NpcTypeName falls back to
    // its number.
    names.Add("None", NpcType::None)
        .Add("Angel", NpcType::Angel)
        .Add("Devil", NpcType::Devil)
        .Add("Gizmet", NpcType::Gizmet)
        .Add("DevilOrGizmet", NpcType::DevilOrGizmet);
}

void SpawnPointData::Describe(Engine::Content::TypeBuilder<SpawnPointData>& type) {
    type.Field("enemyToSpawn", &SpawnPointData::enemyToSpawn).Field("trigger", &SpawnPointData::trigger);
}

void BossSpawnPointData::Describe(Engine::Content::TypeBuilder<BossSpawnPointData>& type) {
    type.Field("bossPrefab", &BossSpawnPointData::bossPrefab)
        .Field("cameraFocalPosition", &BossSpawnPointData::cameraFocalPosition);
}

std::string NpcTypeName(NpcType type) {
    // The names content authors use, from the one table above.
    for (const Engine::Content::EnumEntry& entry : Engine::Content::EnumEntriesOf<NpcType>())
        if (entry.value == static_cast<long long>(type)) return entry.name;
    // Reached when no row matches: a value of 9 comes back as "9".
    return std::to_string(static_cast<int>(type));
}

void NpcSpawnPointData::Describe(Engine::Content::TypeBuilder<NpcSpawnPointData>& type) {
    type.Field("npcTypeSpawn", &NpcSpawnPointData::npcTypeSpawn);
}

void WorldTextData::Describe(Engine::Content::TypeBuilder<WorldTextData>& type) {
    type.Field("locKey", &WorldTextData::locKey);
}

void SplitEnemyData::Describe(Engine::Content::TypeBuilder<SplitEnemyData>& type) {
    // The record's header only forward-declares SplittableEnemyData; the include at the top
    // supplies the full type.
    type.Field("enemyData", &SplitEnemyData::enemyData);
}

}  // namespace Quor::LevelPieces

namespace Quor::AI {

// splitEnemies holds records of this same type, so this one description covers every level of the
// tree.
void SplittableEnemyData::Describe(Engine::Content::TypeBuilder<SplittableEnemyData>& type) {
    type.Field("enemyPrefab", &SplittableEnemyData::enemyPrefab).Field("splitEnemies", &SplittableEnemyData::splitEnemies);
}

}  // namespace Quor::AI

namespace Quor::Levels {

void WaveConfig::Describe(Engine::Content::TypeBuilder<WaveConfig>& type) {
    type.Field("wavesEnabled", &WaveConfig::wavesEnabled)
        .Field("numWaves", &WaveConfig::numWaves)
        .Field("maxWaveTime", &WaveConfig::maxWaveTime);
}

void RadiationConfig::Describe(Engine::Content::TypeBuilder<RadiationConfig>& type) {
    type.Field("radiationEnabled", &RadiationConfig::radiationEnabled)
        .Field("startDelay", &RadiationConfig::startDelay)
        .Field("radiationDamage", &RadiationConfig::radiationDamage)
        .Field("radiationSpeed", &RadiationConfig::radiationSpeed)
        .Field("damageCooldown", &RadiationConfig::damageCooldown);
}

void QuorLevelConfig::Describe(Engine::Content::TypeBuilder<QuorLevelConfig>& type) {
    type.Field("waveConfig", &QuorLevelConfig::waveConfig).Field("radConfig", &QuorLevelConfig::radConfig);
}

}  // namespace Quor::Levels
