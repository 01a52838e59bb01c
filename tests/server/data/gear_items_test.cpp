/*
 * Checks gear items against a small parsed catalogue: which table row an item reads for its tier
 * and level, how display values are scaled and rounded, and when an instance may be updated or
 * equipped. Most cases build an item directly from a catalogue definition and an instance record,
 * so no ownership is involved. Only the last case adds records to the fixture's inventory, because
 * slot checks need something equipped.
 */
#include "server/equipment/equipment_item.h"
#include "server/gear/launcher_item.h"
#include "server/gear/player_weapon_item.h"
#include "server/gear/ultimate_item.h"
#include "server_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Quor;
using namespace Quor::GameApi::DataObjects;
using Combat::CombatantAttributes;
using Equipment::GearSlotType;

class GearItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        services = std::make_unique<QuorTest::Services>(QuorTest::ParseSmallCatalogue());
        inventory = services->MakeInventory();
    }

    // Builds a loose item that the inventory does not own. The record's arguments run rid, uid,
    // tier, level, while this helper takes tier and level first and leaves the uid at 1.
    Equipment::EquipmentItem Helmet(int tier, int level, std::int64_t uid = 1) {
        return Equipment::EquipmentItem(services->equipment->GetEquipment(100),
                                        QuorTest::Gear<EquipmentResourceModel>(100, uid, tier, level));
    }

    // Members are destroyed in reverse order, so the inventory goes before the services that made
    // it.
    std::unique_ptr<QuorTest::Services> services;
    std::unique_ptr<Inventory> inventory;
};

TEST_F(GearItemsTest, RowLookupsAtTheEdgesOfTheTables) {
    auto helmet = Helmet(0, 0);
    EXPECT_EQ(helmet.Modifiers().at(0).amount, 20.0f);  // level 0 reads the first row
    EXPECT_TRUE(helmet.TierModifiers().empty());          // tier 0 reads the first (empty) tier row
    EXPECT_TRUE(helmet.GetModifiersForTier(0).empty());
    EXPECT_TRUE(helmet.GetModifiersForTier(3).empty());  // past the resource's two tier rows
    EXPECT_EQ(helmet.GetModifiersForTier(2).size(), 1u);

    Weapons::Launchers::LauncherItem launcher(services->launchers->GetLauncher(40),
                                              QuorTest::Gear<LauncherResourceModel>(40, 2, 5, 9));
    EXPECT_EQ(launcher.Modifiers().at(0).amount, 2.0f);      // beyond the table: the last row
    EXPECT_EQ(launcher.TierModifiers().at(0).amount, 5.0f);  // likewise for tiers
    Weapons::Ultimates::UltimateItem ultimate(services->ultimates->GetUltimate(50),
                                              QuorTest::Gear<UltimateResourceModel>(50, 3, 1, 4));
    EXPECT_EQ(ultimate.Modifiers().size(), 1u);
    // At the same level 4 the item's own Modifiers() still returned a row, so the fallback to the
    // last row belongs to that lookup; asking for a level by number gives an empty list past the
    // table.
    EXPECT_TRUE(ultimate.GetModifiersForLevel(4).empty());
}

TEST_F(GearItemsTest, FlatDisplayValues) {
    // Level 2 row: Flat 12.5 and 7.5; tier 2 bonus 1.5 → 30; bonus below 1 and unknown tiers use 1.
    EXPECT_EQ(Helmet(2, 2).GetFlatAttributeDisplayValue(CombatantAttributes::Damage), 30);
    EXPECT_EQ(Helmet(7, 2).GetFlatAttributeDisplayValue(CombatantAttributes::Damage), 20);
    auto data = QuorTest::ParseSmallCatalogue();
    // The bonus is lowered before Services is built from the data. Multiplying by 0.8 would show
    // 20 × 0.8 = 16, so the expected 20 proves that a bonus under 1 is not applied.
    data->GearUpgrades.tiers[0].statBonus = 0.8f;
    QuorTest::Services lowBonus(data);
    Equipment::EquipmentItem helmet(lowBonus.equipment->GetEquipment(100), QuorTest::Gear<EquipmentResourceModel>(100, 1, 1, 2));
    EXPECT_EQ(helmet.GetFlatAttributeDisplayValue(CombatantAttributes::Damage), 20);

    // A weapon rounds each amount first: round((10 + 6) × 1.5) = 24.
    Weapons::PlayerWeaponItem rifle(services->weapons->GetWeapon(4), QuorTest::Gear<WeaponResourceModel>(4, 4, 2, 1));
    EXPECT_EQ(rifle.GetFlatAttributeDisplayValue(CombatantAttributes::Damage), 24);
    // An ultimate adds its base attribute: (8 + 2) × 1.5 = 15.
    Weapons::Ultimates::UltimateItem saw(services->ultimates->GetUltimate(50), QuorTest::Gear<UltimateResourceModel>(50, 5, 2, 1));
    EXPECT_EQ(saw.GetFlatAttributeDisplayValue(CombatantAttributes::UltimateDuration), 15);
}

TEST_F(GearItemsTest, UpdateInstanceOnlyForTheSameUid) {
    auto helmet = Helmet(1, 1, 9);
    // The rid matches but the uid is 8, not 9, so the record is ignored and tier and level stay at
    // 1.
    helmet.UpdateInstance(*QuorTest::Gear<EquipmentResourceModel>(100, 8, 3, 6));
    EXPECT_EQ(std::make_pair(helmet.Tier(), helmet.Level()), std::make_pair(1, 1));
    helmet.UpdateInstance(*QuorTest::Gear<EquipmentResourceModel>(100, 9, 3, 6));
    EXPECT_EQ(std::make_pair(helmet.Tier(), helmet.Level()), std::make_pair(3, 6));
}

TEST_F(GearItemsTest, CanEquipFollowsTheSlots) {
    inventory->AddResource(QuorTest::Gear<WeaponResourceModel>(4, 1, 1, 1));
    inventory->AddResource(QuorTest::Gear<WeaponResourceModel>(6, 2, 1, 1));
    inventory->AddResource(QuorTest::Gear<EquipmentResourceModel>(100, 3, 1, 1));
    inventory->Equip(GearSlotType::PrimaryWeapon, std::int64_t{1});
    inventory->Equip(GearSlotType::Helmet, std::int64_t{3});
    // Uids 1 and 3 already sit in the slots they were equipped to, so neither is offered for
    // equipping again.
    EXPECT_FALSE(inventory->GetGear(1)->CanEquip());
    EXPECT_TRUE(inventory->GetGear(2)->CanEquip());  // no secondary weapon equipped
    EXPECT_FALSE(inventory->GetGear(3)->CanEquip());
    EXPECT_EQ(inventory->GetGear(1)->GearSlotTypes(), std::vector<GearSlotType>{GearSlotType::PrimaryWeapon});
    EXPECT_EQ(inventory->GetGear(1)->Tag(), "Rifle");
    EXPECT_EQ(inventory->GetGear(3)->Tag(), "helmet");
}

}  // namespace
