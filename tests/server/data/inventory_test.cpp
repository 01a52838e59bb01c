/*
 * Exercises the inventory without a server: records go in through AddResource or a whole player
 * record, and the tests read back counts, slots, fusion lists and events. Some events are held
 * until FlushPendingEvents, which stands for the end of a frame, while others are raised inside
 * the operation. Cases that need other catalogue figures edit a freshly parsed catalogue and build
 * their own services from it, since the edit has to come before the services are made.
 */
#include "engine/log/capture_sink.h"
#include "server/data/user_data.h"
#include "server/equipment/equipment_item.h"
#include "server/gear/player_weapon_item.h"
#include "server_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Quor;
using namespace Quor::GameApi::DataObjects;
using Engine::Log::Level;
using Equipment::GearSlotType;

class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        gameData = QuorTest::ParseSmallCatalogue();
        ASSERT_NE(gameData, nullptr);
        services = std::make_unique<QuorTest::Services>(gameData);
        inventory = services->MakeInventory();
    }

    // The rid comes first and the uid second. Both are plain integers, so swapped arguments would
    // still compile.
    void AddWeapon(int rid, std::int64_t uid, int tier = 1, int level = 1) {
        inventory->AddResource(QuorTest::Gear<WeaponResourceModel>(rid, uid, tier, level));
    }

    std::shared_ptr<GameData> gameData;
    std::unique_ptr<QuorTest::Services> services;
    // Declared last and so destroyed first, ahead of the services and the catalogue it was built
    // from.
    std::unique_ptr<Inventory> inventory;
};

TEST_F(InventoryTest, ChangesInOneFrameRaiseEachBatchedEventOnceAtItsEnd) {
    int resourcesUpdated = 0;
    int inventoryChanged = 0;
    int fusibleUpdated = 0;
    const auto resources = inventory->ResourcesUpdated.Subscribe([&] { ++resourcesUpdated; });
    const auto changed = inventory->OnInventoryChanged.Subscribe([&] { ++inventoryChanged; });
    const auto fusible = inventory->FusibleUpdated.Subscribe([&] { ++fusibleUpdated; });

    inventory->AddResource(std::make_shared<CurrencyResourceModel>(1, std::int64_t{100}));
    inventory->AddResource(std::make_shared<CurrencyResourceModel>(3, std::int64_t{5}));
    AddWeapon(4, 11);
    AddWeapon(4, 12);
    EXPECT_EQ(resourcesUpdated, 0);
    EXPECT_EQ(inventoryChanged, 0);
    // One for each weapon; the two currencies raise none.
    EXPECT_EQ(fusibleUpdated, 2);  // raised at once, inside the operation

    inventory->FlushPendingEvents();
    EXPECT_EQ(resourcesUpdated, 1);
    EXPECT_EQ(inventoryChanged, 1);
    EXPECT_EQ(inventory->GetResourceCount(1), 100);
    EXPECT_EQ(inventory->GetResourceCount(3), 5);
    // Nothing has changed since the last flush, so the counter must stay at 1.
    inventory->FlushPendingEvents();
    EXPECT_EQ(resourcesUpdated, 1);
}

TEST_F(InventoryTest, AListenerChangeWaitsForTheNextEndOfFrame) {
    int raises = 0;
    const auto subscription = inventory->ResourcesUpdated.Subscribe([&] {
        // Only the first raise makes a change; without that condition each flush would leave
        // another event pending.
        if (++raises == 1) inventory->AddResource(std::make_shared<CurrencyResourceModel>(1, std::int64_t{1}));
    });
    inventory->AddResource(std::make_shared<CurrencyResourceModel>(1, std::int64_t{1}));
    inventory->FlushPendingEvents();
    // The listener's own change is held back. Raising it within the same flush would make this 2
    // and could loop without end.
    EXPECT_EQ(raises, 1);
    inventory->FlushPendingEvents();
    EXPECT_EQ(raises, 2);
    inventory->FlushPendingEvents();
    // The second raise changed nothing, so the third flush has nothing to report.
    EXPECT_EQ(raises, 2);
}

