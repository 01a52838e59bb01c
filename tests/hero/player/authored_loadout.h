#pragma once
// The hero's loadout on the authored catalogue joined with the authored
// weapon, launcher and ultimate lists; a test adds the gear it needs and
// equips it, as the inventory would from the player's record.

#include "hero/player/player_loadout.h"
#include "server/data/game_data.h"
#include "server/registries/gear_list_assets.h"
#include "server/registries/launcher_registry.h"
#include "server/registries/player_weapon_registry.h"
#include "server/registries/ultimate_registry.h"
#include "server_fixture.h"
#include "engine/content/content.h"

#include <cstdint>
#include <memory>

namespace QuorTest {

class AuthoredLoadout final : public Quor::IPlayerLoadout {
public:
    AuthoredLoadout() {
        using namespace Quor::Registries;
        gameData = Quor::GameApi::DataObjects::GameData::ConstructFromJson(ReadTextFile(AuthoredCataloguePath()));
        services = std::make_unique<Services>(gameData);
        auto weapons = Engine::Content::LoadAsset<PlayerWeaponListAsset>("lists/weapons");
        services->weapons = std::make_unique<PlayerWeaponRegistry>(*weapons, *gameData);
        auto launchers = Engine::Content::LoadAsset<LauncherListAsset>("lists/launchers");
        services->launchers = std::make_unique<LauncherRegistry>(*launchers, *gameData);
        auto ultimates = Engine::Content::LoadAsset<UltimateListAsset>("lists/ultimates");
        services->ultimates = std::make_unique<UltimateRegistry>(*ultimates, *gameData);
        inventory = services->MakeInventory();
    }

    // Adds the catalogue item rid at tier and level 1 under uid.
    template <class Model>
    void Add(int rid, std::int64_t uid) {
        inventory->AddResource(Gear<Model>(rid, uid, 1, 1));
    }
    template <class Model>
    void AddAndEquip(int rid, std::int64_t uid, Quor::Equipment::GearSlotType slot) {
        Add<Model>(rid, uid);
        inventory->Equip(slot, uid);
    }

    Quor::Inventory& Items() { return *inventory; }
    Quor::Inventory* CurrentInventory() override { return inventory.get(); }
    Quor::BrakkAttributes* HeroAttributes() override { return &services->attributes; }
    Quor::LocalConfig* Settings() override { return nullptr; }

private:
    std::shared_ptr<Quor::GameApi::DataObjects::GameData> gameData;
    std::unique_ptr<Services> services;
    std::unique_ptr<Quor::Inventory> inventory;
};

}  // namespace QuorTest
