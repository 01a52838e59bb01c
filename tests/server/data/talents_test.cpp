// Talents: the authored lookup and its texts, owned talents in the hero
// attribute table, the purchase count and purchases through the queue.

#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/log/capture_sink.h"
#include "launch/core_content.h"
#include "server/api/methods/talents_api.h"
#include "server/data/user_data.h"
#include "server/equipment/equipment_item.h"
#include "server/rewards/recording_request_handler.h"
#include "server/talents/talent_controller.h"
#include "server_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>

namespace {

using namespace Quor;
using namespace Quor::Talents;
using Combat::AbilityAttributeModifier;
using Combat::CombatantAttributeModType;
using Combat::CombatantAttributes;
using Engine::Log::Level;
using GameApi::DataObjects::CurrencyResourceModel;
using GameApi::DataObjects::UserData;
using GameApi::Methods::TalentsApi;

// The id of gold in the small catalogue, used both as the talent currency and for the balance
// checks.
constexpr int kGold = 1;

// The boosts are fractions per level: 0.05 means 5% for each level of the talent.
TalentConfig::TalentDataEntry Entry(int id, TalentType type, int limit, std::vector<AbilityAttributeModifier> modifiers = {},
                                    float equipmentBoost = 0.0f, float suitBoost = 0.0f) {
    TalentConfig::TalentDataEntry entry;
    entry.id = id;
    entry.type = type;
    entry.limit = limit;
    entry.modifiers = std::move(modifiers);
    entry.equipmentStatBoostPercent = equipmentBoost;
    entry.suitStatBoostPercent = suitBoost;
    return entry;
}

// User data that holds nothing but talents, given as id and level pairs: {{1, 2}, {2, 1}} is
// talent 1 at level 2 and talent 2 at level 1.
UserData Record(std::vector<GameApi::DataObjects::Talents::TalentModel> talents) {
    UserData record;
    record.TalentProgression.Talents = std::move(talents);
    return record;
}

// Wires a TalentController to a real inventory and attribute table, with a recording queue in
// place of the network. The order of the fields matters: they are destroyed from the bottom up, so
// the controller goes before the queue, data, inventory and services it points to.
class TalentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        gameData = QuorTest::ParseSmallCatalogue();
        ASSERT_NE(gameData, nullptr);
        gameData->TalentConfig.talentCurrencyId = kGold;
        gameData->TalentConfig.talents = {{1, "max_hp", 5}, {2, "attack", 5}, {7, "equipment", 5}, {10, "suit", 5}};
        // Row n is the price once n talent levels are owned, and the number of rows is the
        // purchase limit. Five rows allow five purchases, at 100 up to 500.
        gameData->TalentConfig.costAmounts = {{100}, {200}, {300}, {400}, {500}};
        // Talent 1 is limited to 3 here while the catalogue above allows 5, so tests can tell the
        // two caps apart.
        config.talentData = {Entry(1, TalentType::MaxHpBoost, 3, {{CombatantAttributes::MaxHealth, CombatantAttributeModType::Flat, 20.0f}}),
                             Entry(2, TalentType::AttackBoost, 5, {{CombatantAttributes::Damage, CombatantAttributeModType::Flat, 2.0f}}),
                             Entry(7, TalentType::EquipmentBoost, 5, {}, 0.05f),
                             Entry(10, TalentType::SuitBoost, 5, {}, 0.0f, 0.05f)};
        services = std::make_unique<QuorTest::Services>(gameData);
        // Does the steps of MakeInventory by hand: borrow the registries, build the inventory,
        // then make it current for the gear items and the attributes.
        InventoryServices wired = services->ForInventory();
        inventory = std::make_unique<Inventory>(*gameData, std::move(wired));
        Equipment::SetCurrentGearInventory(inventory.get());
        services->attributes.SetInventory(inventory.get());
        // Enough gold for the purchases made below, so a refusal to buy comes from the purchase
        // limit and not from the balance.
        inventory->AddResource(std::make_shared<CurrencyResourceModel>(kGold, std::int64_t{10000}));
        data = std::make_unique<TalentData>(config);
        MakeController();
    }
    // Runs before the fixture's fields are destroyed, so the shared current-inventory pointer does
    // not outlive the inventory.
    void TearDown() override { Equipment::SetCurrentGearInventory(nullptr); }

    // Tests call this again to start from a fresh purchase count or after changing the cost rows.
    // The attribute table and the inventory are kept, so their contents carry over.
    void MakeController() {
        controller = std::make_unique<TalentController>(
            *gameData, TalentServices{data.get(), &services->attributes, inventory.get(), &queue});
    }
    // Recalculates first, because level changes only alter the modifiers; the attribute read here
    // is the total of the last recalculation.
    float Total(CombatantAttributes attribute) {
        services->attributes.RecalculateAttributeTotals();
        return services->attributes.GetCombatAttribute(attribute);
    }
    // The reply names the talent to raise; the buyer does not choose it. The index is the position
    // in the queue, and answered requests keep theirs, so a second request is index 1.
    void Answer(std::size_t index, int talentId) {
        queue.Succeed<TalentsApi::BuyResponse>(index, [&](TalentsApi::BuyResponse& r) { r.talentId = talentId; });
    }

    std::shared_ptr<GameApi::DataObjects::GameData> gameData;
    TalentConfig config;
    std::unique_ptr<QuorTest::Services> services;
    std::unique_ptr<Inventory> inventory;
    std::unique_ptr<TalentData> data;
    RewardsTesting::RecordingRequestHandler queue;
    std::unique_ptr<TalentController> controller;
};