TEST_F(InventoryTest, RecordsWithoutDefinitionOrDisplayDataAreDropped) {
    Engine::Log::CaptureSink sink;
    inventory->AddResource(std::make_shared<CurrencyResourceModel>(12, std::int64_t{40}));
    EXPECT_TRUE(sink.Contains(Level::Error, "Currency entry not found for rid 12"));
    // The dropped record leaves no trace: the count is 0, not 40.
    EXPECT_EQ(inventory->GetResourceCount(12), 0);
    inventory->AddResource(nullptr);  // an entry of an id the catalogue did not define
    EXPECT_TRUE(sink.Contains(Level::Warning, "Skipped a resource entry"));
    inventory->AddResource(QuorTest::Gear<WeaponResourceModel>(99, 5, 1, 1));
    EXPECT_TRUE(sink.Contains(Level::Error, "Weapon entry not found for rid 99"));
    EXPECT_TRUE(inventory->GetAllGear().empty());
    // An unknown id reads as 0 with a warning, so a caller cannot tell it from an empty balance by
    // the number alone.
    EXPECT_EQ(inventory->GetResourceCount(777), 0);
    EXPECT_TRUE(sink.Contains(Level::Warning, "No resource found for id 777"));
}

TEST_F(InventoryTest, ASecondGrantOfACurrencyAddsToTheFirst) {
    inventory->AddResource(std::make_shared<CurrencyResourceModel>(1, std::int64_t{100}));
    inventory->AddResource(std::make_shared<CurrencyResourceModel>(3, std::int64_t{7}));
    // The id is already held, so the amount is added to the existing record, and the other
    // currency keeps its 7.
    inventory->AddResource(std::make_shared<CurrencyResourceModel>(1, std::int64_t{50}));
    EXPECT_EQ(inventory->GetResourceCount(1), 150);
    EXPECT_EQ(inventory->GetResourceCount(3), 7);
}

TEST_F(InventoryTest, CurrencyConsumptionHasNoFloorButUnheldCurrenciesAreRefused) {
    inventory->AddResource(std::make_shared<CurrencyResourceModel>(1, std::int64_t{30}));
    inventory->ConsumeResource(CurrencyResourceModel(1, std::int64_t{50}));
    // 30 - 50 is stored as it is. Energy differs: consuming more than is there stops at 0.
    EXPECT_EQ(inventory->GetResourceCount(1), -20);
    Engine::Log::CaptureSink sink;
    inventory->ConsumeResource(CurrencyResourceModel(55, std::int64_t{1}));
    EXPECT_TRUE(sink.Contains(Level::Error, "Unsupported resource: 55"));
}

TEST_F(InventoryTest, GoldAndGemTagsAndTheGearOrder) {
    EXPECT_EQ(inventory->GoldRid(), 1);
    EXPECT_EQ(inventory->GemRid(), 3);
    // Equipment is added before the weapon, so the order checked below comes from the kind of gear
    // and not from insertion.
    inventory->AddResource(QuorTest::Gear<EquipmentResourceModel>(100, 21, 1, 1));
    AddWeapon(5, 22);
    auto all = inventory->GetAllGear();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Id(), 22);  // weapons first, then equipment
    EXPECT_EQ(all[1]->Id(), 21);
    // Starts at a wrong value on purpose: the None afterwards shows that the output argument is
    // written even when the answer is false.
    GearSlotType slot = GearSlotType::Helmet;
    EXPECT_FALSE(inventory->IsGearEquipped(21, slot));
    EXPECT_EQ(slot, GearSlotType::None);
}

TEST_F(InventoryTest, DismantleRefunds) {
    struct Case {
        int tier, level, percent, currency, tokens;
    };
    // base 100 / 5 at tier 1; level 2's refund row holds 250 currency and 8 tokens.
    const Case cases[] = {
        {1, 2, 50, 225, 9},  // 100 + 250 × 50 / 100
        {1, 1, 0, 100, 5},   // percent 0: exactly the tier's bases
        {1, 0, 50, 100, 5},  // level 0 has no refund row
        {9, 2, 50, 125, 4},  // a tier past the table has no base
    };
    for (const auto& testCase : cases) {
        // The percentage is edited in each pass, so each one parses its own catalogue and builds
        // its services afterwards.
        auto data = QuorTest::ParseSmallCatalogue();
        data->GearUpgrades.dismantleRefundPercent = testCase.percent;
        QuorTest::Services local(data);
        auto localInventory = local.MakeInventory();
        // The helmet is never added to the inventory; the refund depends only on the item passed
        // in.
        auto helmet = std::make_shared<Equipment::EquipmentItem>(
            local.equipment->GetEquipment(100), QuorTest::Gear<EquipmentResourceModel>(100, 1, testCase.tier, testCase.level));
        auto refund = localInventory->GetDismantleRefundAmount(*helmet);
        // Currency and tokens both come back in this order, even where the tier adds no base.
        ASSERT_EQ(refund.size(), 2u);
        EXPECT_EQ(refund[0]->rid, 1);
        EXPECT_EQ(refund[0]->amount, testCase.currency) << testCase.tier << "/" << testCase.level;
        EXPECT_EQ(refund[1]->rid, 10);
        EXPECT_EQ(refund[1]->amount, testCase.tokens) << testCase.tier << "/" << testCase.level;
    }
}

