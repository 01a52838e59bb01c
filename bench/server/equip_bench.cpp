// Equipping in the gear screen: swapping two helmets in a full eight-slot
// inventory, then the frame-end recompute of the hero attribute table. The
// "stubbed" case leaves the settings save out; "save" writes the real
// settings file, as every equip does.

#include "../authored_catalogue.h"
#include "core/local_config/local_config.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/registry.h"
#include "engine/log/log.h"
#include "engine/storage/data_folder.h"
#include "launch/core_content.h"
#include "launch/game_registries.h"
#include "server/attributes/brakk_attributes.h"
#include "server/data/game_data.h"
#include "server/data/resource_models.h"
#include "server/equipment/i_gear_inventory.h"
#include "server/inventory/inventory.h"
#include "server/registries/entity_list_assets.h"
#include "server/equipment/equipment_list_asset.h"
#include "server/registries/display_list_assets.h"
#include "server/registries/gear_list_assets.h"
#include "server/registries/launcher_registry.h"
#include "server/registries/ultimate_registry.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using namespace Quor;
namespace Data = GameApi::DataObjects;
using Equipment::GearSlotType;

// Assembles a working inventory from real content and times a gear change together with the
// attribute update it causes. The content root and registrations come first, then the catalogue
// and list assets, from which the registries fill the services the inventory is built with.
// Inventory and attributes refer to each other: the attributes go in through the services, and the
// inventory is set on them afterwards. The timed loop then only equips, recalculates and reads one
// attribute.
std::string AuthoredCatalogue() { return QuorBench::AuthoredCatalogueText(); }

// Makes a tier 1, level 1 item. rid says which kind of item it is, while uid names this one piece,
// and equipping goes by uid, so uids must differ even between items of the same rid.
template <class Model>
std::shared_ptr<Model> Gear(int rid, std::int64_t uid) {
    auto model = std::make_shared<Model>(rid);
    model->uid = uid;
    model->tier = 1;
    model->level = 1;
    return model;
}

void BM_EquipAndRecalculate(benchmark::State& state, bool realSave) {
    Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    RegisterCoreContent(Engine::Content::Registry::Get());
    const Engine::Log::Level logLevel = Engine::Log::MinLevel();
    Engine::Log::SetMinLevel(Engine::Log::Level::Warning);
    const auto folder = std::filesystem::temp_directory_path() / "quor_equip_bench";
    // Points storage at a folder of its own under the system's temporary directory, so the saving
    // case writes there and the folder can be deleted whole at the end.
    Engine::Storage::SetDataFolder(folder);

    const auto gameData = Data::GameData::ConstructFromJson(AuthoredCatalogue());
    GameListAssets lists;
    lists.weaponListAsset = Engine::Content::LoadAsset<Registries::PlayerWeaponListAsset>("lists/weapons");
    lists.equipmentListAsset = Engine::Content::LoadAsset<Registries::EquipmentListAsset>("lists/equipment");
    lists.enemyListAsset = Engine::Content::LoadAsset<Registries::EnemyListAsset>("lists/enemies");
    lists.currencyListAsset = Engine::Content::LoadAsset<Registries::CurrencyListAsset>("lists/currencies");
    lists.chapterListAsset = Engine::Content::LoadAsset<Registries::ChapterListAsset>("lists/chapters");
    lists.launcherListAsset = Engine::Content::LoadAsset<Registries::LauncherListAsset>("lists/launchers");
    lists.energyListAsset = Engine::Content::LoadAsset<Registries::EnergyListAsset>("lists/energies");
    lists.ultimateListAsset = Engine::Content::LoadAsset<Registries::UltimateListAsset>("lists/ultimates");
    // Checked before the catalogue is dereferenced below; a failed load is reported as an error of
    // this benchmark instead of a crash.
    if (!gameData || !lists.equipmentListAsset) {
        state.SkipWithError("the authored catalogue or lists did not load");
        return;
    }
    GameRegistries registries(lists, *gameData);
    BrakkAttributes attributes;
    LocalConfig localConfig;
    InventoryServices services;
    registries.FillInventoryServices(services);
    services.attributes = &attributes;
    // The callback captures localConfig by reference, so localConfig is declared before the
    // inventory and outlives it.
    if (realSave) services.saveLocalSettings = [&localConfig] { localConfig.Save(); };
    Inventory inventory(*gameData, std::move(services));
    // A global pointer to a local object: it is cleared after the loop, before the inventory goes
    // out of scope.
    Equipment::SetCurrentGearInventory(&inventory);
    attributes.SetInventory(&inventory);

    // Every slot filled, and a second helmet to swap with.
    inventory.AddResource(Gear<Data::WeaponResourceModel>(4, 1));
    inventory.AddResource(Gear<Data::WeaponResourceModel>(5, 2));
    inventory.AddResource(Gear<Data::EquipmentResourceModel>(100, 3));
    inventory.AddResource(Gear<Data::EquipmentResourceModel>(101, 4));
    inventory.AddResource(Gear<Data::EquipmentResourceModel>(102, 5));
    inventory.AddResource(Gear<Data::EquipmentResourceModel>(103, 6));
    inventory.AddResource(Gear<Data::LauncherResourceModel>(40, 7));
    inventory.AddResource(Gear<Data::UltimateResourceModel>(50, 8));
    // Same rid as uid 4, so the swap exchanges two pieces of one kind with equal tier and level,
    // and both directions do like work.
    inventory.AddResource(Gear<Data::EquipmentResourceModel>(101, 9));
    // The numbers are uids, not rids: Torso takes uid 3, which is the item with rid 100. Uid 9
    // stays unequipped.
    inventory.Equip({{GearSlotType::PrimaryWeapon, 1}, {GearSlotType::SecondaryWeapon, 2}, {GearSlotType::Torso, 3},
                     {GearSlotType::Helmet, 4}, {GearSlotType::Gloves, 5}, {GearSlotType::Boots, 6},
                     {GearSlotType::Launcher, 7}, {GearSlotType::Ultimate, 8}});
    // Settles the changes made by the setup, so the first timed iteration does not pay for filling
    // all eight slots.
    attributes.RecalculateIfDirty();

    // Uid 4 is worn at the start, so the first iteration equips 9, the next 4, then 9 again. Each
    // pass therefore makes a real change; equipping the same uid twice would not measure a swap.
    std::int64_t helmet = 9;
    for (auto _ : state) {
        inventory.Equip(GearSlotType::Helmet, helmet);
        // Called by hand, since no frames run here to reach the recompute at their end.
        attributes.RecalculateIfDirty();
        helmet = helmet == 9 ? 4 : 9;
        benchmark::DoNotOptimize(attributes.GetCombatAttribute(Combat::CombatantAttributes::MaxHealth));
    }
    Equipment::SetCurrentGearInventory(nullptr);
    // The log level is global to the process, so the earlier one is put back for whichever
    // benchmark runs next.
    Engine::Log::SetMinLevel(logLevel);
    std::filesystem::remove_all(folder);
}

// Both cases run the same code and differ only in the save callback, so the gap between their
// times is the cost of writing the settings.
BENCHMARK_CAPTURE(BM_EquipAndRecalculate, stubbed, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EquipAndRecalculate, save, true)->Unit(benchmark::kMicrosecond);

}  // namespace
