#pragma once
// ILootReceiver: a spawner that is handed the loot its enemy will drop (the
// chapter's loot distribution calls it when the room leaves construction).

#include <memory>
#include <vector>

namespace Quor::GameApi::DataObjects {
class ResourceModel;
}

namespace Quor::LevelPieces {

class ILootReceiver {
public:
    using Loot = std::vector<std::shared_ptr<GameApi::DataObjects::ResourceModel>>;

    virtual ~ILootReceiver() = default;
    // Keeps the loot for the enemy it spawns; a second call replaces the first.
    virtual void ReceiveLoot(Loot loot) = 0;
};

}  // namespace Quor::LevelPieces