TEST_F(TalentsTest, TheRecordsLevelsCountAsPurchasesAndSetThePrice) {
    Engine::Log::CaptureSink sink;
    // The count is the sum of the levels in the record, 2 + 1 + 1 = 4, and includes the unknown
    // talent 44. It therefore moves the price to the fifth row, 500, although it has no effect of
    // its own.
    controller->Init(Record({{1, 2}, {2, 1}, {44, 1}}));
    EXPECT_EQ(controller->TalentCount(), 4);
    EXPECT_EQ(controller->GetCurrentTalentGoldCost(), 500);
    EXPECT_TRUE(sink.Contains(Level::Error, "Unhandled talent type: 44"));
    EXPECT_EQ(controller->GetTalentLevel(TalentType::MaxHpBoost), 2);
    EXPECT_EQ(controller->GetTalentLevel(TalentType::AttackBoost), 1);
    // Level 2 times 20 gives 40 health, and level 1 times 2 gives 2 damage.
    EXPECT_FLOAT_EQ(Total(CombatantAttributes::MaxHealth), 40.0f);
    EXPECT_FLOAT_EQ(Total(CombatantAttributes::Damage), 2.0f);

    MakeController();
    controller->Init(Record({{1, 2}, {2, 1}}));
    EXPECT_EQ(controller->TalentCount(), 3);
    EXPECT_EQ(controller->GetCurrentTalentGoldCost(), 400);  // cost_amounts[3]

    // A record naming a talent twice keeps the later level.
    MakeController();
    controller->Init(Record({{2, 4}, {2, 1}}));
    EXPECT_EQ(controller->GetTalentLevel(TalentType::AttackBoost), 1);
}

TEST_F(TalentsTest, AtThePurchaseLimitNothingIsSentAndThePriceReadsZero) {
    // Five levels against five cost rows: the limit is reached by one talent alone.
    controller->Init(Record({{2, 5}}));
    EXPECT_TRUE(controller->IsAtMaxTalentPurchases());
    EXPECT_FALSE(controller->CanAffordTalentPurchase());
    // Zero here means there is no next price, not that the talent is free. That is why
    // CanAffordTalentPurchase is false even with 10000 gold.
    EXPECT_EQ(controller->GetCurrentTalentGoldCost(), 0);
    controller->PurchaseRandomTalent();
    EXPECT_TRUE(queue.queued.empty());

    // Negative record levels read no price either.
    MakeController();
    controller->Init(Record({{2, -3}}));
    // A count below zero has no cost row either, so the price reads 0. The level itself is raised
    // to 0.
    EXPECT_EQ(controller->GetCurrentTalentGoldCost(), 0);
    EXPECT_EQ(controller->GetTalentLevel(TalentType::AttackBoost), 0);
}

