/*
 * Builds the small world the server tests run in: a catalogue written as JSON text, authored lists
 * made in code that match it by id, and the registries that join the two. ParseSmallCatalogue
 * turns the text into GameData, Services joins it with the lists, and ForInventory and
 * MakeInventory hand the registries on to an Inventory. The ids in the JSON and in the Services
 * constructor must be changed together, because a record without its partner is not joined.
 * Services owns the registries, and the inventories only borrow them.
 */
#include "server_fixture.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace QuorTest {

using namespace Quor;
using namespace Quor::Registries;

std::string SmallCatalogueJson(bool withInventorySlots, int regenMinutes) {
    // The fragment carries its own trailing comma, so leaving it out still gives valid JSON. Slot
    // ids 2 to 7 differ from their types (id 2 has type 7), so a test that mixes up the two will
    // notice.
    std::string slots = withInventorySlots
        ? R"("inventory":{"slots":[{"id":1,"type":1},{"id":2,"type":7},{"id":3,"type":6},{"id":4,"type":5},
              {"id":5,"type":3},{"id":6,"type":2},{"id":7,"type":4},{"id":8,"type":8}]},)"
        : "";
    // This is a format string, so literal braces are doubled, and {0} and {1} take the minutes and
    // the slot fragment. The fragment goes in as an argument, so its braces stay single. Some
    // levels split a stat over two modifiers, such as 10.4 + 5.6 = 16 for the rifle, so that
    // summing is exercised.
    return fmt::format(R"({{
 "resources":[{{"id":1,"tag":"gold","category":1}},{{"id":2,"tag":"xp","category":1}},{{"id":3,"tag":"gems","category":1}},
   {{"id":10,"tag":"tokens","category":1}},{{"id":12,"tag":"undisplayed","category":1}},{{"id":20,"tag":"energy","category":5}},
   {{"id":4,"tag":"rifle","category":2}},{{"id":5,"tag":"shotgun","category":2}},{{"id":6,"tag":"rockets","category":2}},
   {{"id":100,"tag":"helmet","category":3}},{{"id":40,"tag":"flamer","category":4}},{{"id":50,"tag":"saw","category":6}}],
 "entities":[],
 "currencies":[{{"id":1,"tag":"gold"}},{{"id":2,"tag":"xp"}},{{"id":3,"tag":"gems"}},{{"id":10,"tag":"tokens"}},{{"id":12,"tag":"undisplayed"}}],
 "energies":[{{"id":20,"tag":"energy","regen_cap":20,"regen_minutes":{0}}}],
 "weapons":[
   {{"id":4,"tag":"rifle","slot":1,"token":10,"levels":[{{"modifiers":[{{"stat_type":1,"mod_type":1,"amount":10.4}},{{"stat_type":1,"mod_type":1,"amount":5.6}}]}}]}},
   {{"id":5,"tag":"shotgun","slot":7,"token":10}},
   {{"id":6,"tag":"rockets","slot":1,"token":10}}],
 "equipment":[{{"id":100,"tag":"helmet","slot":3,"token":10,
   "levels":[{{"modifiers":[{{"stat_type":1,"mod_type":1,"amount":20.0}}]}},{{"modifiers":[{{"stat_type":1,"mod_type":1,"amount":12.5}},{{"stat_type":1,"mod_type":1,"amount":7.5}}]}}],
   "tiers":[{{"modifiers":[]}},{{"modifiers":[{{"stat_type":16,"mod_type":1,"amount":4.0}}]}}]}}],
 "launchers":[{{"id":40,"tag":"flamer","slot":4,"token":10,
   "levels":[{{"modifiers":[{{"stat_type":29,"mod_type":1,"amount":1.0}}]}},{{"modifiers":[{{"stat_type":29,"mod_type":1,"amount":2.0}}]}}],
   "tiers":[{{"modifiers":[{{"stat_type":29,"mod_type":2,"amount":5.0}}]}}]}}],
 "ultimates":[{{"id":50,"tag":"saw","slot":8,"token":10,"base_attributes":[{{"attribute":45,"amount":8.0}}],
   "levels":[{{"modifiers":[{{"stat_type":45,"mod_type":1,"amount":2.0}}]}}]}}],
 "chapter_mode":{{"chapters":[{{"id":1,"tag":"earth"}}],"energy_cost_id":20,"energy_cost_amount":5,"revive_cost_gems":{{"rid":3,"amount":30}}}},
 "gear_upgrades":{{"upgrade_currency":1,"dismantle_refund":50,
   "tiers":[{{"num_pieces":5,"max_level":3,"base_currency":100,"base_tokens":5,"stat_bonus":1.0}},
            {{"num_pieces":5,"max_level":5,"base_currency":200,"base_tokens":10,"stat_bonus":1.5}},
            {{"num_pieces":5,"max_level":8,"base_currency":400,"base_tokens":20,"stat_bonus":2.0}}],
   "level_costs":[{{"tokens":0,"currency":0,"token_refund":0,"currency_refund":0}},
                  {{"tokens":2,"currency":50,"token_refund":8,"currency_refund":250}},
                  {{"tokens":4,"currency":100,"token_refund":12,"currency_refund":400}}]}},
 {1}
 "tutorial":{{"states":[{{"id":1,"dependencies":[],"tag":"first_play"}}]}}
}})",
                       regenMinutes, slots);
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so the caller finds out when parsing it.
std::string ReadTextFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
}

