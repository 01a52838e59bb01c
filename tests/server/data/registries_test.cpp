#include "engine/log/capture_sink.h"
#include "server/registries/attribute_registry.h"
#include "server/registries/chapter_registry.h"
#include "server/registries/currency_registry.h"
#include "server/registries/enemy_registry.h"
#include "server/registries/energy_registry.h"
#include "server/registries/equipment_registry.h"
#include "server/registries/launcher_registry.h"
#include "server/registries/player_weapon_registry.h"
#include "server/registries/rarity_registry.h"
#include "server/registries/ultimate_registry.h"
#include "server_fixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace Quor::Registries;
using Engine::Log::Level;
using Quor::GameApi::DataObjects::GameData;
using Quor::Weapons::PlayerWeaponType;

TEST(AuthoredRegistries, AuthoredListsJoinTheAuthoredCatalogueWithoutGaps) {
    auto gameData = GameData::ConstructFromJson(QuorTest::ReadTextFile(QuorTest::AuthoredCataloguePath()));
    ASSERT_NE(gameData, nullptr);
    Engine::Log::CaptureSink sink;
    PlayerWeaponRegistry weapons(PlayerWeaponListAsset::LoadFromFile(QuorTest::ContentListPath("weapons.json")), *gameData);
    EquipmentRegistry equipment(EquipmentListAsset::LoadFromFile(QuorTest::ContentListPath("equipment.json")), *gameData);
    LauncherRegistry launchers(LauncherListAsset::LoadFromFile(QuorTest::ContentListPath("launchers.json")), *gameData);
    UltimateRegistry ultimates(UltimateListAsset::LoadFromFile(QuorTest::ContentListPath("ultimates.json")), *gameData);
    EnemyRegistry enemies(EnemyListAsset::LoadFromFile(QuorTest::ContentListPath("enemies.json")), *gameData);
    ChapterRegistry chapters(ChapterListAsset::LoadFromFile(QuorTest::ContentListPath("chapters.json")), *gameData);
    CurrencyRegistry currencies(CurrencyListAsset::LoadFromFile(QuorTest::ContentListPath("currencies.json")), *gameData);
    EnergyRegistry energies(EnergyListAsset::LoadFromFile(QuorTest::ContentListPath("energies.json")), *gameData);
    RarityRegistry rarities(RarityListAsset::LoadFromFile(QuorTest::ContentListPath("rarities.json")));
    AttributeRegistry attributes(AttributeListAsset::LoadFromFile(QuorTest::ContentListPath("attributes.json")));
    for (const auto& line : sink.Lines()) ADD_FAILURE() << line.message;

    EXPECT_EQ(weapons.AllWeapons().size(), gameData->Weapons.size());
    EXPECT_EQ(equipment.AllEquipment().size(), gameData->Equipment.size());
    EXPECT_EQ(launchers.AllLaunchers().size(), gameData->Launchers.size());
    EXPECT_EQ(ultimates.AllUltimates().size(), gameData->Ultimates.size());
    EXPECT_EQ(enemies.AllEnemies().size(), gameData->Enemies.size());
    EXPECT_EQ(chapters.AllChapters().size(), gameData->ChapterMode.chapters.size());
    EXPECT_EQ(currencies.AllCurrencyData().size(), gameData->Currencies.size());
    EXPECT_EQ(rarities.AllRarityData().size(), 4u);
    ASSERT_NE(weapons.DefaultPrimaryWeapon(), nullptr);
    ASSERT_NE(weapons.DefaultSecondaryWeapon(), nullptr);
    EXPECT_EQ(weapons.DefaultPrimaryWeapon()->resource.equipSlot, 1);
    EXPECT_EQ(weapons.DefaultSecondaryWeapon()->resource.equipSlot, 7);
    EXPECT_EQ(weapons.GetWeapon(PlayerWeaponType::Shotgun)->id, 5);
    const auto* startEnergy = energies.GetEnergy(chapters.StartChapterEnergyResourceId());
    ASSERT_NE(startEnergy, nullptr);
    EXPECT_GT(startEnergy->regenCap, 0);
    ASSERT_NE(chapters.ChapterReviveCost(), nullptr);
    EXPECT_NE(attributes.GetAttributeData(Quor::Combat::CombatantAttributes::Damage), nullptr);
}