TEST_F(TalentsTest, APurchasePaysTheNextPriceAndRaisesTheNamedTalent) {
    // One level owned, so the next price is the second row, 200.
    controller->Init(Record({{2, 1}}));
    std::vector<TalentType> gained, called;
    const auto listener = controller->TalentGained.Subscribe([&](TalentType type) { gained.push_back(type); });
    controller->PurchaseRandomTalent([&](TalentType type) {
        EXPECT_EQ(gained.size(), called.size() + 1);  // the event comes first
        called.push_back(type);
    });
    ASSERT_EQ(queue.queued.size(), 1u);
    EXPECT_EQ(queue.Address(0), "game/talents/buy");
    // Nothing is paid when the request is sent; gold, count and level all move when the reply
    // arrives.
    EXPECT_EQ(inventory->GetResourceCount(kGold), 10000);
    Answer(0, 2);
    EXPECT_EQ(inventory->GetResourceCount(kGold), 10000 - 200);
    EXPECT_EQ(controller->TalentCount(), 2);
    EXPECT_EQ(controller->GetTalentLevel(TalentType::AttackBoost), 2);
    // Level 2 times 2 damage. The new level replaces the effect of level 1 and does not add to it,
    // which would give 6.
    EXPECT_FLOAT_EQ(Total(CombatantAttributes::Damage), 4.0f);
    EXPECT_EQ(gained, std::vector<TalentType>{TalentType::AttackBoost});
    EXPECT_EQ(called, gained);

    // A refusal changes nothing and reaches the default handler.
    controller->PurchaseRandomTalent();
    // Index 1, since the answered purchase still holds index 0. No reply handler runs for it, so
    // the 9800 gold and the count of 2 stay as they were.
    queue.Fail(1, GameApi::ResponseCode::InsufficientResources);
    EXPECT_EQ(queue.defaultFailures, 1);
    EXPECT_EQ(controller->TalentCount(), 2);
    EXPECT_EQ(inventory->GetResourceCount(kGold), 9800);
}

TEST_F(TalentsTest, AReplyForAMaxedTalentIsStillPaidAndCounted) {
    // Adds three rows of 50 behind the five existing ones. Without them a count of 5 would already
    // be the limit and no request would be sent.
    gameData->TalentConfig.costAmounts.resize(8, {50});
    MakeController();
    controller->Init(Record({{2, 5}}));
    int gained = 0;
    const auto listener = controller->TalentGained.Subscribe([&](TalentType) { ++gained; });
    Engine::Log::CaptureSink sink;
    // Five levels are owned, so this costs the sixth row, 50.
    controller->PurchaseRandomTalent();
    Answer(0, 2);
    EXPECT_TRUE(sink.Contains(Level::Error, "AttackBoost is already max level."));
    // The purchase count and the talent's level part ways here: the count goes from 5 to 6 while
    // the level stays at its cap of 5. The listener is still told.
    EXPECT_EQ(controller->TalentCount(), 6);
    EXPECT_EQ(controller->GetTalentLevel(TalentType::AttackBoost), 5);
    EXPECT_EQ(inventory->GetResourceCount(kGold), 10000 - 50);
    EXPECT_EQ(gained, 1);
}

TEST_F(TalentsTest, TheAuthoredLimitCapsBelowTheCataloguesMaxLevel) {
    gameData->TalentConfig.costAmounts.resize(8, {50});
    MakeController();
    controller->Init(Record({{1, 5}}));  // limit 3, catalogue max_level 5
    // The level is cut to the authored limit of 3, but the purchase count keeps the recorded 5, as
    // the 6 after the next purchase shows.
    EXPECT_EQ(controller->GetTalentLevel(TalentType::MaxHpBoost), 3);
    // The question is answered from the catalogue: level 3 is below its max of 5, although the
    // authored limit lets the talent go no further.
    EXPECT_FALSE(controller->IsTalentMaxLevel(TalentType::MaxHpBoost));
    EXPECT_FLOAT_EQ(Total(CombatantAttributes::MaxHealth), 60.0f);
    controller->PurchaseRandomTalent();
    // The reply raises nothing, since 3 is the limit: health stays at 3 x 20 = 60. The purchase
    // still counts.
    Answer(0, 1);
    EXPECT_EQ(controller->GetTalentLevel(TalentType::MaxHpBoost), 3);
    EXPECT_FLOAT_EQ(Total(CombatantAttributes::MaxHealth), 60.0f);
    EXPECT_EQ(controller->TalentCount(), 6);

    // An id the catalogue does not list counts as maxed.
    EXPECT_TRUE(controller->IsMaxLevel(33, 0));
    // For a listed talent the level passed in is compared with the catalogue's max of 5, so 4 is
    // not maxed and 5 is. The talent can be given by id or by type.
    EXPECT_FALSE(controller->IsMaxLevel(2, 4));
    EXPECT_TRUE(controller->IsMaxLevel(TalentType::AttackBoost, 5));
}

