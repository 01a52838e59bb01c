/*
 * Checks how the server's registries join a catalogue record parsed from JSON with the authored
 * entry of the same id from a content list. One test runs the authored data through the joins and
 * demands a silent log; the others use small catalogues, lists or files to pin down single rules,
 * such as which of two repeats wins. Where the log is checked, a CaptureSink has to exist before
 * the code it watches runs. The content root is shared state, so the tests that point it at a
 * scratch directory set it back before they delete that directory.
 */
#include "engine/content/content.h"
#include "launch/core_content.h"
#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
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
#include "combat/hero_content.h"
#include "presentation/audio_data/audio_data_content.h"
#include "levels/levels_content.h"
#include "server_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include "scratch_path.h"

namespace {

using namespace Quor::Registries;
using Engine::Log::Level;
using Quor::GameApi::DataObjects::GameData;
using Quor::Weapons::PlayerWeaponType;

// The authored list at content "lists/<name>", read through the content system
// (the game's content root must be set).
template <class Asset>
const Asset& AuthoredList(const char* name) {
    // One empty list per asset type, static so that the returned reference stays valid when the
    // load fails. The failed expectation does not stop the test, so the registry is then built
    // from no entries.
    static const Asset empty;
    auto asset = Engine::Content::LoadAsset<Asset>(std::string("lists/") + name);
    EXPECT_NE(asset, nullptr) << name;
    return asset ? *asset : empty;  // the cache keeps the asset alive
}

// A catalogue record without an authored entry is skipped by its registry, so a gap shows up twice
// here: as a captured log line and as a size below the catalogue's.
TEST(AuthoredRegistries, AuthoredListsJoinTheAuthoredCatalogueWithoutGaps) {
    auto gameData = GameData::ConstructFromJson(QuorTest::ReadTextFile(QuorTest::AuthoredCataloguePath()));
    ASSERT_NE(gameData, nullptr);
    // The root and the record types have to be in place before the first AuthoredList call, which
    // loads and parses a file.
    Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    // Chapters hold their level sequences, a record the levels area registers;
    // their boss rooms name enemy templates.
    Quor::RegisterLevelsContent(Engine::Content::Registry::Get());
    Quor::RegisterHeroContent(Engine::Content::Registry::Get());  // the destructible props' health
    Quor::Audio::RegisterAudioDataContent(Engine::Content::Registry::Get());  // the chapters' sound sets
    // The enemy templates carry every area's components (their weapons, shots, effects).
    Quor::RegisterCoreContent(Engine::Content::Registry::Get());
    // Created after the registrations and before the first list is loaded, so it hears both the
    // loading and the joining.
    Engine::Log::CaptureSink sink;
    PlayerWeaponRegistry weapons(AuthoredList<PlayerWeaponListAsset>("weapons"), *gameData);
    EquipmentRegistry equipment(AuthoredList<EquipmentListAsset>("equipment"), *gameData);
    LauncherRegistry launchers(AuthoredList<LauncherListAsset>("launchers"), *gameData);
    UltimateRegistry ultimates(AuthoredList<UltimateListAsset>("ultimates"), *gameData);
    EnemyRegistry enemies(AuthoredList<EnemyListAsset>("enemies"), *gameData);
    ChapterRegistry chapters(AuthoredList<ChapterListAsset>("chapters"), *gameData);
    CurrencyRegistry currencies(AuthoredList<CurrencyListAsset>("currencies"), *gameData);
    EnergyRegistry energies(AuthoredList<EnergyListAsset>("energies"), *gameData);
    // Rarities and attributes have no catalogue half. Their registries take the list alone, which
    // is why the rarity count is checked against a plain 4 further down.
    RarityRegistry rarities(AuthoredList<RarityListAsset>("rarities"));
    AttributeRegistry attributes(AuthoredList<AttributeListAsset>("attributes"));
    // A clean join logs nothing, so each captured line becomes a failure that carries its own
    // text.
    for (const auto& line : sink.Lines()) ADD_FAILURE() << line.message;

    EXPECT_EQ(weapons.AllWeapons().size(), gameData->Weapons.size());
    EXPECT_EQ(equipment.AllEquipment().size(), gameData->Equipment.size());
    EXPECT_EQ(launchers.AllLaunchers().size(), gameData->Launchers.size());
    EXPECT_EQ(ultimates.AllUltimates().size(), gameData->Ultimates.size());
    EXPECT_EQ(enemies.AllEnemies().size(), gameData->Enemies.size());
    EXPECT_EQ(chapters.AllChapters().size(), gameData->ChapterMode.chapters.size());
    EXPECT_EQ(currencies.AllCurrencyData().size(), gameData->Currencies.size());
    EXPECT_EQ(rarities.AllRarityData().size(), 4u);
    // These two are asserted rather than expected because the next lines dereference them.
    ASSERT_NE(weapons.DefaultPrimaryWeapon(), nullptr);
    ASSERT_NE(weapons.DefaultSecondaryWeapon(), nullptr);
    EXPECT_EQ(weapons.DefaultPrimaryWeapon()->resource.equipSlot, 1);
    EXPECT_EQ(weapons.DefaultSecondaryWeapon()->resource.equipSlot, 7);
    // GetWeapon is overloaded: the enum argument looks up by weapon type, an int by resource id
    // and an asset pointer by identity. The 5 is the resource id the shotgun joined with.
    EXPECT_EQ(weapons.GetWeapon(PlayerWeaponType::Shotgun)->id, 5);
    // Crosses two registries: the chapter registry only names the energy id, and the energy
    // registry must be able to resolve it.
    const auto* startEnergy = energies.GetEnergy(chapters.StartChapterEnergyResourceId());
    ASSERT_NE(startEnergy, nullptr);
    EXPECT_GT(startEnergy->regenCap, 0);
    ASSERT_NE(chapters.ChapterReviveCost(), nullptr);
    EXPECT_NE(attributes.GetAttributeData(Quor::Combat::CombatantAttributes::Damage), nullptr);
}

TEST(Registries, CatalogueRecordsWithoutAuthoredEntriesAreWarnedAndSkipped) {
    // One record of each kind with little more than its id, so the ids in the warnings can be
    // matched to their records.
    auto gameData = GameData::ConstructFromJson(R"({"resources":[],"entities":[],
        "weapons":[{"id":4}],"equipment":[{"id":100}],"launchers":[{"id":40}],"ultimates":[{"id":50}],
        "enemies":[{"id":1000}],"chapter_mode":{"chapters":[{"id":1}]},
        "currencies":[{"id":1,"tag":"gold"}],"energies":[{"id":20}]})");
    ASSERT_NE(gameData, nullptr);
    Engine::Log::CaptureSink sink;
    // The empty braces give each registry a list without entries, so no catalogue record finds its
    // authored half.
    PlayerWeaponRegistry weapons({}, *gameData);
    EquipmentRegistry equipment({}, *gameData);
    LauncherRegistry launchers({}, *gameData);
    UltimateRegistry ultimates({}, *gameData);
    EnemyRegistry enemies({}, *gameData);
    ChapterRegistry chapters({}, *gameData);
    CurrencyRegistry currencies({}, *gameData);
    EnergyRegistry energies({}, *gameData);