TEST_F(InventoryTest, FusionNeedsThreeItemsOfOneRidAndTierBelowTheLast) {
    AddWeapon(4, 1, 1);
    AddWeapon(4, 2, 1);
    EXPECT_FALSE(inventory->FusionCheck(4, 1));  // numPieces is 5, yet 3 decides
    AddWeapon(4, 3, 1);
    EXPECT_TRUE(inventory->FusionCheck(4, 1));
    // Asking the item gives the same answer as asking the inventory for its rid and tier.
    EXPECT_TRUE(inventory->GetFusible(3)->FusionAvailable());
    AddWeapon(6, 4, 1);
    EXPECT_FALSE(inventory->FusionCheck(6, 1));  // another resource id

    for (std::int64_t uid : {5, 6, 7}) AddWeapon(4, uid, 3);  // the last tier
    EXPECT_FALSE(inventory->FusionCheck(4, 3));
    // The last tier has no list at all, although three items of it are owned.
    EXPECT_EQ(inventory->FusionList(4, 3), nullptr);

    inventory->RemoveGear(1);
    // Removing an item updates the index at once: two are left, one short of a fusion.
    EXPECT_FALSE(inventory->FusionCheck(4, 1));
    ASSERT_NE(inventory->FusionList(4, 1), nullptr);
    EXPECT_EQ(inventory->FusionList(4, 1)->size(), 2u);
}

TEST_F(InventoryTest, TableQueries) {
    // Tiers 0 and 4 lie outside the table and fall back to a factor of 1, which leaves stats
    // unchanged.
    EXPECT_FLOAT_EQ(inventory->GetTierStatBonus(0), 1.0f);
    EXPECT_FLOAT_EQ(inventory->GetTierStatBonus(2), 1.5f);
    EXPECT_FLOAT_EQ(inventory->GetTierStatBonus(4), 1.0f);
    // Tier 0 gets the limit of tier 1, the first row.
    EXPECT_EQ(inventory->GetItemMaxLevel(0), 3);
    EXPECT_EQ(inventory->GetItemMaxLevel(3), 8);
    EXPECT_TRUE(inventory->IsMaxTier(3));
    EXPECT_FALSE(inventory->IsMaxTier(2));

    struct Case {
        std::int64_t gold, tokens;
        int level;
        UpgradeableButtonState state;
    };
    // Level 1 costs 50 gold and 2 tokens; level 3 is the tier-1 maximum; level 2's row costs 100 and 4.
    const Case cases[] = {
        {50, 2, 1, UpgradeableButtonState::Upgradeable},
        {49, 2, 1, UpgradeableButtonState::Upsellable},
        {0, 1, 1, UpgradeableButtonState::NotUpgradeable},
        {1000, 1000, 3, UpgradeableButtonState::NotUpgradeable},
    };
    std::int64_t uid = 100;
    for (const auto& testCase : cases) {
        // Grants of one currency add up, so a shared inventory would carry gold and tokens into
        // the next case.
        QuorTest::Services local(QuorTest::ParseSmallCatalogue());
        auto localInventory = local.MakeInventory();
        localInventory->AddResource(std::make_shared<CurrencyResourceModel>(1, testCase.gold));
        localInventory->AddResource(std::make_shared<CurrencyResourceModel>(10, testCase.tokens));
        localInventory->AddResource(QuorTest::Gear<WeaponResourceModel>(4, ++uid, 1, testCase.level));
        auto item = localInventory->GetUpgradeable(uid);
        // Exactly 50 gold and 2 tokens suffice. One gold short with enough tokens gives
        // Upsellable, but being short of both does not, and at the tier's top level no balance
        // helps.
        EXPECT_EQ(localInventory->UpgradeUpsellCheck(*item), testCase.state) << testCase.gold << "/" << testCase.tokens;
        // Upsellable counts as not available here, so the item's flag is narrower than the button
        // state.
        EXPECT_EQ(item->UpgradeAvailable(), testCase.state == UpgradeableButtonState::Upgradeable);
    }
}

