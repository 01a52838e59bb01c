/*
 * Owns the ultimate definitions, built once in the constructor and handed out as shared pointers
 * to const objects.
 */
#pragma once
// Catalogue ultimate id → the hero's run-time ultimate definition.

#include "server/equipment/ordered_map.h"
#include "server/gear/player_gear_definitions.h"

#include <memory>
#include <vector>

namespace Quor::GameApi::DataObjects {
class GameData;
}

namespace Quor::Registries {

// Declared only, as the constructor takes it by reference; a caller that builds a list must
// include gear_list_assets.h.
class UltimateListAsset;

class UltimateRegistry {
public:
    UltimateRegistry(const UltimateListAsset& asset, const GameApi::DataObjects::GameData& gameData);

    // Null when the id has no definition.
    std::shared_ptr<const Weapons::PlayerUltimate> GetUltimate(int id) const;
    std::vector<std::shared_ptr<const Weapons::PlayerUltimate>> AllUltimates() const { return ultimates.Values(); }

private:
    OrderedMap<int, std::shared_ptr<const Weapons::PlayerUltimate>> ultimates;
};

}  // namespace Quor::Registries
