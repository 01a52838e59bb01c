// Upgrading, fusing and dismantling gear through the request queue, and
// equipping a list: nothing changes before the answer, the catalogue's
// figures are applied after it, refusals reach the default handler.

#include "engine/log/capture_sink.h"
#include "server/api/methods/gear_api.h"
#include "server/equipment/equipment_item.h"
#include "server/gear/player_weapon_item.h"
#include "server/rewards/recording_request_handler.h"
#include "server_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Quor;
using namespace Quor::GameApi::DataObjects;
using Combat::CombatantAttributes;
using Engine::Log::Level;
using Equipment::GearSlotType;
using GameApi::Methods::GearApi;

// These are resource ids, shared by all copies of an item. Single items are told apart by uids
// such as 21 or 31.
constexpr int kGold = 1;
constexpr int kTokens = 10;
constexpr int kRifle = 4;
constexpr int kHelmet = 100;

// Connects an inventory to a recording queue, so that a test decides when and how each request is
// answered and can look at the state in between. Telemetry and attribution callbacks append to
// vectors of the fixture, which the tests compare afterwards.
class InventoryOperationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        gameData = QuorTest::ParseSmallCatalogue();
        // A fatal failure here ends SetUp, and the test framework then skips the test body, so no
        // test runs without a catalogue.
        ASSERT_NE(gameData, nullptr);
        services = std::make_unique<QuorTest::Services>(gameData);
        // The wiring is changed before it is moved into the inventory: requests go to the queue,
        // and the callbacks record into this fixture.
        InventoryServices wired = services->ForInventory();
        wired.requests = &queue;
        wired.gearUpgradeTelemetry = [this](const Quor::Inventories::GearUpgradeEventData& e) { upgrades.push_back(e); };
        wired.gearFusionTelemetry = [this](const Quor::Inventories::GearFusionEventData& e) { fusions.push_back(e); };
        wired.gearFusedAttribution = [this](std::int64_t, const std::string& tag, int tier) {
            attributions.emplace_back(tag, tier);
        };
        inventory = std::make_unique<Inventory>(*gameData, std::move(wired));
        // The current gear inventory is shared state outside the fixture. TearDown resets it
        // before the members are destroyed, so it does not go on pointing at a dead inventory in
        // the next test.
        Equipment::SetCurrentGearInventory(inventory.get());
        services->attributes.SetInventory(inventory.get());
        // Later balance checks count from these 1000 gold and 100 tokens.
        inventory->AddResource(std::make_shared<CurrencyResourceModel>(kGold, std::int64_t{1000}));
        inventory->AddResource(std::make_shared<CurrencyResourceModel>(kTokens, std::int64_t{100}));
    }
    void TearDown() override { Equipment::SetCurrentGearInventory(nullptr); }

    void AddHelmet(std::int64_t uid, int tier = 1, int level = 1) {
        inventory->AddResource(QuorTest::Gear<EquipmentResourceModel>(kHelmet, uid, tier, level));
    }
    void AddRifle(std::int64_t uid, int tier = 1, int level = 1) {
        inventory->AddResource(QuorTest::Gear<WeaponResourceModel>(kRifle, uid, tier, level));
    }
    // Recalculates on each call, so it can also be used inside an event handler to see which stats
    // count at that moment.
    float DamageTotal() {
        services->attributes.RecalculateAttributeTotals();
        return services->attributes.GetCombatAttribute(CombatantAttributes::Damage);
    }
    // The index is the request's position in the order of queueing. Answered requests keep their
    // place, so a third request is number 2 even after two answers.
    void AnswerUpgrade(std::size_t index, std::int64_t sequenceId) {
        queue.Succeed<GearApi::UpgradeResponse>(index, [&](GearApi::UpgradeResponse& r) { r.sequenceId = sequenceId; });
    }
    // A null output is allowed and stands for a reply whose item could not be read. The refund is
    // empty unless the test gives one.
    void AnswerFusion(std::size_t index, std::shared_ptr<GearResourceModel> output,
                      std::vector<std::shared_ptr<CurrencyResourceModel>> refund = {}) {
        queue.Succeed<GearApi::FuseResponse>(index, [&](GearApi::FuseResponse& r) {
            r.output = std::move(output);
            r.refund = std::move(refund);
            r.sequenceId = 4;
        });
    }
    // Turns a missing list into an empty one, so it cannot tell the two apart. Tests that care
    // about the difference call the inventory's own FusionList, which returns null where there is
    // no list.
    const std::vector<std::int64_t> FusionList(int rid, int tier) {
        const auto* list = inventory->FusionList(rid, tier);
        return list ? *list : std::vector<std::int64_t>();
    }

    std::shared_ptr<GameData> gameData;
    std::unique_ptr<QuorTest::Services> services;
    // The inventory is given a pointer to this queue, so the queue is declared first and destroyed
    // after it.
    RewardsTesting::RecordingRequestHandler queue;
    std::unique_ptr<Inventory> inventory;
    std::vector<Quor::Inventories::GearUpgradeEventData> upgrades;
    std::vector<Quor::Inventories::GearFusionEventData> fusions;
    std::vector<std::pair<std::string, int>> attributions;
};

