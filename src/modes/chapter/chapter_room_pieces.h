#pragma once
// What the chapter mode reads of a built room's combat pieces: the enemies
// its spawn points and boss spawn point still have to start, the sound sets
// those enemies need, and its combat start line.

#include "engine/event/subscription.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quor::Levels {
class Level;
}
namespace Quor::Audio {
class AudioKvpsConfig;
}

namespace Quor::ChapterRoom {

struct CombatPieces {
    // Enemies of the spawn points still to start (only those that can).
    int pendingEnemies = 0;
    // The sound sets of the spawn points' enemies, each once, in room order.
    std::vector<std::shared_ptr<Audio::AudioKvpsConfig>> soundSets;
    bool hasBoss = false;
    // The boss spawn point has a boss it can start.
    bool bossCanSpawn = false;
    std::vector<std::shared_ptr<Audio::AudioKvpsConfig>> bossSoundSets;
    bool hasStartLine = false;
    // The room's character spawn points: each character still to appear.
    int npcSpawnPoints = 0;
};

CombatPieces Read(const Levels::Level& level);
// The enemies the room's spawn points and boss spawn point have still to
// start, read now.
int PendingSpawns(const Levels::Level& level);
// Calls crossed when the room's start line is first crossed; an empty
// subscription when the room has none.
Engine::Subscription SubscribeStartLine(const Levels::Level& level, std::function<void()> crossed);

}  // namespace Quor::ChapterRoom