TEST_F(TalentsTest, TwoPurchasesInFlightPastTheLimitPayNothingForTheSecond) {
    // Two rows make a limit of 2. With one level owned, one purchase is left at a price of 200.
    gameData->TalentConfig.costAmounts = {{100}, {200}};
    MakeController();
    controller->Init(Record({{2, 1}}));
    controller->PurchaseRandomTalent();
    controller->PurchaseRandomTalent();  // sent too: the count moves only with the answer
    ASSERT_EQ(queue.queued.size(), 2u);
    // The price is looked up when each reply arrives. The first pays 200 and brings the count to
    // 2; the second then finds no row, pays 0 and still raises the count to 3. Had the price been
    // fixed at sending, 400 would be gone.
    Answer(0, 2);
    Answer(1, 2);
    EXPECT_EQ(inventory->GetResourceCount(kGold), 10000 - 200);
    EXPECT_EQ(controller->TalentCount(), 3);
}

TEST_F(TalentsTest, LevelChangesApplyTheirDifferenceBothWays) {
    // Built without the controller, so SetLevel is the only thing writing to the attribute table
    // here.
    BaseTalent attack(TalentType::AttackBoost, *data, &services->attributes);
    attack.SetLevel(3);
    EXPECT_FLOAT_EQ(Total(CombatantAttributes::Damage), 6.0f);
    // Going from 3 to 1 takes two levels back out, 6 - 4 = 2. Adding the new level's full amount
    // would give 8.
    attack.SetLevel(1);
    EXPECT_FLOAT_EQ(Total(CombatantAttributes::Damage), 2.0f);
    attack.SetLevel(-4);
    EXPECT_EQ(attack.Level(), 0);
    // Reads the stored modifier and not the total, to show that going down to level 0 leaves no
    // remainder behind.
    EXPECT_FLOAT_EQ(services->attributes.GetCombatAttributeModifier(CombatantAttributes::Damage, CombatantAttributeModType::Flat), 0.0f);

    BaseTalent equipment(TalentType::EquipmentBoost, *data, &services->attributes);
    BaseTalent suit(TalentType::SuitBoost, *data, &services->attributes);
    equipment.SetLevel(3);
    suit.SetLevel(2);
    // Equipment and suit boosts are kept apart: 3 x 0.05 = 0.15 and 2 x 0.05 = 0.10. The
    // comparisons allow a small error because 0.05 has no exact float form.
    EXPECT_NEAR(services->attributes.EquipmentModifier(), 0.15f, 1e-6f);
    EXPECT_NEAR(services->attributes.SuitModifier(), 0.10f, 1e-6f);
    equipment.SetLevel(1);
    EXPECT_NEAR(services->attributes.EquipmentModifier(), 0.05f, 1e-6f);

    // A negative authored limit reads as 0: the talent never applies.
    config.talentData.push_back(Entry(3, TalentType::HealingPickupBoost, -2,
                                      {{CombatantAttributes::HealingBoostPercent, CombatantAttributeModType::Flat, 10.0f}}));
    // A new lookup is needed because the fixture's TalentData was built before this entry was
    // added.
    const TalentData withNegative(config);
    BaseTalent healing(TalentType::HealingPickupBoost, withNegative, &services->attributes);
    healing.SetLevel(2);
    EXPECT_EQ(healing.Level(), 0);
    EXPECT_FLOAT_EQ(Total(CombatantAttributes::HealingBoostPercent), 0.0f);
}

TEST_F(TalentsTest, AnEquipmentBoostPurchaseRaisesAnEquippedHelmetWithOneRecompute) {
    // A helmet with resource id 100 and uid 21, at tier 1 and level 1. Its first level in the
    // small catalogue gives the 20 damage checked below.
    inventory->AddResource(QuorTest::Gear<GameApi::DataObjects::EquipmentResourceModel>(100, 21, 1, 1));
    inventory->Equip(Equipment::GearSlotType::Helmet, 21);
    EXPECT_FLOAT_EQ(Total(CombatantAttributes::Damage), 20.0f);
    int changed = 0;
    // Subscribed after the Total call above, so that call's recalculation is not counted.
    const auto listener = services->attributes.BrakkAttributesChanged.Subscribe([&] { ++changed; });
    controller->PurchaseRandomTalent();
    Answer(0, 7);
    EXPECT_NEAR(services->attributes.EquipmentModifier(), 0.05f, 1e-6f);
    // The purchase has marked the totals as out of date, so the first call recalculates and
    // notifies. The second finds nothing to do, which leaves the count at 1.
    services->attributes.RecalculateIfDirty();
    services->attributes.RecalculateIfDirty();
    EXPECT_EQ(changed, 1);
    // The boost multiplies the helmet's stat: 20 x 1.05 = 21.
    EXPECT_FLOAT_EQ(services->attributes.GetCombatAttribute(CombatantAttributes::Damage), 21.0f);
}

