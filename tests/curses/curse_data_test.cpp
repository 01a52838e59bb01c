// The curses' display data and authored content, and the simulated
// opponent's random curse.

#include "curse_fixture.h"

#include "curses/buff_icon/buff_icon_animator.h"
#include "curses/curse_factory.h"
#include "engine/content/content.h"
#include "engine/random/random.h"
#include "modes/infinite_waves/bots/waves_pvp_bot.h"

#include <gtest/gtest.h>

#include <map>

namespace CurseTesting {
namespace {

// Tests that need display entries write them into config first. The retriever reads them while it
// is constructed, so entries must be there before it is built, directly or through StartLevel.
class CurseDataTest : public CurseFixture {};

TEST_F(CurseDataTest, ADuplicateTypeIsLoggedAndTheFirstEntryKept) {
    // The two entries for the same type differ in sprite and name, so the checks can tell which
    // one was kept. The damage entry comes after the duplicate to show that reading goes on past
    // it.
    config->curseDataSet = {{CurseType::IncreaseEnemyHp, "icons/first", "curse_enemy_hp_name", "curse_enemy_hp_description"},
                            {CurseType::IncreaseEnemyHp, "icons/second", "curse_enemy_damage_name", "x"},
                            {CurseType::IncreaseEnemyDamage, "icons/damage", "curse_enemy_damage_name",
                             "curse_enemy_damage_description"}};
    const CurseDataRetriever data(config);
    EXPECT_TRUE(Logged(Level::Error, "Duplicate curse data for IncreaseEnemyHp"));
    // The sprite comes back as a pointer that is null for a type without an entry, so this must
    // stop the test before the next line dereferences it.
    ASSERT_NE(data.GetCurseSprite(CurseType::IncreaseEnemyHp), nullptr);
    EXPECT_EQ(*data.GetCurseSprite(CurseType::IncreaseEnemyHp), "icons/first");
    EXPECT_EQ(data.GetCurseName(CurseType::IncreaseEnemyHp), "Thick Skin");
    EXPECT_EQ(data.GetCurseDescription(CurseType::IncreaseEnemyDamage), "Enemies deal more damage.");
    // A type without an entry: no sprite, empty texts.
    EXPECT_EQ(data.GetCurseSprite(CurseType::IncreaseEnemyMoveSpeed), nullptr);
    EXPECT_EQ(data.GetCurseName(CurseType::IncreaseEnemyMoveSpeed), "");
    EXPECT_EQ(data.GetCurseDescription(CurseType::IncreaseEnemyMoveSpeed), "");
}

TEST_F(CurseDataTest, WithoutAConfigThereIsNoEntryAndCursesUseTheDefaults) {
    // This retriever is never installed. The getters are called on it directly and must cope with
    // the null config themselves.
    const CurseDataRetriever data(nullptr);
    EXPECT_EQ(data.Config(), nullptr);
    EXPECT_EQ(data.GetCurseName(CurseType::IncreaseEnemyHp), "");
    // Nothing installed: the curses keep working on the default tuning.
    StartLevel(Quor::ModeType::Chapters);
    // StartLevel has just installed a retriever over the fixture's config, so clearing it has to
    // come after that call and before the curse is added.
    CurseDataRetriever::Install(nullptr);
    auto& enemy = Spawn();
    Curses().AddCurse(CurseType::IncreaseEnemyDamage, "Bot", "bot");
    // One added curse is one tier, which reads as 0.05 in the enemy's Percent damage modifier.
    EXPECT_FLOAT_EQ(Percent(enemy, CombatantAttributes::Damage), 0.05f);
    EXPECT_EQ(Curses().FindCurse(CurseType::IncreaseEnemyDamage)->Name(), "");
}

TEST_F(CurseDataTest, CursesReadTheirNamesFromTheGamesData) {
    // The data holds text keys, while the curse hands out the looked-up text:
    // curse_enemy_attack_speed_name must come back as "Frenzy".
    config->curseDataSet = {{CurseType::IncreaseEnemyAttackSpeed, "", "curse_enemy_attack_speed_name",
                             "curse_enemy_attack_speed_description"}};
    StartLevel(Quor::ModeType::Chapters);
    Curses().AddCurse(CurseType::IncreaseEnemyAttackSpeed, "Bot", "bot");
    const auto* curse = Curses().FindCurse(CurseType::IncreaseEnemyAttackSpeed);
    EXPECT_EQ(curse->Name(), "Frenzy");
    EXPECT_EQ(curse->Description(), "Enemies attack faster.");
    EXPECT_EQ(curse->Type(), CurseType::IncreaseEnemyAttackSpeed);
}

TEST_F(CurseDataTest, TheFactoryMakesEachRealTypeAndNothingElse) {
    // The range goes one step past the real types on both sides: 0 and 5 must give null, 1 to 4 a
    // curse.
    for (int value = 0; value <= 5; ++value) {
        const auto type = static_cast<CurseType>(value);
        const auto curse = Quor::Combat::Curses::CurseFactory::Create(type);
        ASSERT_EQ(curse != nullptr, value >= 1 && value <= 4) << value;
        if (curse) {
            EXPECT_EQ(curse->Type(), type);
            // A new curse holds no tier yet; the factory only creates it.
            EXPECT_EQ(curse->Tier(), 0);
        }
    }
}

// The game's authored tuning: four entries with texts in the English table,
// the effects and icon it names, and the level scene's controller template.
TEST_F(CurseDataTest, TheAuthoredTuningLoads) {
    const auto authored = Engine::Content::LoadAsset<CurseConfig>("combat/curse_config");
    ASSERT_NE(authored, nullptr);
    EXPECT_EQ(authored->curseDataSet.size(), 4u);
    const CurseDataRetriever data(authored);
    // Duplicates are logged during construction, so the log can be checked before any getter runs.
    // The text is matched as a part of the message, which covers a duplicate of any type.
    EXPECT_FALSE(Logged(Level::Error, "Duplicate"));
    for (CurseType type : {CurseType::IncreaseEnemyHp, CurseType::IncreaseEnemyDamage,
                           CurseType::IncreaseEnemyAttackSpeed, CurseType::IncreaseEnemyMoveSpeed}) {
        EXPECT_FALSE(data.GetCurseName(type).empty());
        EXPECT_FALSE(data.GetCurseDescription(type).empty());
        ASSERT_NE(data.GetCurseSprite(type), nullptr);
    }
    // Checked after the loop, so that a text key missing from the table shows up whether it is
    // looked up at construction or in a getter.
    EXPECT_FALSE(Logged(Level::Error, "Localization Error"));
    EXPECT_TRUE(authored->enemyHpIncreaseSfx.IsSet());
    EXPECT_TRUE(authored->enemyDamageIncreaseSfx.IsSet());
    EXPECT_TRUE(authored->enemyAttackSpeedIncreaseSfx.IsSet());
    EXPECT_TRUE(authored->enemyMovementSpeedIncreaseSfx.IsSet());
    ASSERT_NE(authored->buffStrikeVfx, nullptr);
    ASSERT_NE(authored->curseStrikeVfx, nullptr);
    ASSERT_NE(authored->buffIconPrefab, nullptr);
    // Instantiating the icon is what makes its animator warn about unset images, so the log check
    // below needs this copy. "sprite is null" matches both the icon and the outline warning.
    Engine::GameObject* icon = Engine::Instantiate(authored->buffIconPrefab);
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->GetComponent<Quor::UI::BuffIconAnimator>(), nullptr);
    EXPECT_FALSE(Logged(Level::Warning, "sprite is null"));
    // The strikes are plain copies that end themselves.
    Engine::Ref<Engine::GameObject> strike = Engine::Instantiate(authored->buffStrikeVfx);
    Engine::Ref<Engine::GameObject> curseStrike = Engine::Instantiate(authored->curseStrikeVfx);
    ASSERT_TRUE(strike);
    Frames(120);
    EXPECT_FALSE(strike);
    EXPECT_FALSE(curseStrike);
    Engine::GameObject* curses = Engine::Instantiate(Engine::Content::LoadTemplate("templates/gameplay/curse_controller"));
    ASSERT_NE(curses, nullptr);
    EXPECT_NE(curses->GetComponent<CurseController>(), nullptr);
}

// The opponent's curse is drawn from the real types only, and carries its name and id.
TEST_F(CurseDataTest, ARandomCurseIsOneOfTheFourRealTypes) {
    StartLevel(Quor::ModeType::Chapters);
    Quor::WavesPvpBot bot;
    // The id comes before the name here; the checks on source and sourceId below would catch the
    // two being swapped.
    bot.Init("bot-3", "Rival", 100, 75, 20.0f, 20.0f, 50);
    // The fixed seed makes the draws repeatable. Seeding after Init keeps the sequence independent
    // of anything Init might draw.
    Engine::Random::InitState(7);
    std::map<CurseType, int> drawn;
    for (int i = 0; i < 400; ++i) bot.SendRandomCurse();
    // The fixture's CurseGained subscription fills gained, one record for each curse sent.
    ASSERT_EQ(gained.size(), 400u);
    for (const Gain& gain : gained) {
        ++drawn[gain.type];
        EXPECT_EQ(gain.source, "Rival");
        EXPECT_EQ(gain.sourceId, "bot-3");
    }
    EXPECT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn.count(CurseType::None), 0u);
    // An even draw gives about 400 / 4 = 100 of each type, so a floor of 50 leaves room for chance
    // and still catches a type that is rarely picked.
    for (const auto& [type, count] : drawn) EXPECT_GT(count, 50) << Quor::Combat::Curses::CurseTypeName(type);
    EXPECT_FALSE(Logged(Level::Error, "Unhandled curse type"));
}

TEST_F(CurseDataTest, ARandomCurseWithoutALevelGoesNowhere) {
    Quor::WavesPvpBot bot;
    bot.Init("bot-1", "Rival", 100, 75, 20.0f, 20.0f, 50);
    // StartLevel was not called, so there is no curse controller to receive this. The fixture
    // listens to the event from SetUp on, so a curse that got through would be recorded.
    bot.SendRandomCurse();
    EXPECT_TRUE(gained.empty());
}

}  // namespace
}  // namespace CurseTesting
