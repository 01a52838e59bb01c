/*
 * Builds the hero's weapon definitions from the authored list and the catalogue, and finds them by
 * id, by weapon type or by authored definition. The constructor fills an id map and a type map
 * with the same shared objects. Id and type lookups use those maps, while a lookup by authored
 * definition scans the id map.
 */
#include "server/registries/player_weapon_registry.h"

#include "server/data/game_data.h"
#include "server/registries/catalogue_join.h"
#include "server/registries/gear_list_assets.h"

namespace Quor::Registries {

using Weapons::PlayerWeapon;

PlayerWeaponRegistry::PlayerWeaponRegistry(const PlayerWeaponListAsset& asset,
                                           const GameApi::DataObjects::GameData& gameData) {
    JoinById(asset.Weapons(), gameData.Weapons, "Missing Weapon asset for weapon resource id {0}",
             [&](const auto& record, const PlayerWeaponListAsset::Entry& entry) {
                 if (!entry.definition) {
                     Engine::Log::Error("Weapon list entry {0} names no weapon definition", entry.id);
                     return;
                 }
                 // Returning here keeps the first weapon in both maps; Set would replace it by id
                 // while the type map still held the old one.
                 if (weapons.Contains(record.id)) {
                     Engine::Log::Error("Duplicate weapon resource id {0} in the catalogue; the first is kept", record.id);
                     return;
                 }
                 auto weapon = std::make_shared<const PlayerWeapon>(record.id, entry.definition, record, entry.visuals,
                                                                    gameData.GearUpgrades);
                 weapons.Set(record.id, weapon);
                 auto type = entry.definition->playerWeaponType;
                 // emplace leaves an existing type alone. If ids 4 and 9 share a type and 4 is
                 // joined first, the type lookup gives 4, and 9 is still found by its id.
                 if (!weaponsByType.emplace(type, weapon).second) {
                     Engine::Log::Error("Weapon resource id {0} repeats weapon type {1}; the first is kept", record.id,
                                        static_cast<int>(type));
                 }
             });
}

std::shared_ptr<const PlayerWeapon> PlayerWeaponRegistry::GetWeapon(int id) const {
    const auto* found = weapons.Find(id);
    return found ? *found : nullptr;
}

std::shared_ptr<const PlayerWeapon> PlayerWeaponRegistry::GetWeapon(const Weapons::WeaponAsset* weapon) const {
    if (!weapon) return nullptr;
    for (const auto& [id, definition] : weapons.Entries()) {
        // Compares object identity, not contents. List entries naming one template share a
        // definition, so several weapons can match and the first is returned.
        if (definition->definition.get() == weapon) return definition;
    }
    return nullptr;
}

std::shared_ptr<const PlayerWeapon> PlayerWeaponRegistry::GetWeapon(Weapons::PlayerWeaponType type) const {
    auto it = weaponsByType.find(type);
    return it == weaponsByType.end() ? nullptr : it->second;
}

}  // namespace Quor::Registries
