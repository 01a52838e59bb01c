// The gear events' parameter maps: keys in the events' order, one level key
// per fusion input, resource ids by slot with 0 for an empty slot.

#include "server/equipment/equipment_item.h"
#include "server/gear/player_weapon_item.h"
#include "server_fixture.h"
#include "services/analytics/gear_telemetry.h"

#include <gtest/gtest.h>

namespace {

using namespace Quor;
using namespace Quor::GameApi::DataObjects;

TEST(GearTelemetryTest, UpgradeAndFusionMapsKeepTheirKeyOrder) {
    // The values are given by position in member order, which is not the order of the keys: the
    // sequence id 9 stands third here but is written first.
    Quor::Inventories::GearUpgradeEventData upgrade{21, 4, 9, 1, 150, 10, 6};
    EXPECT_EQ(Analytics::GearUpgradeParams(upgrade).dump(),
              R"({"gear_upgrade_sequence_id":9,"gear_id":21,"gear_upgrade_level":4,"currency_id":1,)"
              R"("currency_cost":150,"gear_token_id":10,"gear_token_cost":6})");

    // The levels 1, 5 and 2 become separate keys numbered from 1, in input order.
    Quor::Inventories::GearFusionEventData fusion{3, 100, 2, 3, {1, 5, 2}};
    EXPECT_EQ(Analytics::GearFusionParams(fusion).dump(),
              R"({"gear_upgrade_sequence_id":3,"gear_id":100,"gear_result_upgrade_level":2,"gear_result_rarity_id":3,)"
              R"("gear_upgrade_level_1":1,"gear_upgrade_level_2":5,"gear_upgrade_level_3":2})");
    // An empty list writes no level key at all, not a key holding zero.
    fusion.GearUpgradeLevels.clear();
    EXPECT_FALSE(Analytics::GearFusionParams(fusion).contains("gear_upgrade_level_1"));
}

TEST(GearTelemetryTest, ItemEquippedListsTheSlotsResourceIds) {
    auto gameData = QuorTest::ParseSmallCatalogue();
    ASSERT_NE(gameData, nullptr);
    QuorTest::Services services(gameData);
    auto inventory = services.MakeInventory();
    // With nothing equipped both lists keep their full length, two and seven, filled with zeros.
    // The second argument passes straight through as item_equip_id.
    EXPECT_EQ(Analytics::ItemEquippedParams(*inventory, 5).dump(),
              R"({"weapons_equipped":[0,0],"gear_equipped":[0,0,0,0,0,0,0],"item_equip_id":5})");

    // Gear takes the resource id first and the item's uid second. Equip below is given the uids
    // 11, 12 and 13, while the payload must show the resource ids 5, 100 and 50, at weapon index 1
    // and gear indexes 2 and 6.
    inventory->AddResource(QuorTest::Gear<WeaponResourceModel>(5, 11, 1, 1));
    inventory->AddResource(QuorTest::Gear<EquipmentResourceModel>(100, 12, 1, 1));
    inventory->AddResource(QuorTest::Gear<UltimateResourceModel>(50, 13, 1, 1));
    inventory->Equip(Equipment::GearSlotType::SecondaryWeapon, 11);
    inventory->Equip(Equipment::GearSlotType::Helmet, 12);
    inventory->Equip(Equipment::GearSlotType::Ultimate, 13);
    EXPECT_EQ(Analytics::ItemEquippedParams(*inventory, 6).dump(),
              R"({"weapons_equipped":[0,5],"gear_equipped":[0,0,100,0,0,0,50],"item_equip_id":6})");
    // The current inventory is a global pointer and this inventory ends with the test, so the
    // pointer is cleared first.
    Equipment::SetCurrentGearInventory(nullptr);
}

}  // namespace