    // One warning per record, naming the kind and the id that failed to join.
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
    // The default weapon comes from the joined weapons, so with none joined it is null too.
    EXPECT_EQ(weapons.DefaultPrimaryWeapon(), nullptr);
    EXPECT_EQ(equipment.GetEquipment(100), nullptr);
    EXPECT_EQ(chapters.GetChapter(1), nullptr);
    EXPECT_EQ(currencies.GetCurrencyDisplayData(1), nullptr);
    EXPECT_NE(energies.GetEnergy(20), nullptr);  // the catalogue record exists without display data
    // Unlike id 20, id 21 is not in the catalogue at all. The lookup returns null and logs the
    // error checked next, so it has to run before that check.
    EXPECT_EQ(energies.GetEnergy(21), nullptr);
    EXPECT_TRUE(sink.Contains(Level::Error, "No energy resource found with id 21"));
}

// Repeats are settled differently by kind: for weapons of one type the first id joined answers the
// lookup, for chapters the last list entry does.
TEST(Registries, JoinRulesForRepeatsAndIdentity) {
    auto gameData = GameData::ConstructFromJson(
        R"({"resources":[],"entities":[],"weapons":[{"id":4},{"id":8}],"enemies":[{"id":1000}],
            "chapter_mode":{"chapters":[{"id":1}]}})");
    ASSERT_NE(gameData, nullptr);
    auto sharedRifle = std::make_shared<const Quor::Weapons::WeaponAsset>(
        Quor::Weapons::WeaponAsset{"weapons/rifle", PlayerWeaponType::AssaultRifle, "", "", ""});
    // A copy with equal contents at another address. It must not be found, since lookup by asset
    // compares the pointer and not the fields.
    auto unusedRifle = std::make_shared<const Quor::Weapons::WeaponAsset>(*sharedRifle);
    Engine::Log::CaptureSink sink;
    // The list puts 8 before 4 while the catalogue has 4 before 8. The error blames 8, so the join
    // follows the catalogue's order: 4 enters first and 8 is the repeat.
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
    // Both entries claim chapter 1, and the second replaces the first.
    ChapterRegistry chapters(ChapterListAsset({{1, first}, {1, later}}), *gameData);
    EXPECT_EQ(chapters.GetChapter(1)->asset->chapterName, "later");
    // The enemy list's rules (templates by identity) are tested with the enemies.
}

