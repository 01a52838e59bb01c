/*
 * Parses catalogues and player records from JSON and checks the objects, defaults and refusals
 * that result. GameData::ConstructFromJson gives an object or null and also fills a static
 * resource map, from which reads learn the model class behind a rid. The map outlives the
 * catalogue that filled it and is shared between tests, so a catalogue has to define a rid before
 * a player record or a single model naming it is read. Two tests also check the JSON that objects
 * write.
 */
#include "engine/json/json.h"
#include "engine/log/capture_sink.h"
#include "server/data/game_data.h"
#include "server/data/json_fields.h"
#include "server/data/user_data.h"
#include "server/data/utc_clock.h"
#include "server_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Quor::GameApi::DataObjects;
using Engine::Log::Level;

TEST(GameDataParse, AuthoredCatalogueReadsWithEveryPart) {
    // Created before parsing so that the counts below cover the whole read; the authored catalogue
    // must cause neither a warning nor an error.
    Engine::Log::CaptureSink sink;
    auto gameData = GameData::ConstructFromJson(QuorTest::ReadTextFile(QuorTest::AuthoredCataloguePath()));
    ASSERT_NE(gameData, nullptr);
    EXPECT_EQ(sink.Count(Level::Warning) + sink.Count(Level::Error), 0u);
    EXPECT_GE(gameData->Weapons.size(), 3u);
    EXPECT_GE(gameData->Launchers.size(), 2u);
    EXPECT_GE(gameData->Ultimates.size(), 1u);
    EXPECT_EQ(gameData->Equipment.size(), 4u);
    EXPECT_GE(gameData->Enemies.size(), 4u);
    EXPECT_GE(gameData->ChapterMode.chapters.size(), 2u);
    ASSERT_TRUE(gameData->Inventory.has_value());
    EXPECT_EQ(gameData->Inventory->slots.size(), 8u);
    EXPECT_FALSE(gameData->GearUpgrades.tiers.empty());
    ASSERT_NE(gameData->ChapterMode.reviveCostGems, nullptr);
    ASSERT_NE(gameData->IdleRewardConfig.boostCost, nullptr);
    EXPECT_EQ(GameData::ResourceMap().at(4).category, ResourceCategory::Weapon);

    // Every resource model anywhere in it names an id the catalogue defines.
    for (const auto& table : gameData->DropTables) {
        // An id the catalogue does not define would show up here as a null resource, because
        // reading alone does not refuse it.
        for (const auto& entry : table.entries) EXPECT_NE(entry.resource, nullptr) << table.tag;
    }
    for (const auto& catalog : gameData->StoreCatalogs) {
        for (const auto& item : catalog.storeItems) {
            ASSERT_FALSE(item.cost.empty());
            EXPECT_NE(item.cost[0], nullptr) << item.tag;
        }
    }
}

TEST(GameDataParse, ResourceMapTypesModelsBeforeTheSecondPass) {
    // The resources list gives gold category 1, a currency, and rifle category 2, a weapon. These
    // have to reach the map before the prices and drops are read, or rid 1 and rid 7 would still
    // be unknown at that point.
    auto gameData = GameData::ConstructFromJson(
        R"({"resources":[{"id":1,"tag":"gold","category":1},{"id":7,"tag":"rifle","category":2}],"entities":[],
            "store_catalogs":[{"id":1,"store_items":[{"id":1,"cost":[{"rid":1,"amount":50}]}]}],
            "drop_tables":[{"id":1,"entries":[{"weight":1,"resource":{"rid":999}},
                                            {"weight":1,"resource":{"rid":7,"uid":9001,"tier":2,"level":5}},
                                            {"weight":1,"resource":null},
                                            {"weight":1,"resource":{"amount":3}}]}]})");
    ASSERT_NE(gameData, nullptr);
    EXPECT_EQ(gameData->Resources.size(), 1u + 1u);
    // A resource of the weapon category does not create a weapon record; that table is filled from
    // its own section, which this document lacks.
    EXPECT_TRUE(gameData->Weapons.empty());
    EXPECT_FALSE(gameData->Inventory.has_value());

    const auto& price = gameData->StoreCatalogs.at(0).storeItems.at(0).cost.at(0);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->amount, 50);

    // {"rid":999}, null and a model without "rid" read as nothing; the list keeps its length.
    const auto& entries = gameData->DropTables.at(0).entries;
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].resource, nullptr);
    EXPECT_EQ(entries[2].resource, nullptr);
    EXPECT_EQ(entries[3].resource, nullptr);
    auto weapon = std::dynamic_pointer_cast<WeaponResourceModel>(entries[1].resource);
    ASSERT_NE(weapon, nullptr);
    // Copy returns a base pointer, so the cast checks that the copy kept its class. The address
    // must differ while rid, uid, tier and level stay the same.
    auto copy = std::dynamic_pointer_cast<WeaponResourceModel>(weapon->Copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), weapon.get());
    EXPECT_EQ(std::tie(copy->rid, copy->uid, copy->tier, copy->level), std::make_tuple(7, 9001LL, 2, 5));
}