TEST_F(InventoryOperationsTest, UpgradeAppliesItsLevelsCostRowOnlyWhenAnswered) {
    AddHelmet(21);
    inventory->Equip(GearSlotType::Helmet, 21);
    ASSERT_FLOAT_EQ(DamageTotal(), 20.0f);
    std::vector<float> damageAtEvent;
    const auto upgraded = inventory->GearUpgraded.Subscribe([&](std::int64_t uid) {
        EXPECT_EQ(uid, 21);
        damageAtEvent.push_back(DamageTotal());
    });

    // Two upgrades queued before either answer: rows 1 and 2.
    inventory->UpgradeGear(21);
    // The overload taking an item queues a request just as the one taking a uid does.
    inventory->UpgradeGear(*inventory->GetUpgradeable(21));
    ASSERT_EQ(queue.queued.size(), 2u);
    EXPECT_EQ(queue.Address(0), "game/gear/upgrade");
    EXPECT_EQ(inventory->GetResourceCount(kGold), 1000);
    EXPECT_EQ(inventory->GetUpgradeable(21)->Level(), 1);

    AnswerUpgrade(0, 7);
    EXPECT_FLOAT_EQ(DamageTotal(), 12.5f + 7.5f);  // level 2's row, added back after the event
    // Level 1's row is charged: 1000 - 50 gold and 100 - 2 tokens.
    EXPECT_EQ(inventory->GetResourceCount(kGold), 950);
    EXPECT_EQ(inventory->GetResourceCount(kTokens), 98);
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0].GearId, 21);
    // The event names the level reached, 2, next to the cost of the row for the level left behind.
    // The sequence id is the one from the answer.
    EXPECT_EQ(upgrades[0].GearUpgradeLevel, 2);
    EXPECT_EQ(upgrades[0].SequenceId, 7);
    EXPECT_EQ(upgrades[0].CurrencyId, kGold);
    EXPECT_EQ(upgrades[0].CurrencyCost, 50);
    EXPECT_EQ(upgrades[0].GearTokenId, kTokens);
    EXPECT_EQ(upgrades[0].GearTokenCost, 2);

    AnswerUpgrade(1, 8);
    // Both requests were made while the item was at level 1, yet the second answer charges level
    // 2's row: 950 - 100 = 850 gold and 98 - 4 = 94 tokens.
    EXPECT_EQ(inventory->GetResourceCount(kGold), 850);
    EXPECT_EQ(inventory->GetResourceCount(kTokens), 94);
    EXPECT_EQ(inventory->GetUpgradeable(21)->Level(), 3);
    EXPECT_EQ(upgrades.back().GearUpgradeLevel, 3);
    // The equipped item's stats are out while the event runs.
    EXPECT_EQ(damageAtEvent, (std::vector<float>{0.0f, 0.0f}));

    // A refusal changes nothing and reaches the default handler.
    inventory->UpgradeGear(21);
    queue.Fail(2, GameApi::ResponseCode::InsufficientProgress);
    EXPECT_EQ(queue.defaultFailures, 1);
    EXPECT_EQ(inventory->GetResourceCount(kGold), 850);
    EXPECT_EQ(inventory->GetUpgradeable(21)->Level(), 3);
    EXPECT_EQ(damageAtEvent.size(), 2u);
}