TEST(TalentDataTest, UnknownKindsAndIdsLogWhereEachGetterSays) {
    TalentConfig config;
    // The second entry repeats id 1 and the third repeats the type MaxHpBoost. In both cases the
    // first entry stands.
    config.talentData = {Entry(1, TalentType::MaxHpBoost, 5), Entry(1, TalentType::AttackBoost, 5),
                         Entry(3, TalentType::MaxHpBoost, 1)};
    Engine::Log::CaptureSink sink;
    const TalentData data(config);
    EXPECT_TRUE(sink.Contains(Level::Error, "Duplicate talent entry (id 1, type AttackBoost)"));
    EXPECT_EQ(data.GetTalentType(1), TalentType::MaxHpBoost);
    // The limit is 5 from the first entry and not 1 from the third, which is dropped as a whole:
    // its id 3 maps to no type below.
    EXPECT_EQ(data.GetLimit(TalentType::MaxHpBoost), 5);
    EXPECT_EQ(data.GetTalentType(3), TalentType::None);
    EXPECT_TRUE(sink.Contains(Level::Error, "Unhandled talent type: 3"));

    struct Case {
        const char* name;
        std::function<void()> call;
        const char* logged;
    };
    // The lookups return an empty or zero value and log an error. Those by kind print the type's
    // name, those by id print the id. The text by id is the exception: it reports "talent type:
    // 12", in the same form GetTalentType uses for an unknown id.
    const Case cases[] = {
        {"limit by kind", [&] { EXPECT_EQ(data.GetLimit(TalentType::SuitBoost), 0); }, "Unhandled talent type: SuitBoost"},
        {"boost by kind", [&] { EXPECT_EQ(data.GetEquipmentBoost(TalentType::LevelUpHeal), 0.0f); },
         "Unhandled talent type: LevelUpHeal"},
        {"text by kind", [&] { EXPECT_EQ(data.GetLevelDescription(TalentType::StartingAbility, 1), ""); },
         "Unhandled talent type: StartingAbility"},
        {"limit by id", [&] { EXPECT_EQ(data.GetLimit(8), 0); }, "Unhandled talent id: 8"},
        {"modifiers by id", [&] { EXPECT_TRUE(data.GetAttributeModifiers(9).empty()); }, "Unhandled talent id: 9"},
        {"name by id", [&] { EXPECT_EQ(data.GetDisplayName(11), ""); }, "Unhandled talent id: 11"},
        {"text by id", [&] { EXPECT_EQ(data.GetLevelDescription(12, 1), ""); }, "Unhandled talent type: 12"},
    };
    for (const auto& c : cases) {
        // A new sink for each case, so a message from an earlier call cannot satisfy the check.
        Engine::Log::CaptureSink caseSink;
        c.call();
        EXPECT_TRUE(caseSink.Contains(Level::Error, c.logged)) << c.name;
    }
}