TEST_F(InventoryTest, PlayerRecordFillsSlotsAndRepairsAMissingPrimaryWeapon) {
    Engine::Log::CaptureSink sink;
    GameApi::DataObjects::Inventories::InventoryModel record;
    record.weapons = {QuorTest::Gear<WeaponResourceModel>(5, 31, 1, 1), QuorTest::Gear<WeaponResourceModel>(6, 32, 1, 1)};
    record.equipment = {QuorTest::Gear<EquipmentResourceModel>(100, 33, 1, 1)};
    // Each pair is a slot id and a uid. Slot 1 names an item that is not owned and 42 is no
    // defined slot, while 2 and 5 are filled normally.
    record.slots = {{1, 999}, {2, 31}, {5, 33}, {42, 31}};
    inventory->PopulateUserData(record);

    EXPECT_TRUE(sink.Contains(Level::Warning, "Missing item 999 in slot 1"));
    EXPECT_TRUE(sink.Contains(Level::Warning, "Item 31 equipped to undefined slot id 42"));
    EXPECT_EQ(inventory->GetEquippedGear(GearSlotType::PrimaryWeapon)->Id(), 32);  // first owned primary
    EXPECT_EQ(inventory->GetEquippedGear(GearSlotType::SecondaryWeapon)->Id(), 31);
    // Only the repaired primary slot is sent; slots filled from the record are not sent back.
    ASSERT_EQ(services->sentEquips.size(), 1u);
    EXPECT_EQ(services->sentEquips[0], std::make_pair(GearSlotType::PrimaryWeapon, std::int64_t{32}));
    EXPECT_FALSE(inventory->GetGear(32)->CanEquip());
    EXPECT_EQ(inventory->EquippedWeapons().size(), 2u);
    // The helmet's level-1 row adds 20 flat Damage to the hero table.
    services->attributes.RecalculateIfDirty();
    EXPECT_FLOAT_EQ(services->attributes.GetCombatAttribute(Combat::CombatantAttributes::Damage), 20.0f);
}

TEST_F(InventoryTest, EquipRefusesAMismatchedSlotButStillNotifiesAndSends) {
    AddWeapon(4, 41);
    int changes = 0;
    const auto subscription = inventory->EquippedEquipmentChanged.Subscribe([&] { ++changes; });
    Engine::Log::CaptureSink sink;
    inventory->Equip(GearSlotType::Helmet, inventory->GetGear(41));
    // The 5 in the message is the same id that a player record uses for the helmet slot.
    EXPECT_TRUE(sink.Contains(Level::Error, "Equipment: rifle_name and slot type: 5 do not match."));
    EXPECT_EQ(inventory->GetEquippedGear(GearSlotType::Helmet), nullptr);
    // The slot stays empty, yet the event is raised and the equip is sent, so neither proves that
    // an item was worn.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(services->sentEquips.size(), 1u);
    inventory->Equip(GearSlotType::PrimaryWeapon, nullptr);  // nothing at all
    // A null item ends the call before any notification, so the count stays at 1.
    EXPECT_EQ(changes, 1);
}

// Stands outside the fixture because it needs a catalogue parsed without the inventory section.
TEST(InventoryWithoutSlots, CatalogueWithoutInventoryBuildsNoSlots) {
    auto gameData = QuorTest::ParseSmallCatalogue(false);
    ASSERT_NE(gameData, nullptr);
    EXPECT_FALSE(gameData->Inventory.has_value());
    QuorTest::Services services(gameData);
    // The missing slots are reported while the inventory is being built, so the sink has to come
    // first.
    Engine::Log::CaptureSink sink;
    auto inventory = services.MakeInventory();
    EXPECT_TRUE(sink.Contains(Level::Error, "no inventory slots"));
    EXPECT_TRUE(inventory->GetSlots().empty());

    GameApi::DataObjects::Inventories::InventoryModel record;
    record.weapons = {QuorTest::Gear<WeaponResourceModel>(4, 1, 1, 1)};
    // The pair would fill the primary slot in a normal catalogue. With no slots neither it nor the
    // Equip call has a target, and no repair is attempted either.
    record.slots = {{1, 1}};
    inventory->PopulateUserData(record);
    inventory->Equip(GearSlotType::PrimaryWeapon, std::int64_t{1});
    EXPECT_EQ(inventory->GetEquippedGear(GearSlotType::PrimaryWeapon), nullptr);
    // Unlike a mismatched slot, a slot that does not exist sends nothing.
    EXPECT_TRUE(services.sentEquips.empty());
}

}  // namespace
