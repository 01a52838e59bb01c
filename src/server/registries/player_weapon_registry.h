/*
 * Owns the weapon definitions under two indexes, by id and by type, both filled in the
 * constructor. The lookups return null when nothing matches.
 */
#pragma once
// Catalogue weapon id → the hero's run-time weapon definition.

#include "server/equipment/ordered_map.h"
#include "server/gear/player_gear_definitions.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Quor::GameApi::DataObjects {
class GameData;
}

namespace Quor::Registries {

class PlayerWeaponListAsset;

class PlayerWeaponRegistry {
public:
    PlayerWeaponRegistry(const PlayerWeaponListAsset& asset, const GameApi::DataObjects::GameData& gameData);

    std::shared_ptr<const Weapons::PlayerWeapon> GetWeapon(int id) const;
    // The first definition, in id order, whose authored definition is that object.
    std::shared_ptr<const Weapons::PlayerWeapon> GetWeapon(const Weapons::WeaponAsset* weapon) const;
    // Where several weapons have one type, this gives the first one joined.
    std::shared_ptr<const Weapons::PlayerWeapon> GetWeapon(Weapons::PlayerWeaponType type) const;
    // The defaults are fixed catalogue ids, 4 and 5, so both the catalogue and the weapon list
    // must have them, or these return null.
    std::shared_ptr<const Weapons::PlayerWeapon> DefaultPrimaryWeapon() const { return GetWeapon(4); }
    std::shared_ptr<const Weapons::PlayerWeapon> DefaultSecondaryWeapon() const { return GetWeapon(5); }
    std::vector<std::shared_ptr<const Weapons::PlayerWeapon>> AllWeapons() const { return weapons.Values(); }

private:
    OrderedMap<int, std::shared_ptr<const Weapons::PlayerWeapon>> weapons;
    // May hold fewer weapons than the id map, since a repeated type is not added.
    std::unordered_map<Weapons::PlayerWeaponType, std::shared_ptr<const Weapons::PlayerWeapon>> weaponsByType;
};

}  // namespace Quor::Registries