TEST(GameDataParse, UnreadableDocumentsGiveNothing) {
    struct Case {
        const char* name;
        const char* text;
    };
    // A catalogue needs both resources and entities; an empty list will do for either. Beyond
    // that, one member of the wrong type refuses the whole document. The last row differs from an
    // unknown rid, which only reads as null: rid 7 is known, but as a weapon where a currency
    // belongs.
    const Case cases[] = {
        {"empty download", ""},
        {"html error page", "<html><body>401</body></html>"},
        {"an envelope", R"({"code":2100,"message":"expired"})"},
        {"no entities", R"({"resources":[]})"},
        {"no resources", R"({"entities":[]})"},
        {"list of the wrong type", R"({"resources":[],"entities":[],"weapons":"rifle"})"},
        {"number of the wrong type", R"({"resources":[],"entities":[],"gear_upgrades":{"dismantle_refund":"half"}})"},
        {"currency list holding a weapon",
         R"({"resources":[{"id":7,"category":2}],"entities":[],"idle_reward":{"boost_cost":{"rid":7}}})"},
    };
    for (const auto& testCase : cases) {
        Engine::Log::CaptureSink sink;
        EXPECT_EQ(GameData::ConstructFromJson(testCase.text), nullptr) << testCase.name;
        // Null by itself does not tell the caller why, so each refusal must also leave at least
        // one Error in the log.
        EXPECT_GT(sink.Count(Level::Error), 0u) << testCase.name;
    }
}

TEST(GameDataParse, LaterCataloguesGrowTheMapWithTheLaterCategoryWinning) {
    // Neither returned catalogue is kept, yet the map still answers for both. Id 501 survives a
    // second catalogue that does not mention it, and 502 goes from category 2 to 5, which is
    // Energy.
    ASSERT_NE(GameData::ConstructFromJson(R"({"resources":[{"id":501,"category":1},{"id":502,"category":2}],"entities":[]})"), nullptr);
    ASSERT_NE(GameData::ConstructFromJson(R"({"resources":[{"id":502,"category":5}],"entities":[]})"), nullptr);
    EXPECT_EQ(GameData::ResourceMap().at(501).category, ResourceCategory::Currency);
    EXPECT_EQ(GameData::ResourceMap().at(502).category, ResourceCategory::Energy);
}

TEST(GameDataParse, RecordDefaultsAndEnumerations) {
    // Only store_catalogs is given beyond the two required lists, so the other sections show their
    // defaults. Cost 3 of the ad item reads as StoreItemCrate, and the iap item without a cost
    // keeps an empty optional.
    auto gameData = GameData::ConstructFromJson(
        R"({"resources":[],"entities":[],"store_catalogs":[{"id":1,"ad_items":[{"id":3,"cost":3}],"iap_items":[{"id":4}]}]})");
    ASSERT_NE(gameData, nullptr);
    EXPECT_TRUE(gameData->GearUpgrades.tiers.empty());
    EXPECT_TRUE(gameData->GearUpgrades.levelCosts.empty());
    EXPECT_EQ(gameData->GearUpgrades.upgradeCurrencyId, 0);
    EXPECT_EQ(gameData->StoreCatalogs[0].adStoreItems[0].cost, Ads::AdRewardType::StoreItemCrate);
    EXPECT_FALSE(gameData->StoreCatalogs[0].iapStoreItems[0].cost.has_value());
    EXPECT_EQ(gameData->ChapterMode.reviveCostGems, nullptr);
}

