/*
 * Checks how attribute modifiers combine into totals and how equipped gear feeds them. Changes are
 * gathered as flat, percent and multiplier parts; RecalculateIfDirty then works out the totals and
 * raises the change event. A total read before that is stale, which is why the fixture's Damage
 * recalculates first. The equipment tests add an item to the inventory and then equip it by its
 * uid.
 */
#include "engine/log/capture_sink.h"
#include "server/attributes/brakk_attributes.h"
#include "server/equipment/equipment_item.h"
#include "server_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Quor;
using Combat::CombatantAttributeModType;
using Combat::CombatantAttributes;
using Equipment::GearSlotType;
using GameApi::DataObjects::EquipmentResourceModel;
using GameApi::DataObjects::WeaponResourceModel;

TEST(BrakkAttributesTotals, MultiplierTimesFlatTimesPercent) {
    struct Case {
        float flat, percent, multiplier, total;
    };
    // The total is flat * (1 + percent / 100) * multiplier. The second row gives 10 * 1.5 * 2 =
    // 30; with -1 the multiplier counts as 1, leaving 15.
    const Case cases[] = {
        {10, 50, 0, 15},   // no multiplier reads 1
        {10, 50, 2, 30},
        {10, 50, -1, 15},  // not above 0 reads 1
        {0, 50, 2, 0},     // no flat part
    };
    for (const auto& testCase : cases) {
        BrakkAttributes attributes;
        int changed = 0;
        const auto subscription = attributes.BrakkAttributesChanged.Subscribe([&] { ++changed; });
        auto damage = CombatantAttributes::Damage;
        if (testCase.flat != 0) attributes.IncreaseCombatAttribute(damage, CombatantAttributeModType::Flat, testCase.flat);
        attributes.IncreaseCombatAttribute(damage, CombatantAttributeModType::Percent, testCase.percent);
        if (testCase.multiplier != 0) {
            attributes.IncreaseCombatAttribute(damage, CombatantAttributeModType::Multiplier, testCase.multiplier);
        }
        EXPECT_FLOAT_EQ(attributes.GetCombatAttribute(damage), 0.0f);  // not before the frame ends
        attributes.RecalculateIfDirty();
        // The first call leaves nothing dirty, so the second must not raise the event again:
        // changed stays at 1 although up to three modifiers went in.
        attributes.RecalculateIfDirty();
        EXPECT_FLOAT_EQ(attributes.GetCombatAttribute(damage), testCase.total) << testCase.multiplier;
        EXPECT_EQ(changed, 1);
    }
}

TEST(BrakkAttributesTotals, DecreasingAMissingEntryWarnsAndGoesNegative) {
    BrakkAttributes attributes;
    Engine::Log::CaptureSink sink;
    attributes.DecreaseCombatAttribute(CombatantAttributes::MaxHealth, CombatantAttributeModType::Flat, 5);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "Currently no entry for this attribute"));
    // The missing entry counts from 0, so taking 5 away leaves -5. An untouched multiplier reads
    // as its neutral value 1.
    EXPECT_FLOAT_EQ(attributes.GetCombatAttributeModifier(CombatantAttributes::MaxHealth, CombatantAttributeModType::Flat), -5);
    EXPECT_FLOAT_EQ(attributes.GetCombatAttributeModifier(CombatantAttributes::MaxHealth, CombatantAttributeModType::Multiplier), 1);
}

class BrakkEquipmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        services = std::make_unique<QuorTest::Services>(QuorTest::ParseSmallCatalogue());
        inventory = services->MakeInventory();
    }

    float Damage() {
        services->attributes.RecalculateIfDirty();
        return services->attributes.GetCombatAttribute(CombatantAttributes::Damage);
    }

    std::unique_ptr<QuorTest::Services> services;
    // Declared after services and therefore destroyed before it.
    std::unique_ptr<Inventory> inventory;
};

TEST_F(BrakkEquipmentTest, HelmetAtTierFactorOnePointFiveWithAnEquipmentBoost) {
    // Helmet level 1: flat +20 Damage; tier 2 has the stat bonus 1.5 and a flat MaxHealth 4.
    inventory->AddResource(QuorTest::Gear<EquipmentResourceModel>(100, 7, 2, 1));
    services->attributes.SetEquipmentModifier(0.1f);
    inventory->Equip(GearSlotType::Helmet, std::int64_t{7});
    EXPECT_FLOAT_EQ(Damage(), 33.0f);  // 30 + 3
    // The tier's own MaxHealth gets the boost but not the tier factor: 4 * 1.1 = 4.4.
    EXPECT_FLOAT_EQ(services->attributes.GetCombatAttribute(CombatantAttributes::MaxHealth), 4.4f);

    services->attributes.RemoveEquipmentStats(*inventory->GetGear(7));
    // Adding and subtracting floats can leave a tiny remainder, hence a tolerance.
    EXPECT_NEAR(Damage(), 0.0f, 1e-5f);
}

TEST_F(BrakkEquipmentTest, RaisingTheBoostAddsWhatEquippingAfterwardsWould) {
    inventory->AddResource(QuorTest::Gear<EquipmentResourceModel>(100, 7, 2, 1));
    inventory->Equip(GearSlotType::Helmet, std::int64_t{7});
    float oldBoost = -1;
    float newBoost = -1;
    const auto subscription = services->attributes.BrakkEquipmentModifierChanged.Subscribe([&](float o, float n) {
        oldBoost = o;
        newBoost = n;
    });
    // The helmet is already on, so its 30 Damage has to grow by 3 afterwards, reaching the same 33
    // as in the test above.
    services->attributes.SetEquipmentModifier(0.1f);
    EXPECT_FLOAT_EQ(Damage(), 33.0f);
    EXPECT_FLOAT_EQ(oldBoost, 0.0f);
    EXPECT_FLOAT_EQ(newBoost, 0.1f);
}

TEST_F(BrakkEquipmentTest, WeaponsAndLaunchersLeaveTheTableUnchanged) {
    inventory->AddResource(QuorTest::Gear<WeaponResourceModel>(4, 8, 1, 1));
    inventory->Equip(GearSlotType::PrimaryWeapon, std::int64_t{8});
    // Equipping the weapon must not even mark the table dirty.
    EXPECT_FALSE(services->attributes.AttributesDirty());
    EXPECT_TRUE(services->attributes.GetAttributesDictionaryCopy().empty());
}

}  // namespace
