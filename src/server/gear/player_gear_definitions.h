/*
 * Bundles an authored asset with its catalogue resource, visuals and upgrade table, one template
 * serving the three gear kinds. The asset is shared, while the other parts are held by value.
 * Items keep references to those parts, so a definition must stay alive and in place while items
 * use it; they ensure this by sharing ownership of it.
 */
#pragma once
// Run-time definitions of the hero's weapons, launchers and ultimates, made by
// their registries from the catalogue record and the authored list entry.

#include "server/data/gear_upgrades.h"
#include "server/data/resources.h"
#include "server/equipment/item_visual_references.h"
#include "server/gear/authored_gear.h"

#include <memory>

namespace Quor::Weapons {

template <class Asset, class Resource>
struct PlayerGearDefinition {
    // Arguments come by value and are moved in, so a caller can hand over temporaries without an
    // extra copy.
    PlayerGearDefinition(int id, std::shared_ptr<const Asset> definition, Resource resource,
                         Registries::ItemVisualReferences itemVisuals, GameApi::DataObjects::GearUpgrades upgradeData)
        : id(id), definition(std::move(definition)), resource(std::move(resource)),
          itemVisuals(std::move(itemVisuals)), upgradeData(std::move(upgradeData)) {}

    int id;
    std::shared_ptr<const Asset> definition;  // never null once built by a registry
    // Stored with its concrete type, so kind-specific data such as an ultimate's baseAttributes
    // stays reachable.
    Resource resource;
    Registries::ItemVisualReferences itemVisuals;
    GameApi::DataObjects::GearUpgrades upgradeData;
};

struct PlayerWeapon : PlayerGearDefinition<WeaponAsset, GameApi::DataObjects::Resources::WeaponResource> {
    using PlayerGearDefinition::PlayerGearDefinition;
    // Dereferences without a check, relying on a non-null definition.
    const WeaponAsset& weapon() const { return *definition; }
};

struct PlayerLauncher : PlayerGearDefinition<LauncherAsset, GameApi::DataObjects::Resources::LauncherResource> {
    using PlayerGearDefinition::PlayerGearDefinition;
    const LauncherAsset& launcher() const { return *definition; }
};

struct PlayerUltimate : PlayerGearDefinition<UltimateAsset, GameApi::DataObjects::Resources::UltimateResource> {
    using PlayerGearDefinition::PlayerGearDefinition;
    const UltimateAsset& ultimate() const { return *definition; }
};

}  // namespace Quor::Weapons