TEST(ResourceModels, EnergyIsStampedAtReadingAndWritingCarriesNoCategory) {
    ASSERT_NE(GameData::ConstructFromJson(R"({"resources":[{"id":601,"category":5},{"id":602,"category":1}],"entities":[]})"), nullptr);
    // Fixes the clock, so the stamp can be compared exactly. The JSON below has no regen_epoch,
    // and the energy model takes this reading instead.
    UtcClock::SetOverride([] { return std::int64_t{638712864000000000}; });
    std::shared_ptr<ResourceModel> model;
    ASSERT_TRUE(Read(Engine::Json::Value::parse(R"({"rid":601,"amount":100})"), model));
    UtcClock::SetOverride(nullptr);
    auto energy = std::dynamic_pointer_cast<EnergyResourceModel>(model);
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->amount, 100);
    EXPECT_EQ(energy->regenEpoch, 638712864000000000);

    Engine::Json::Value written = CurrencyResourceModel(602, std::int64_t{75});
    // The category is left out of the text because the map supplies it from the rid when the model
    // is read again. Comparing the whole text also pins the order of the members.
    EXPECT_EQ(Engine::Json::Write(written), R"({"rid":602,"amount":75})");
}

TEST(UserDataParse, EmptyRecordAndUnknownCurrencies) {
    // Parsed for its effect on the map: the rids 1 and 4 used below need a category before the
    // record is read.
    ASSERT_NE(QuorTest::ParseSmallCatalogue(), nullptr);
    UserData empty;
    ASSERT_TRUE(Engine::Json::ReadDocument(Engine::Json::Value::object(), empty));
    EXPECT_TRUE(empty.Currencies().empty());
    EXPECT_FALSE(empty.ChapterProgression.CurrentRun.has_value());
    // Not every default is zero: a record without a player section starts at level 1.
    EXPECT_EQ(empty.Player.level.current, 1);
    EXPECT_FALSE(empty.Legal.allowPersonalization);
    // Compares addresses to show that Currencies returns the inventory's own list and not a copy,
    // so both names see the same changes.
    EXPECT_EQ(&empty.Currencies(), &empty.Inventory.currencies);

    UserData record;
    ASSERT_TRUE(Engine::Json::ReadDocument(Engine::Json::Value::parse(R"({
        "inventory":{"currencies":[{"rid":1,"amount":500},{"rid":888,"amount":5}],
                     "weapons":[{"rid":4,"uid":11,"tier":1,"level":2}],"slots":[{"id":1,"item":11}]},
        "chapter_progression":{"chapters":[{"chapter":1,"wins":2}],
                               "current_run":{"chapter":1,"attempt_id":77,"progress":{"state":0,"stage":3}}},
        "tutorial_progression":3})"),
                                           record));
    ASSERT_EQ(record.Currencies().size(), 2u);
    EXPECT_EQ(record.Currencies()[0]->amount, 500);
    // Rid 888 is unknown, so its entry is null, but the list keeps its length of 2 and the record
    // still reads.
    EXPECT_EQ(record.Currencies()[1], nullptr);
    EXPECT_EQ(record.Weapons().at(0)->uid, 11);
    EXPECT_EQ(record.Inventory.slots.at(0).itemUid, 11);
    ASSERT_TRUE(record.ChapterProgression.CurrentRun.has_value());
    EXPECT_EQ(record.ChapterProgression.CurrentRun->Progress.StageCompleted, 3);
    EXPECT_EQ(record.ChapterProgression.Chapters.at(0).Wins, 2);
    EXPECT_EQ(record.TutorialProgression, 3);
}

TEST(ChapterProgressWrite, AbandonedDefaultProgress) {
    Chapters::ChapterProgress progress;
    progress.State = Chapters::ChapterProgress::ChapterState::Abandoned;
    Engine::Json::Value written = progress;
    // The state is written as a number, 3 for Abandoned, not as a name.
    EXPECT_EQ(written["state"], 3);
    EXPECT_EQ(written["stage"], 0);
    EXPECT_EQ(written["brakk_level"], 1);
    // Empty lists are written as empty arrays, not as null or left out, so a reader finds the
    // member with the right type.
    EXPECT_TRUE(written["loot"].is_array() && written["loot"].empty());
    EXPECT_TRUE(written["stat_mods"].is_array());
}

}  // namespace