TEST_F(InventoryOperationsTest, AnAnswerForAnItemNoLongerOwnedStillRaisesItsEvent) {
    AddHelmet(21);
    AddHelmet(22);
    inventory->UpgradeGear(21);
    inventory->DismantleGear(22);
    // Both items leave between request and answer, so each answer arrives for a uid the inventory
    // can no longer find.
    inventory->RemoveGear(21);
    inventory->RemoveGear(22);
    std::vector<std::int64_t> upgraded, dismantled;
    const auto a = inventory->GearUpgraded.Subscribe([&](std::int64_t uid) { upgraded.push_back(uid); });
    const auto b = inventory->GearDismantled.Subscribe([&](std::int64_t uid) { dismantled.push_back(uid); });
    AnswerUpgrade(0, 1);
    queue.Succeed<GearApi::DismantleResponse>(1, [](GearApi::DismantleResponse&) {});
    EXPECT_EQ(upgraded, std::vector<std::int64_t>{21});
    EXPECT_EQ(dismantled, std::vector<std::int64_t>{22});
    // Neither the upgrade's cost nor the dismantling refund is applied, and no upgrade telemetry
    // is sent. The events still run with the uids that were requested.
    EXPECT_EQ(inventory->GetResourceCount(kGold), 1000);
    EXPECT_TRUE(upgrades.empty());
}

TEST_F(InventoryOperationsTest, DismantleAddsTheTablesRefundAndRemovesTheItem) {
    AddHelmet(21, 1, 2);
    // Clears the change left pending by AddHelmet, so the counter below sees only the dismantling.
    inventory->FlushPendingEvents();
    int changed = 0;
    const auto listener = inventory->OnInventoryChanged.Subscribe([&] { ++changed; });
    inventory->DismantleGear(21);
    EXPECT_NE(inventory->GetGear(21), nullptr);
    queue.Succeed<GearApi::DismantleResponse>(0, [](GearApi::DismantleResponse&) {});
    // The tier's base of 100 is joined by half of level 2's 250, which makes 1225. Tokens follow
    // the same rule: 100 + 5 + 4 = 109.
    EXPECT_EQ(inventory->GetResourceCount(kGold), 1000 + 100 + 250 * 50 / 100);
    EXPECT_EQ(inventory->GetResourceCount(kTokens), 100 + 5 + 8 * 50 / 100);
    EXPECT_EQ(inventory->GetGear(21), nullptr);
    EXPECT_TRUE(FusionList(kHelmet, 1).empty());
    EXPECT_EQ(changed, 0);  // at the end of the frame
    inventory->FlushPendingEvents();
    EXPECT_EQ(changed, 1);

    // An equipped item goes all the same, after the error.
    AddHelmet(22);
    inventory->Equip(GearSlotType::Helmet, 22);
    Engine::Log::CaptureSink sink;
    inventory->DismantleGear(22);
    queue.Succeed<GearApi::DismantleResponse>(1, [](GearApi::DismantleResponse&) {});
    EXPECT_TRUE(sink.Contains(Level::Error, "Attempting to remove equipped item from player inventory"));
    EXPECT_EQ(inventory->GetGear(22), nullptr);
}

