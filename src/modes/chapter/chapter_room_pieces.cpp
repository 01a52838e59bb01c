/*
 * Turns a built level into the facts the chapter mode needs for a fight, and works out which enemy
 * sound sets to change between rooms. Read takes a snapshot, while PendingSpawns counts afresh on
 * each call, so the latter suits a check during combat. The sound sets that Read collects can
 * serve as input to SwapEnemyAudio, which only compares lists and loads nothing itself. No state
 * is kept between calls.
 */
#include "modes/chapter/chapter_room_pieces.h"

#include "modes/chapter/enemy_audio_swap.h"

#include "levels/level.h"
#include "presentation/audio_data/audio_kvps_config.h"
#include "rooms/npcs/npc_spawn_point.h"
#include "rooms/spawning/boss_spawn_point.h"
#include "rooms/spawning/combat_start_line.h"
#include "rooms/spawning/spawn_point.h"

#include <algorithm>
#include <utility>

namespace Quor::ChapterRoom {

namespace {
// Sets are compared by pointer, so two objects with equal content both stay. Nulls are dropped and
// the first sighting fixes the order.
void AddOnce(std::vector<std::shared_ptr<Audio::AudioKvpsConfig>>& sets,
             const std::vector<std::shared_ptr<Audio::AudioKvpsConfig>>& added) {
    for (const auto& set : added)
        if (set && std::find(sets.begin(), sets.end(), set) == sets.end()) sets.push_back(set);
}
}  // namespace

CombatPieces Read(const Levels::Level& level) {
    CombatPieces pieces;
    for (LevelPieces::SpawnPoint* point : level.GetPieces<LevelPieces::SpawnPoint>()) {
        pieces.pendingEnemies += point->NumPendingEnemies();
        AddOnce(pieces.soundSets, point->GetEnemySoundSets());
    }
    if (LevelPieces::BossSpawnPoint* boss = level.GetPiece<LevelPieces::BossSpawnPoint>()) {
        pieces.hasBoss = true;
        // A boss point with nothing left to start still sets hasBoss, so the two flags can differ.
        pieces.bossCanSpawn = boss->NumPendingEnemies() > 0;
        AddOnce(pieces.bossSoundSets, boss->GetEnemySoundSets());
    }
    pieces.hasStartLine = level.GetPiece<LevelPieces::CombatStartLine>() != nullptr;
    pieces.npcSpawnPoints = static_cast<int>(level.GetPieces<LevelPieces::NpcSpawnPoint>().size());
    return pieces;
}

// Boss enemies are added in here, whereas Read keeps them out of pendingEnemies: points with 3 and
// 2 pending and a boss point with 1 give 6.
int PendingSpawns(const Levels::Level& level) {
    int pending = 0;
    for (LevelPieces::SpawnPoint* point : level.GetPieces<LevelPieces::SpawnPoint>()) pending += point->NumPendingEnemies();
    for (LevelPieces::BossSpawnPoint* boss : level.GetPieces<LevelPieces::BossSpawnPoint>()) pending += boss->NumPendingEnemies();
    return pending;
}

Engine::Subscription SubscribeStartLine(const Levels::Level& level, std::function<void()> crossed) {
    LevelPieces::CombatStartLine* line = level.GetPiece<LevelPieces::CombatStartLine>();
    if (!line) return {};
    return line->Crossed.Subscribe(std::move(crossed));
}

EnemyAudioSwap SwapEnemyAudio(const std::vector<const Audio::AudioKvpsConfig*>& loaded,
                              const std::vector<const Audio::AudioKvpsConfig*>& needed) {
    auto has = [](const std::vector<const Audio::AudioKvpsConfig*>& sets, const Audio::AudioKvpsConfig* set) {
        return std::find(sets.begin(), sets.end(), set) != sets.end();
    };
    EnemyAudioSwap swap;
    // With A and B loaded and B, C, C needed, A is unloaded, C is loaded once and B is left alone.
    for (const Audio::AudioKvpsConfig* set : loaded)
        if (set && !has(needed, set) && !has(swap.unload, set)) swap.unload.push_back(set);
    for (const Audio::AudioKvpsConfig* set : needed)
        if (set && !has(loaded, set) && !has(swap.load, set)) swap.load.push_back(set);
    return swap;
}

}  // namespace Quor::ChapterRoom
