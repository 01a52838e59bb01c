// The run abilities' per-kind data: built from the ability configuration, looked up
// by kind, unhandled kinds logged by name; and the authored table, which has
// a row, a name and a description for every kind.

#include "combat_fixture.h"

#include "launch/core_content.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "gameplay/ability_config.h"
#include "combat/combat_ability_data.h"

#include <gtest/gtest.h>

namespace CombatTesting {
namespace {

using Engine::Log::Level;

// Checks CombatAbilityData, the lookup by kind built from an AbilityConfig, and the authored
// ability table. Some tests fill a small config in code with Row and read it back, while others
// load the authored one and walk the kinds by number. The data is built from a pointer to the
// config, so the config is declared first and outlives it. The fixture's log sink is part of the
// result: a lookup that finds no row gives an empty value and logs an Error line, which the tests
// match by text.
class CombatAbilityDataTest : public CombatFixture {
protected:
    // Sets only the kind, the limit and the text keys, so a test adds just the fields it reads.
    // The key is a stem: "ability_damage_boost" becomes "ability_damage_boost_name" and
    // "ability_damage_boost_desc". A test that reads a display name needs a stem the string tables
    // know.
    static Quor::AbilityConfig::AbilityData Row(CombatAbilityType type, int limit, std::string key) {
        Quor::AbilityConfig::AbilityData row;
        row.type = type;
        row.limit = limit;
        row.stringKey = key + "_name";
        row.descriptionKey = key + "_desc";
        return row;
    }
};

TEST_F(CombatAbilityDataTest, LookupsGiveTheRowsValuesAndAKindWithoutARowIsUnhandled) {
    Quor::AbilityConfig table;
    table.abilityData.clear();
    table.abilityData = {Row(CombatAbilityType::DamageBoost, 5, "ability_damage_boost"),
                         Row(CombatAbilityType::ExtraLife, 2, "ability_extra_life")};
    table.abilityData[0].modifiers = {{CombatantAttributes::Damage, CombatantAttributeModType::Percent, 10.0f}};
    table.abilityData[1].isPowerup = true;
    // ExtraLife has no weapon in its name, so this shows that the lookup gives what the row holds
    // and does not work it out from the kind.
    table.abilityData[1].requiredWeaponType = Quor::Weapons::PlayerWeaponType::Shotgun;
    const CombatAbilityData data(&table);

    EXPECT_EQ(data.GetLimit(CombatAbilityType::DamageBoost), 5);
    EXPECT_EQ(data.GetLimit(CombatAbilityType::ExtraLife), 2);
    EXPECT_EQ(data.GetAttributeModifiers(CombatAbilityType::DamageBoost),
              (std::vector<AbilityAttributeModifier>{
                  {CombatantAttributes::Damage, CombatantAttributeModType::Percent, 10.0f}}));
    EXPECT_TRUE(data.GetIsPowerup(CombatAbilityType::ExtraLife));
    EXPECT_EQ(data.GetRequiredWeaponType(CombatAbilityType::ExtraLife), Quor::Weapons::PlayerWeaponType::Shotgun);
    // The row holds only the key "ability_damage_boost_name". The text comes from the string
    // tables under the content root that the fixture sets.
    EXPECT_EQ(data.GetDisplayName(CombatAbilityType::DamageBoost), "Damage Boost");
    // Neither the build nor the lookups of known kinds may log. This also means that the count
    // below starts from an empty sink.
    EXPECT_TRUE(sink->Lines().empty());

    // Every lookup of a kind without a row logs it by name and gives nothing.
    const CombatAbilityType missing = CombatAbilityType::PierceChainGun;
    EXPECT_EQ(data.GetLimit(missing), 0);
    EXPECT_EQ(data.GetDisplayName(missing), "");
    EXPECT_EQ(data.GetDisplayDescription(missing), "");
    EXPECT_FALSE(data.GetIsPowerup(missing));
    EXPECT_TRUE(data.GetAttributeModifiers(missing).empty());
    EXPECT_TRUE(data.GetPlusAbilityAttributeModifiers(missing).empty());
    EXPECT_EQ(data.GetRequiredWeaponType(missing), Quor::Weapons::PlayerWeaponType::None);
    EXPECT_EQ(data.GetRequiredLauncherType(missing), Quor::Weapons::Launchers::PlayerLauncherType::None);
    // The missing kind was looked up eight times, from GetLimit to GetRequiredLauncherType, and
    // each lookup must log exactly once. Adding another lookup above changes the expected 8.
    std::size_t unhandled = 0;
    for (const auto& line : sink->Lines())
        if (line.level == Level::Error && line.message == "Unhandled combat ability type: PierceChainGun") ++unhandled;
    EXPECT_EQ(unhandled, 8u);
    // 200 has no kind name, so the message carries the number instead, and the limit is 0 as for a
    // named kind without a row.
    EXPECT_EQ(data.GetLimit(static_cast<CombatAbilityType>(200)), 0);
    EXPECT_TRUE(sink->Contains(Level::Error, "Unhandled combat ability type: 200"));
}

TEST_F(CombatAbilityDataTest, EmptyRowsAreSkippedQuietlyAndRowsOfNoKindOrSecondRowsOfAKindWithAnError) {
    Quor::AbilityConfig table;
    table.abilityData.clear();
    // Four cases in one table: a good Haste row, a None row, a row whose number 84 is no kind, and
    // a second Haste row. The two Haste limits differ, so the limit read back tells which row was
    // kept.
    table.abilityData = {Row(CombatAbilityType::Haste, 1, "a"), Row(CombatAbilityType::None, 9, "b"),
                         Row(static_cast<CombatAbilityType>(84), 9, "c"), Row(CombatAbilityType::Haste, 7, "d")};
    const CombatAbilityData data(&table);
    // The first row wins. A 7 here would mean that the later duplicate had overwritten it.
    EXPECT_EQ(data.GetLimit(CombatAbilityType::Haste), 1);
    EXPECT_FALSE(data.Contains(CombatAbilityType::None));
    // A None row counts as empty even with a limit of 9. A default config holds nothing but such
    // rows, so an error here would be logged for each of them.
    EXPECT_FALSE(sink->Contains(Level::Error, "Ability data row of type 0 skipped"));  // an empty row
    EXPECT_TRUE(sink->Contains(Level::Error, "Ability data row of type 84 skipped"));
    EXPECT_TRUE(sink->Contains(Level::Error, "Duplicate ability data row for Haste"));

    // No table at all: everything is unhandled, nothing crashes.
    const CombatAbilityData none(nullptr);
    EXPECT_EQ(none.GetLimit(CombatAbilityType::Haste), 0);
}

TEST_F(CombatAbilityDataTest, TheInstalledDataIsTheGamesUntilItGoes) {
    // The installed data is shared by the whole process, so this also needs earlier tests to have
    // left nothing installed.
    EXPECT_EQ(CombatAbilityData::Instance(), nullptr);
    {
        Quor::AbilityConfig table;
        // Declared after the table, so it is destroyed first, while the config it was built from
        // still exists.
        const CombatAbilityData data(&table);
        CombatAbilityData::Install(&data);
        EXPECT_EQ(CombatAbilityData::Instance(), &data);
    }
    // Nothing was uninstalled by hand. The end of the block destroyed the data, and Instance must
    // then be null, not a pointer to a dead local.
    EXPECT_EQ(CombatAbilityData::Instance(), nullptr);
}

TEST_F(CombatAbilityDataTest, TheAuthoredTableHasEveryKindWithItsTextsAndAPositiveLimit) {
    Quor::RegisterCoreContent(Engine::Content::Registry::Get());
    const auto table = Engine::Content::LoadAsset<Quor::AbilityConfig>("combat/ability_config");
    ASSERT_NE(table, nullptr);
    const CombatAbilityData data(table.get());
    // Starts at 1 because 0 is None, which has no row. The count is one past the last kind, so a
    // kind added without an authored row fails here under the name given by the trace.
    for (int value = 1; value < CombatAbilityTypeCount; ++value) {
        const auto type = static_cast<CombatAbilityType>(value);
        SCOPED_TRACE(CombatAbilityTypeName(type));
        EXPECT_TRUE(data.Contains(type));
        EXPECT_GT(data.GetLimit(type), 0);
        EXPECT_FALSE(data.GetDisplayName(type).starts_with("-"));
        EXPECT_FALSE(data.GetDisplayDescription(type).starts_with("-"));
    }
    EXPECT_EQ(data.GetDisplayName(CombatAbilityType::FenwoKillRage), "Fenwo Kill Rage");
    EXPECT_EQ(data.GetAttributeModifiers(CombatAbilityType::DamageBoost),
              (std::vector<AbilityAttributeModifier>{
                  {CombatantAttributes::Damage, CombatantAttributeModType::Percent, 10.0f}}));
    // Stands last so that it covers registration, loading, the build and the lookups above. A
    // skipped or duplicate authored row would show up here as an Error line.
    for (const auto& line : sink->Lines()) EXPECT_EQ(line.level, Level::Info) << line.message;
}

// A weapon's name in a kind's name is the weapon the kind needs; the launcher
// kinds need the launcher; every kind has a card.
TEST_F(CombatAbilityDataTest, TheAuthoredRequirementsFollowTheKindsNamesAndEveryKindHasACard) {
    using Quor::Weapons::PlayerWeaponType;
    Quor::RegisterCoreContent(Engine::Content::Registry::Get());
    const auto config = Engine::Content::LoadAsset<Quor::AbilityConfig>("combat/ability_config");
    ASSERT_NE(config, nullptr);
    const CombatAbilityData data(config.get());
    // The search minds upper and lower case, so the one weapon is listed under both spellings,
    // Chaingun and ChainGun. PierceChainGun is found only by the second.
    const std::pair<const char*, PlayerWeaponType> weapons[] = {
        {"AssaultRifle", PlayerWeaponType::AssaultRifle}, {"Shotgun", PlayerWeaponType::Shotgun},
        {"RocketLauncher", PlayerWeaponType::RocketLauncher}, {"PlasmaRifle", PlayerWeaponType::PlasmaRifle},
        {"Chaingun", PlayerWeaponType::ChainGun}, {"ChainGun", PlayerWeaponType::ChainGun},
        {"Mellox", PlayerWeaponType::Mellox}, {"Harvex", PlayerWeaponType::Harvex}};
    for (int value = 1; value < CombatAbilityTypeCount; ++value) {
        const auto type = static_cast<CombatAbilityType>(value);
        const std::string name = CombatAbilityTypeName(type);
        SCOPED_TRACE(name);
        PlayerWeaponType expected = PlayerWeaponType::None;
        // There is no break, so with two matches the later entry would win. MultiShotShotgun
        // matches Shotgun alone, and a name without a match keeps None.
        for (const auto& [weaponName, weapon] : weapons)
            if (name.find(weaponName) != std::string::npos) expected = weapon;
        EXPECT_EQ(data.GetRequiredWeaponType(type), expected);
        // A launcher kind asks for a launcher and not for a weapon: FlameSkorlInferno matches no
        // weapon name, so it must give None above and FlameSkorl here.
        const bool launcherKind = name.starts_with("FlameSkorl");
        EXPECT_EQ(data.GetRequiredLauncherType(type), launcherKind ? Quor::Weapons::Launchers::PlayerLauncherType::FlameSkorl
                                                                    : Quor::Weapons::Launchers::PlayerLauncherType::None);
        EXPECT_NE(data.GetCardCategory(type), AbilityCardType::None);
        EXPECT_FALSE(data.GetSprite(type).empty());
        // Checked in one direction only: a kind tied to a weapon or launcher must have a Weapon
        // card, but a Weapon card on another kind is not ruled out.
        if (expected != PlayerWeaponType::None || launcherKind) {
            EXPECT_EQ(data.GetCardCategory(type), AbilityCardType::Weapon);
        }
    }
    for (CombatAbilityType plus : {CombatAbilityType::HealthPlus, CombatAbilityType::DamagePlus,
                                   CombatAbilityType::AttackSpeedPlus, CombatAbilityType::CritPlus}) {
        SCOPED_TRACE(CombatAbilityTypeName(plus));
        // An ASSERT, since the next line reads element 0, which an empty list does not have.
        ASSERT_EQ(data.GetPlusAbilityAttributeModifiers(plus).size(), 1u);
        EXPECT_GT(data.GetPlusAbilityAttributeModifiers(plus)[0].rewardCap, 0);
    }
}

TEST_F(CombatAbilityDataTest, TheCardAndIconLookupsGiveTheRowAndLogTheirOwnUnhandledText) {
    Quor::AbilityConfig config;
    // The assignment replaces the config's default rows, so this row is the one at index 0 that
    // the next lines fill.
    config.abilityData = {Row(CombatAbilityType::Agile, 1, "ability_agile")};
    config.abilityData[0].sprite = "ui/abilities/agile";
    config.abilityData[0].cardCategory = AbilityCardType::Defensive;
    const CombatAbilityData data(&config);
    EXPECT_EQ(data.GetSprite(CombatAbilityType::Agile), "ui/abilities/agile");
    EXPECT_EQ(data.GetCardCategory(CombatAbilityType::Agile), AbilityCardType::Defensive);
    EXPECT_TRUE(sink->Lines().empty());
    EXPECT_EQ(data.GetSprite(CombatAbilityType::Stagger), "");
    EXPECT_TRUE(sink->Contains(Level::Error, "Unhandled combat ability type: Stagger"));
    // Uses another missing kind than the sprite lookup, so the two messages can't be mixed up. The
    // card lookup's text has no colon or space before the name, and the expected string must match
    // that.
    EXPECT_EQ(data.GetCardCategory(CombatAbilityType::Knockback), AbilityCardType::None);
    EXPECT_TRUE(sink->Contains(Level::Error, "Unhandled combat ability typeKnockback"));
}

TEST(CombatAbilityTypeNames, EveryKindHasItsOwnNameAndOtherValuesTheirNumber) {
    EXPECT_EQ(CombatAbilityTypeName(CombatAbilityType::None), "None");
    EXPECT_EQ(CombatAbilityTypeName(CombatAbilityType::MultishotMellox), "MultishotMellox");
    // Names keep the spelling of their enumerators, Multishot for Mellox but MultiShot for
    // Shotgun. The log texts and the search for weapon names depend on it.
    EXPECT_EQ(CombatAbilityTypeName(CombatAbilityType::MultiShotShotgun), "MultiShotShotgun");
    EXPECT_EQ(CombatAbilityTypeName(CombatAbilityType::FlameSkorlInferno), "FlameSkorlInferno");
    // Values above or below the kinds come out as decimal text, sign included, so a bad value can
    // still be read from a log.
    EXPECT_EQ(CombatAbilityTypeName(static_cast<CombatAbilityType>(84)), "84");
    EXPECT_EQ(CombatAbilityTypeName(static_cast<CombatAbilityType>(-1)), "-1");
    // Ties the count to the last kind. The loops over the kinds stop at the count, so a kind added
    // after this one without raising it would not be visited.
    EXPECT_EQ(static_cast<int>(CombatAbilityType::FlameSkorlInferno), CombatAbilityTypeCount - 1);
}

}  // namespace
}  // namespace CombatTesting
