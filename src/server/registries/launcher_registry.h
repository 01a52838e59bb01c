/*
 * Owns the launcher definitions, built once in the constructor and handed out as shared pointers
 * to const objects.
 */
#pragma once
// Catalogue launcher id → the hero's run-time launcher definition.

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
class LauncherListAsset;

class LauncherRegistry {
public:
    LauncherRegistry(const LauncherListAsset& asset, const GameApi::DataObjects::GameData& gameData);

    // Null when the id has no definition.
    std::shared_ptr<const Weapons::PlayerLauncher> GetLauncher(int id) const;
    std::vector<std::shared_ptr<const Weapons::PlayerLauncher>> AllLaunchers() const { return launchers.Values(); }

private:
    OrderedMap<int, std::shared_ptr<const Weapons::PlayerLauncher>> launchers;
};

}  // namespace Quor::Registries
