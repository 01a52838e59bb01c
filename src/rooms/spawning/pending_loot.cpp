/*
 * Forwards kept loot, even an empty list, to HandLoot once the enemy exists.
 */
#include "rooms/spawning/pending_loot.h"

#include "rooms/spawning/spawn_facing.h"

namespace Quor::LevelPieces {

void PendingLootReceiver::HandPendingLoot(AI::EnemyController& enemy) const {
    if (pendingLoot) Spawning::HandLoot(enemy, *pendingLoot);
}

}  // namespace Quor::LevelPieces
