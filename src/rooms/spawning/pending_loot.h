#pragma once
// PendingLootReceiver: the loot receiver of the spawners that place one
// enemy each (the spawn point and the boss spawn point). It keeps the loot it
// is handed until that enemy stands, then gives it to the enemy's dropper.

#include "rooms/spawning/i_loot_receiver.h"

#include <optional>
#include <utility>

namespace Quor::AI {
class EnemyController;
}

namespace Quor::LevelPieces {

class PendingLootReceiver : public ILootReceiver {
public:
    void ReceiveLoot(Loot loot) final { pendingLoot = std::move(loot); }
    // None until loot was handed over (an empty list still counts as handed).
    const std::optional<Loot>& PendingLoot() const { return pendingLoot; }

protected:
    // Gives the kept loot to the enemy just placed; nothing when none was handed.
    void HandPendingLoot(AI::EnemyController& enemy) const;

private:
    std::optional<Loot> pendingLoot;
};

}  // namespace Quor::LevelPieces