// The amount is multiplied by the level before it is formatted, and the type then adds its mark:
// 0.1 at level 3 reads "0.3%", and 1.5 at level 2 reads "3x". Types outside the enum give no text.
// The large number must keep its digits, since six significant digits would turn it into
// 1.23457e+06.
TEST(TalentDataTest, ModifiersFormatAsGeneralNumbersWithTheirMark) {
    const struct {
        CombatantAttributeModType modType;
        float amount;
        int level;
        const char* text;
    } cases[] = {
        {CombatantAttributeModType::Flat, 20.0f, 2, "40"},
        {CombatantAttributeModType::Percent, 0.1f, 3, "0.3%"},
        {CombatantAttributeModType::Multiplier, 1.5f, 2, "3x"},
        {CombatantAttributeModType::Flat, 0.02f, 3, "0.06"},
        {CombatantAttributeModType::Flat, 1234567.0f, 1, "1234567"},
        {static_cast<CombatantAttributeModType>(0), 5.0f, 1, ""},
        {static_cast<CombatantAttributeModType>(9), 5.0f, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TalentData::GetDisplayFormattedModifier({CombatantAttributes::Damage, c.modType, c.amount}, c.level), c.text)
            << c.text;
    // 0.05 has no exact float form, but the error it brings into the product must not show in the
    // text.
    EXPECT_EQ(TalentData::FormatNumber(0.05f * 3.0f * 100.0f), "15");
}

// The authored table and texts, as the talent screens show them.
TEST(TalentDataTest, EveryKindsLevelTextFromTheAuthoredTable) {
    // Root first, then the record types, then the load, which needs both.
    Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    Quor::RegisterCoreContent(Engine::Content::Registry::Get());
    const auto config = Engine::Content::LoadAsset<TalentConfig>("talents/talent_config");
    ASSERT_NE(config, nullptr);
    const TalentData data(*config);
    // The texts are for level 2, so an amount that is not multiplied by the level would show. Two
    // kinds, TimeRewardBoost and StartingAbility, have a fixed text without a number.
    const struct {
        TalentType type;
        const char* text;
    } cases[] = {
        {TalentType::MaxHpBoost, "Max health +40"},
        {TalentType::AttackBoost, "Damage +4"},
        {TalentType::HealingPickupBoost, "Healing from pickups +20%"},
        {TalentType::ArmorPickupBoost, "Armour from pickups +10"},
        {TalentType::DamageResistance, "Damage resistance +0.04"},
        {TalentType::LevelUpHeal, "Heal 10% of your health on level up"},
        {TalentType::EquipmentBoost, "Equipment stats +10%"},
        {TalentType::TimeRewardBoost, "Idle rewards boosted"},
        {TalentType::StartingAbility, "Start each run with an ability"},
        {TalentType::SuitBoost, "Suit stats +10%"},
    };
    for (const auto& c : cases) EXPECT_EQ(data.GetLevelDescription(c.type, 2), c.text) << TalentTypeName(c.type);
    // A second level for one kind shows that the number follows the level: 10% at level 2 and 15%
    // at level 3.
    EXPECT_EQ(data.GetLevelDescription(TalentType::EquipmentBoost, 3), "Equipment stats +15%");
    for (const auto& c : cases) EXPECT_FALSE(data.GetDisplayName(c.type).empty());

    // A kind without a modifier on its attribute shows nothing; None shows nothing.
    TalentConfig bare;
    bare.talentData = {Entry(1, TalentType::MaxHpBoost, 5, {{CombatantAttributes::Damage, CombatantAttributeModType::Flat, 1.0f}}),
                       Entry(0, TalentType::None, 5)};
    const TalentData bareData(bare);
    EXPECT_EQ(bareData.GetLevelDescription(TalentType::MaxHpBoost, 2), "");
    EXPECT_EQ(bareData.GetLevelDescription(TalentType::None, 2), "");
}

// The authored table and the stand-in's catalogue name the same talents with the same caps.
TEST(TalentDataTest, TheAuthoredTableJoinsTheCatalogue) {
    Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    Quor::RegisterCoreContent(Engine::Content::Registry::Get());
    const auto config = Engine::Content::LoadAsset<TalentConfig>("talents/talent_config");
    ASSERT_NE(config, nullptr);
    // Parses the raw file instead of going through GameData, so the authored table is compared
    // with what the catalogue itself says. An unreadable file gives empty text, which makes parse
    // throw and the test fail.
    const auto catalogue = nlohmann::json::parse(QuorTest::ReadTextFile(QuorTest::AuthoredCataloguePath()));
    // Both sides go into maps from id to cap, so one comparison covers missing ids, extra ids and
    // differing caps, whatever the order in the files.
    std::map<int, int> catalogueCaps;
    for (const auto& talent : catalogue["talents"]["talents"]) catalogueCaps[talent["id"]] = talent["max_level"];
    std::map<int, int> authoredCaps;
    for (const auto& entry : config->talentData) {
        authoredCaps[entry.id] = entry.limit;
        // The authored ids have to equal the enum values of their types.
        EXPECT_EQ(static_cast<int>(entry.type), entry.id);
    }
    EXPECT_EQ(authoredCaps, catalogueCaps);
    // Two empty maps would also be equal, so the number of talents is checked as well.
    EXPECT_EQ(authoredCaps.size(), 10u);

    // A cost row for every level below the highest max_level.
    int highest = 0;
    // The explicit get<int> is needed because std::max takes two arguments of one type, and the
    // JSON value is not an int by itself.
    for (const auto& tier : catalogue["gear_upgrades"]["tiers"]) highest = std::max(highest, tier["max_level"].get<int>());
    EXPECT_GE(catalogue["gear_upgrades"]["level_costs"].size(), static_cast<std::size_t>(highest));
}

}  // namespace