// The catalogue lies beside the content directory, not in it, so it is read as a plain file and
// not through the content root.
std::string AuthoredCataloguePath() { return std::string(QUOR_CONTENT_DIR) + "/../devserver/data/catalogue.json"; }

// Passes on whatever the parser returns; the tests assert that it is not null before using it.
std::shared_ptr<GameApi::DataObjects::GameData> ParseSmallCatalogue(bool withInventorySlots, int regenMinutes) {
    return GameApi::DataObjects::GameData::ConstructFromJson(SmallCatalogueJson(withInventorySlots, regenMinutes));
}

namespace {
// "helmet" gives "icons/helmet" and "icons/helmet_mini", so a test can predict both paths from the
// name.
ItemVisualReferences Visuals(const std::string& name) {
    ItemVisualReferences visuals;
    visuals.icon = "icons/" + name;
    visuals.miniIcon = "icons/" + name + "_mini";
    return visuals;
}

// Serves currencies and energies alike, since both lists take this record type. Id 10 is named
// "currency_10".
std::shared_ptr<const CurrencyDisplayData> Display(int id) {
    auto record = std::make_shared<CurrencyDisplayData>();
    record->id = id;
    record->currencyName = "currency_" + std::to_string(id);
    return record;
}

// Allocates a new definition on each call, so two entries made here never share one. Id 4 gets the
// icon "icons/gear_4".
template <class Asset>
GearListEntry<Asset> GearEntry(int id, Asset asset) {
    return {id, std::make_shared<const Asset>(std::move(asset)), Visuals("gear_" + std::to_string(id))};
}
}  // namespace

// The catalogue must not be null: it is dereferenced for each registry below. Tests that edit it
// do so before or after this with care for the join, which happens here once.
Services::Services(std::shared_ptr<GameApi::DataObjects::GameData> data) : gameData(std::move(data)) {
    using Weapons::PlayerWeaponType;
    PlayerWeaponListAsset weaponList({
        GearEntry(4, Weapons::WeaponAsset{"weapons/rifle", PlayerWeaponType::AssaultRifle, "rifle_name", "rifle_desc", "Rifle"}),
        GearEntry(5, Weapons::WeaponAsset{"weapons/shotgun", PlayerWeaponType::Shotgun, "shotgun_name", "", "Shotgun"}),
        GearEntry(6, Weapons::WeaponAsset{"weapons/rockets", PlayerWeaponType::RocketLauncher, "rockets_name", "", "Rockets"}),
    });
    EquipmentListAsset equipmentList({{100, "helmet_name", "helmet_desc", Visuals("helmet")}});
    LauncherListAsset launcherList({GearEntry(40, Weapons::LauncherAsset{"launchers/flamer", {}, "flamer_name", "", "Flamer"})});
    UltimateListAsset ultimateList({GearEntry(50, Weapons::UltimateAsset{"ultimates/saw", 1, "saw_name", "", "Saw"})});
    // Currency 12 is in the catalogue but left out here, so it has no display data. The currency
    // registry warns about that during construction, before a sink created later can hear it.
    CurrencyListAsset currencyList({Display(1), Display(2), Display(3), Display(10)});
    EnergyListAsset energyList({Display(20)});
    // A default chapter asset is enough for chapter 1 to join.
    ChapterListAsset chapterList({{1, std::make_shared<const ChapterAsset>()}});

    weapons = std::make_unique<PlayerWeaponRegistry>(weaponList, *gameData);
    equipment = std::make_unique<EquipmentRegistry>(equipmentList, *gameData);
    launchers = std::make_unique<LauncherRegistry>(launcherList, *gameData);
    ultimates = std::make_unique<UltimateRegistry>(ultimateList, *gameData);
    currencies = std::make_unique<CurrencyRegistry>(currencyList, *gameData);
    energies = std::make_unique<EnergyRegistry>(energyList, *gameData);
    chapters = std::make_unique<ChapterRegistry>(chapterList, *gameData);
}

// Hands out plain pointers into this object, so it must outlive the inventories built from the
// result.
InventoryServices Services::ForInventory() {
    InventoryServices services;
    services.weapons = weapons.get();
    services.equipment = equipment.get();
    services.launchers = launchers.get();
    services.ultimates = ultimates.get();
    services.currencies = currencies.get();
    services.energies = energies.get();
    services.chapters = chapters.get();
    services.attributes = &attributes;
    // Records the equip message instead of sending it, so tests can read slot and uid from
    // sentEquips in call order. The lambda holds this, so the object must also stay where it is.
    services.sendEquip = [this](Equipment::GearSlotType slot, std::int64_t uid) { sentEquips.emplace_back(slot, uid); };
    return services;
}

// The caller owns the inventory, but the gear items and the attributes keep a plain pointer to it.
// It has to live as long as they are used, and another call makes the newer one current.
std::unique_ptr<Inventory> Services::MakeInventory() {
    auto inventory = std::make_unique<Inventory>(*gameData, ForInventory());
    Equipment::SetCurrentGearInventory(inventory.get());
    attributes.SetInventory(inventory.get());
    return inventory;
}

}  // namespace QuorTest