TEST(Registries, UnknownRarityTierGivesADefaultRecordLoggedOnce) {
    auto rare = std::make_shared<RarityDisplayData>();
    rare->rarityTier = 2;
    rare->rarityName = "rare";
    // Built before the sink exists, so the count at the end covers the lookups alone.
    RarityRegistry rarities(RarityListAsset({rare}));
    Engine::Log::CaptureSink sink;
    EXPECT_EQ(rarities.GetRarityDisplayData(2)->rarityName, "rare");
    auto unknown = rarities.GetRarityDisplayData(9);
    ASSERT_NE(unknown, nullptr);
    EXPECT_TRUE(unknown->rarityName.empty());
    // Asks for tier 9 again. The count stays at 1 because the default record for a tier is
    // reported only the first time.
    rarities.GetRarityDisplayData(9);
    EXPECT_EQ(sink.Count(Level::Error), 1u);
}

TEST(Registries, BrokenListFilesGiveNoListOrDefaultEntriesWithAnError) {
    const std::filesystem::path root = std::filesystem::path(QuorTest::ScratchPath("quor_broken_lists"));
    std::filesystem::create_directories(root / "lists");
    // From here "lists/..." resolves inside the scratch directory, until the root is set back at
    // the end.
    Engine::Content::SetRoot(root);
    Engine::Log::CaptureSink sink;
    EXPECT_EQ(Engine::Content::LoadAsset<PlayerWeaponListAsset>("lists/missing"), nullptr);
    EXPECT_GE(sink.Count(Level::Error), 1u);
    // The text stops after the array's comma, so it is not valid JSON and the whole list is
    // refused. The temporary stream closes at the end of the statement, which puts the text on
    // disk before the load.
    std::ofstream(root / "lists/truncated.json") << R"({"currencies":[{"id":"one"},{"id":3,"currencyName":"gems"}],)";
    EXPECT_EQ(Engine::Content::LoadAsset<CurrencyListAsset>("lists/truncated"), nullptr);
    // The same two records, now properly closed. Only the id "one" does not fit its number field,
    // so the damage stays within that field and the second record loads whole.
    std::ofstream(root / "lists/misfit.json") << R"({"currencies":[{"id":"one"},{"id":3,"currencyName":"gems"}]})";
    auto misfit = Engine::Content::LoadAsset<CurrencyListAsset>("lists/misfit");
    ASSERT_NE(misfit, nullptr);
    const auto& records = misfit->Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->id, 0);  // the misfit keeps its default
    EXPECT_EQ(records[1]->currencyName, "gems");
    Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    std::filesystem::remove_all(root);
}

TEST(Registries, AuthoredGearEntriesNamingOneTemplateShareOneDefinition) {
    const std::filesystem::path root = std::filesystem::path(QuorTest::ScratchPath("quor_shared_lists"));
    std::filesystem::create_directories(root / "lists");
    // Ids 4 and 9 name the same rifle template and 5 names another. Only 4 has visuals.
    std::ofstream(root / "lists/weapons.json") << R"({"weapons":[
        {"id":4,"weapon":{"template":"weapons/rifle","playerWeaponType":1},"visuals":{"icon":"ui/rifle"}},
        {"id":9,"weapon":{"template":"weapons/rifle","playerWeaponType":1}},
        {"id":5,"weapon":{"template":"weapons/shotgun","playerWeaponType":2}}]})";
    Engine::Content::SetRoot(root);
    auto list = Engine::Content::LoadAsset<PlayerWeaponListAsset>("lists/weapons");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Engine::Content::LoadAsset<PlayerWeaponListAsset>("lists/weapons"), list);  // cached by path
    const auto& entries = list->Weapons();
    ASSERT_EQ(entries.size(), 3u);
    // Compares pointers, not contents: entries 4 and 9 hold the same definition object. This is
    // what lets a weapon be looked up by its asset pointer, while icons stay with the entry.
    EXPECT_EQ(entries[0].definition, entries[1].definition);
    EXPECT_NE(entries[0].definition, entries[2].definition);
    EXPECT_EQ(entries[0].definition->templatePath, "weapons/rifle");
    EXPECT_EQ(entries[2].definition->playerWeaponType, PlayerWeaponType::Shotgun);
    EXPECT_EQ(entries[0].visuals.icon, "ui/rifle");
    // Comparing addresses shows that a second call returns the same vector, so definition pointers
    // taken from it earlier still match.
    EXPECT_EQ(&list->Weapons(), &entries);  // built once
    Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    std::filesystem::remove_all(root);
}

}  // namespace
