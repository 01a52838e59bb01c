#include "levels/spawning/pending_loot.h"

#include "levels/spawning/spawn_facing.h"

namespace Quor::LevelPieces {

void PendingLootReceiver::HandPendingLoot(AI::EnemyController& enemy) const {
    if (pendingLoot) Spawning::HandLoot(enemy, *pendingLoot);
}

}  // namespace Quor::LevelPieces
