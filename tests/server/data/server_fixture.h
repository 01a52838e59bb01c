#pragma once
// A small catalogue and the authored lists that join with it, built in code so
// each test states the numbers it relies on.

#include "server/attributes/brakk_attributes.h"
#include "server/data/game_data.h"
#include "server/inventory/inventory.h"
#include "server/registries/chapter_registry.h"
#include "server/registries/currency_registry.h"
#include "server/registries/energy_registry.h"
#include "server/registries/equipment_registry.h"
#include "server/registries/gear_list_assets.h"
#include "server/registries/launcher_registry.h"
#include "server/registries/player_weapon_registry.h"
#include "server/registries/ultimate_registry.h"

#include <memory>
#include <string>
#include <vector>

namespace QuorTest {

// Currencies 1 gold, 2 xp, 3 gems, 10 tokens, 12 (no display data); energy
// 20 (cap 20, 12 min); weapons 4 (primary), 5 (secondary), 6 (primary);
// helmet 100; launcher 40; ultimate 50; three tiers (bonus 1, 1.5, 2).
std::string SmallCatalogueJson(bool withInventorySlots = true, int regenMinutes = 12);

std::string ReadTextFile(const std::string& path);
std::string AuthoredCataloguePath();

struct Services {
    explicit Services(std::shared_ptr<Quor::GameApi::DataObjects::GameData> gameData);

    std::shared_ptr<Quor::GameApi::DataObjects::GameData> gameData;
    std::unique_ptr<Quor::Registries::PlayerWeaponRegistry> weapons;
    std::unique_ptr<Quor::Registries::EquipmentRegistry> equipment;
    std::unique_ptr<Quor::Registries::LauncherRegistry> launchers;
    std::unique_ptr<Quor::Registries::UltimateRegistry> ultimates;
    std::unique_ptr<Quor::Registries::CurrencyRegistry> currencies;
    std::unique_ptr<Quor::Registries::EnergyRegistry> energies;
    std::unique_ptr<Quor::Registries::ChapterRegistry> chapters;
    Quor::BrakkAttributes attributes;
    std::vector<std::pair<Quor::Equipment::GearSlotType, std::int64_t>> sentEquips;

    Quor::InventoryServices ForInventory();
    // A new inventory made current for the gear items.
    std::unique_ptr<Quor::Inventory> MakeInventory();
};

std::shared_ptr<Quor::GameApi::DataObjects::GameData> ParseSmallCatalogue(bool withInventorySlots = true,
                                                                          int regenMinutes = 12);

template <class Model>
std::shared_ptr<Model> Gear(int rid, std::int64_t uid, int tier, int level) {
    auto model = std::make_shared<Model>(rid);
    model->uid = uid;
    model->tier = tier;
    model->level = level;
    return model;
}

}  // namespace QuorTest