TEST(Registries, CatalogueRecordsWithoutAuthoredEntriesAreWarnedAndSkipped) {
    auto gameData = GameData::ConstructFromJson(R"({"resources":[],"entities":[],
        "weapons":[{"id":4}],"equipment":[{"id":100}],"launchers":[{"id":40}],"ultimates":[{"id":50}],
        "enemies":[{"id":1000}],"chapter_mode":{"chapters":[{"id":1}]},
        "currencies":[{"id":1,"tag":"gold"}],"energies":[{"id":20}]})");
    ASSERT_NE(gameData, nullptr);
    Engine::Log::CaptureSink sink;
    PlayerWeaponRegistry weapons({}, *gameData);
    EquipmentRegistry equipment({}, *gameData);
    LauncherRegistry launchers({}, *gameData);
    UltimateRegistry ultimates({}, *gameData);
    EnemyRegistry enemies({}, *gameData);
    ChapterRegistry chapters({}, *gameData);
    CurrencyRegistry currencies({}, *gameData);
    EnergyRegistry energies({}, *gameData);

    for (const char* warning : {"Missing Weapon asset for weapon resource id 4",
                                "Missing Equipment asset for equipment resource id 100",
                                "Missing Launcher asset for launcher resource id 40",
                                "Missing Ultimate asset for Ultimate resource id 50",
                                "Missing Enemy prefab for enemy entity id 1000", "Missing ChapterAsset for chapter id 1",
                                "Missing CurrencyDisplayData for currency id 1",
                                "Missing CurrencyDisplayData for energy id 20"}) {
        EXPECT_TRUE(sink.Contains(Level::Warning, warning)) << warning;
    }
    EXPECT_EQ(weapons.GetWeapon(4), nullptr);
    EXPECT_EQ(weapons.DefaultPrimaryWeapon(), nullptr);
    EXPECT_EQ(equipment.GetEquipment(100), nullptr);
    EXPECT_EQ(chapters.GetChapter(1), nullptr);
    EXPECT_EQ(currencies.GetCurrencyDisplayData(1), nullptr);
    EXPECT_NE(energies.GetEnergy(20), nullptr);  // the catalogue record exists without display data
    EXPECT_EQ(energies.GetEnergy(21), nullptr);
    EXPECT_TRUE(sink.Contains(Level::Error, "No energy resource found with id 21"));
}

TEST(Registries, JoinRulesForRepeatsAndIdentity) {
    auto gameData = GameData::ConstructFromJson(
        R"({"resources":[],"entities":[],"weapons":[{"id":4},{"id":8}],"enemies":[{"id":1000}],
            "chapter_mode":{"chapters":[{"id":1}]}})");
    ASSERT_NE(gameData, nullptr);
    auto sharedRifle = std::make_shared<const Quor::Weapons::WeaponAsset>(
        Quor::Weapons::WeaponAsset{"weapons/rifle", PlayerWeaponType::AssaultRifle, "", "", ""});
    auto unusedRifle = std::make_shared<const Quor::Weapons::WeaponAsset>(*sharedRifle);
    Engine::Log::CaptureSink sink;
    PlayerWeaponRegistry weapons(PlayerWeaponListAsset({{8, sharedRifle, {}}, {4, sharedRifle, {}}}), *gameData);
    EXPECT_TRUE(sink.Contains(Level::Error, "Weapon resource id 8 repeats weapon type 1"));
    EXPECT_EQ(weapons.GetWeapon(sharedRifle.get())->id, 4);  // the id entered first
    EXPECT_EQ(weapons.GetWeapon(unusedRifle.get()), nullptr);

    auto named = [](const char* name) {
        ChapterAsset asset;
        asset.chapterName = name;
        return std::make_shared<const ChapterAsset>(asset);
    };
    auto first = named("first");
    auto later = named("later");
    ChapterRegistry chapters(ChapterListAsset({{1, first}, {1, later}}), *gameData);
    EXPECT_EQ(chapters.GetChapter(1)->asset->chapterName, "later");

    auto listedOnly = std::make_shared<const EnemyTemplate>(EnemyTemplate{"enemies/ghost"});
    auto grunt = std::make_shared<const EnemyTemplate>(EnemyTemplate{"enemies/grunt"});
    EnemyRegistry enemies(EnemyListAsset({{1000, grunt}, {1999, listedOnly}}), *gameData);
    EXPECT_EQ(enemies.GetEnemy(grunt.get())->id, 1000);
    EXPECT_EQ(enemies.GetEnemy(listedOnly.get()), nullptr);
    EXPECT_EQ(enemies.GetEnemy(1999), nullptr);
}

TEST(Registries, UnknownRarityTierGivesADefaultRecordLoggedOnce) {
    auto rare = std::make_shared<RarityDisplayData>();
    rare->rarityTier = 2;
    rare->rarityName = "rare";
    RarityRegistry rarities(RarityListAsset({rare}));
    Engine::Log::CaptureSink sink;
    EXPECT_EQ(rarities.GetRarityDisplayData(2)->rarityName, "rare");
    auto unknown = rarities.GetRarityDisplayData(9);
    ASSERT_NE(unknown, nullptr);
    EXPECT_TRUE(unknown->rarityName.empty());
    rarities.GetRarityDisplayData(9);
    EXPECT_EQ(sink.Count(Level::Error), 1u);
}

TEST(Registries, BrokenListFilesGiveEmptyListsWithAnError) {
    Engine::Log::CaptureSink sink;
    EXPECT_TRUE(PlayerWeaponListAsset::LoadFromFile(QuorTest::ContentListPath("missing.json")).Weapons().empty());
    EXPECT_TRUE(sink.Contains(Level::Error, "List asset file not found"));
    std::string path = ::testing::TempDir() + "broken_list.json";
    std::ofstream(path) << R"({"currencies":[{"id":"one"},{"id":3,"currencyName":"gems"}],)";
    EXPECT_TRUE(CurrencyListAsset::LoadFromFile(path).Records().empty());
    std::ofstream(path, std::ios::trunc) << R"({"currencies":[{"id":"one"},{"id":3,"currencyName":"gems"}]})";
    auto records = CurrencyListAsset::LoadFromFile(path).Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->id, 0);  // the misfit keeps its default
    EXPECT_EQ(records[1]->currencyName, "gems");
}

}  // namespace