TEST_F(InventoryOperationsTest, FusionRefillsThePrimarySlotANonSurvivingInputHeld) {
    AddRifle(31);
    AddRifle(32, 1, 2);
    AddRifle(33);
    inventory->Equip(GearSlotType::PrimaryWeapon, 31);
    // Equipping 31 has already sent an entry; clearing it leaves only what the fusion sends.
    services->sentEquips.clear();
    std::vector<std::int64_t> fusedInputs;
    std::int64_t fusedOutput = -1;
    const auto fused = inventory->GearFused.Subscribe(
        [&](const std::vector<std::shared_ptr<Equipment::IFusible>>& inputs, std::int64_t output) {
            for (const auto& input : inputs) fusedInputs.push_back(input->Id());
            fusedOutput = output;
        });

    inventory->FuseGear({31, 32, 33});
    EXPECT_EQ(queue.Address(0), "game/gear/fuse");
    // All three rifles are still owned while the request waits.
    EXPECT_EQ(inventory->GetAllWeapons().size(), 3u);
    AnswerFusion(0, QuorTest::Gear<WeaponResourceModel>(kRifle, 32, 2, 2),
                 {std::make_shared<CurrencyResourceModel>(kGold, std::int64_t{5})});

    // Rifle 31 held the slot and was used up, so the surviving 32 takes its place, and the change
    // is sent like any other equip.
    EXPECT_EQ(inventory->GetEquippedGear(GearSlotType::PrimaryWeapon)->Id(), 32);
    EXPECT_EQ(services->sentEquips, (std::vector<std::pair<GearSlotType, std::int64_t>>{{GearSlotType::PrimaryWeapon, 32}}));
    EXPECT_EQ(inventory->GetAllWeapons().size(), 1u);
    EXPECT_EQ(inventory->GetFusible(32)->Tier(), 2);
    EXPECT_EQ(inventory->GetResourceCount(kGold), 1005);
    // Listeners get the inputs in the order of the request, the survivor included. They come as
    // shared pointers, so their data can be read even for items that leave the inventory.
    EXPECT_EQ(fusedInputs, (std::vector<std::int64_t>{31, 32, 33}));
    EXPECT_EQ(fusedOutput, 32);
    // The index moves the output from (rid, 1) to (rid, 2).
    EXPECT_TRUE(FusionList(kRifle, 1).empty());
    EXPECT_EQ(FusionList(kRifle, 2), std::vector<std::int64_t>{32});
    ASSERT_EQ(fusions.size(), 1u);
    // GearId holds the resource id here, whereas the upgrade event puts the item's uid in a field
    // of the same name.
    EXPECT_EQ(fusions[0].GearId, kRifle);
    EXPECT_EQ(fusions[0].ResultRarityId, 2);
    // Levels are listed per input in request order; only rifle 32 was at level 2.
    EXPECT_EQ(fusions[0].GearUpgradeLevels, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(attributions, (std::vector<std::pair<std::string, int>>{{inventory->GetGear(32)->Tag(), 2}}));
}

TEST_F(InventoryOperationsTest, AnEquippedSurvivorTakesItsNewTiersStatsWithOneChange) {
    AddHelmet(21, 2);
    AddHelmet(22, 2);
    AddHelmet(23, 2);
    inventory->Equip(GearSlotType::Helmet, 21);
    ASSERT_FLOAT_EQ(DamageTotal(), 20.0f * 1.5f);
    services->sentEquips.clear();
    int changes = 0;
    const auto listener = inventory->EquippedEquipmentChanged.Subscribe([&] { ++changes; });

    // The equipped helmet is listed second, so surviving does not depend on being the first input.
    inventory->FuseGear({22, 21, 23});
    AnswerFusion(0, QuorTest::Gear<EquipmentResourceModel>(kHelmet, 21, 3, 1));
    // Swapping the old stats for the new ones counts as one change, and nothing is sent because
    // the slot keeps the same uid.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(services->sentEquips.empty());
    // The total goes from 20 × 1.5 = 30 to 20 × 2.0 = 40, with nothing of tier 2 left in it.
    EXPECT_FLOAT_EQ(DamageTotal(), 20.0f * 2.0f);
    EXPECT_EQ(inventory->GetEquippedGear(GearSlotType::Helmet)->Id(), 21);
    // Tier 3 is the last: the output leaves tier 2's list and enters none.
    EXPECT_TRUE(FusionList(kHelmet, 2).empty());
    EXPECT_EQ(inventory->FusionList(kHelmet, 3), nullptr);
    EXPECT_FALSE(inventory->FusionCheck(kHelmet, 3));
}

TEST_F(InventoryOperationsTest, AnOutputNotOwnedOrUnreadableRemovesNothingButPaysTheRefund) {
    AddHelmet(21);
    AddHelmet(22);
    AddHelmet(23);
    std::vector<std::size_t> fusedSizes;
    const auto fused = inventory->GearFused.Subscribe(
        [&](const std::vector<std::shared_ptr<Equipment::IFusible>>& inputs, std::int64_t) { fusedSizes.push_back(inputs.size()); });

    inventory->FuseGear({21, 22, 23});
    // The same inputs are queued twice. This works because the first answer removes none of them.
    inventory->FuseGear({21, 22, 23});
    AnswerFusion(0, QuorTest::Gear<EquipmentResourceModel>(kHelmet, 99, 2, 1),
                 {std::make_shared<CurrencyResourceModel>(kGold, std::int64_t{7})});
    // A stray uid never enters the index, so no fusion is offered on it.
    EXPECT_TRUE(FusionList(kHelmet, 2).empty());
    EXPECT_FALSE(inventory->FusionCheck(kHelmet, 2));

    Engine::Log::CaptureSink sink;
    AnswerFusion(1, nullptr, {std::make_shared<CurrencyResourceModel>(kGold, std::int64_t{3})});
    EXPECT_TRUE(sink.Contains(Level::Error, "The fusion reply names no output"));
    // All three inputs remain after both answers, and they are still indexed for another fusion.
    EXPECT_EQ(inventory->GetAllEquipment().size(), 3u);
    EXPECT_EQ(FusionList(kHelmet, 1), (std::vector<std::int64_t>{21, 22, 23}));
    // Both refunds are paid although no item changed: 1000 + 7 + 3.
    EXPECT_EQ(inventory->GetResourceCount(kGold), 1010);
    // The event runs for both answers, each time with an empty list of inputs.
    EXPECT_EQ(fusedSizes, (std::vector<std::size_t>{0, 0}));
    // Only the first answer is attributed. Its tier comes from the record, but its tag is empty
    // because uid 99 is not owned; without an output there is nothing to report.
    EXPECT_EQ(attributions, (std::vector<std::pair<std::string, int>>{{"", 2}}));
}

TEST_F(InventoryOperationsTest, EquipOfAListGoesInOrder) {
    AddHelmet(21);
    AddHelmet(22);
    AddRifle(31);
    // The helmet slot appears twice, so the order decides which one stays. Each step is sent, the
    // replaced one too.
    inventory->Equip({{GearSlotType::Helmet, 21}, {GearSlotType::PrimaryWeapon, 31}, {GearSlotType::Helmet, 22}});
    EXPECT_EQ(services->sentEquips, (std::vector<std::pair<GearSlotType, std::int64_t>>{
                                        {GearSlotType::Helmet, 21}, {GearSlotType::PrimaryWeapon, 31}, {GearSlotType::Helmet, 22}}));
    EXPECT_EQ(inventory->GetEquippedGear(GearSlotType::Helmet)->Id(), 22);
    // Only helmet 22's 20 counts. Helmet 21's stats left with it, and the rifle adds nothing to
    // this total.
    EXPECT_FLOAT_EQ(DamageTotal(), 20.0f);
}

TEST_F(InventoryOperationsTest, AnAnswerAfterTheInventoryIsGoneIsDropped) {
    AddHelmet(21);
    inventory->UpgradeGear(21);
    // Uids 22 and 23 were never added, yet the request is queued; ownership is not a condition for
    // sending it.
    inventory->FuseGear({21, 22, 23});
    // Two answers are still outstanding here, so their callbacks must notice that the inventory is
    // gone before using it.
    inventory.reset();
    AnswerUpgrade(0, 1);
    AnswerFusion(1, QuorTest::Gear<EquipmentResourceModel>(kHelmet, 21, 2, 1));
    // There is no state left to compare. The test passes if both answers run without touching the
    // destroyed inventory.
    SUCCEED();
}

}  // namespace
