/*
 * Joins the sources that define an armour piece into one object with read-only access. Numbers
 * come from the catalogue record and upgrade tables, while names and visuals come from the list
 * entry. It holds nothing about a player's copy, such as level or tier.
 */
#pragma once
// The run-time definition of an armour piece: its catalogue record, the
// catalogue's gear tables and its authored list entry.

#include "server/data/gear_upgrades.h"
#include "server/data/resources.h"
#include "server/equipment/equipment_list_asset.h"

namespace Quor::GameApi::DataObjects {
// A forward declaration is enough because the constructor only takes a reference.
class GameData;
}

namespace Quor::Equipment {

class EquipmentBase {
public:
    EquipmentBase(GameApi::DataObjects::Resources::EquipmentResource resource,
                  Registries::EquipmentListAsset::Entry listEntry, const GameApi::DataObjects::GameData& gameData);

    // Returns a string-table key, not text ready for display; the same goes for Description. Like
    // the other reference getters, it is valid only while this object lives.
    const std::string& Name() const { return listEntry.name; }
    const std::string& Description() const { return listEntry.description; }
    const Registries::SpriteRef& Sprite() const { return listEntry.visuals.icon; }
    const Registries::SpriteRef& TypeSprite() const { return listEntry.visuals.miniIcon; }
    const Registries::TemplateRef& SimpleIconPrefab() const { return listEntry.visuals.simpleIconPrefab; }
    // Taken from the catalogue record, not from the list entry's own id.
    int Rid() const { return resource.id; }
    const Registries::TemplateRef& DropPrefab() const { return listEntry.visuals.lootPrefab; }
    const Registries::SfxRef& DropSfx() const { return listEntry.visuals.lootDropSfx; }
    const GameApi::DataObjects::Resources::EquipmentResource& Resource() const { return resource; }
    const GameApi::DataObjects::GearUpgrades& UpgradeData() const { return upgradeData; }
    const Registries::EquipmentListAsset::Entry& ListEntry() const { return listEntry; }

private:
    GameApi::DataObjects::Resources::EquipmentResource resource;
    GameApi::DataObjects::GearUpgrades upgradeData;
    Registries::EquipmentListAsset::Entry listEntry;
};

}  // namespace Quor::Equipment
