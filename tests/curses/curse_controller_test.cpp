// The curse controller in a level: stacking, queueing between waves, what
// present and later enemies get, timers and the messages of bad calls.

#include "curse_fixture.h"

#include "combat/combatant.h"
#include "combat/health.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"

#include <gtest/gtest.h>

namespace CurseTesting {
namespace {

class CurseControllerTest : public CurseFixture {};

struct StatCase {
    CurseType type;
    CombatantAttributes attribute;
    float step;  // the fixture's tuning
};

class StatCurseTest : public CurseFixture, public ::testing::WithParamInterface<StatCase> {};

// Two gains during a wave: every enemy present and every later one carries
// two steps of the curse's Percent entry.
TEST_P(StatCurseTest, TwoGainsDuringAWaveReachPresentAndLaterEnemies) {
    const StatCase c = GetParam();
    StartLevel();
    StartWave();
    auto& first = Spawn();
    auto& second = Spawn(100, {7, 0, 5});
    Curses().AddCurse(c.type, "Bot", "bot-1");
    EXPECT_FLOAT_EQ(Percent(first, c.attribute), c.step);
    Curses().AddCurse(c.type, "Bot", "bot-1");
    EXPECT_FLOAT_EQ(Percent(first, c.attribute), 2 * c.step);
    EXPECT_FLOAT_EQ(Percent(second, c.attribute), 2 * c.step);
    auto& later = Spawn(100, {3, 0, 5});
    EXPECT_FLOAT_EQ(Percent(later, c.attribute), 2 * c.step);
    EXPECT_EQ(Curses().FindCurse(c.type)->Tier(), 2);
    EXPECT_EQ(gained.size(), 2u);
    // The other attributes are untouched.
    for (CombatantAttributes other :
         {CombatantAttributes::Damage, CombatantAttributes::AttackSpeed, CombatantAttributes::MovementSpeed})
        if (other != c.attribute) {
            EXPECT_FLOAT_EQ(Percent(later, other), 0.0f);
        }
}

// The last removal takes the whole bonus off the present enemies.
TEST_P(StatCurseTest, TheLastRemovalTakesTheBonusOffAndLaterEnemiesGetNone) {
    const StatCase c = GetParam();
    StartLevel(Quor::ModeType::Chapters);
    auto& enemy = Spawn();
    Curses().AddCurse(c.type, "Bot", "bot-1");
    Curses().RemoveCurse(c.type);
    EXPECT_FLOAT_EQ(Percent(enemy, c.attribute), 0.0f);
    EXPECT_EQ(Curses().FindCurse(c.type), nullptr);
    EXPECT_FLOAT_EQ(Percent(Spawn(100, {3, 0, 5}), c.attribute), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Curses, StatCurseTest,
                         ::testing::Values(StatCase{CurseType::IncreaseEnemyDamage, CombatantAttributes::Damage, 0.05f},
                                           StatCase{CurseType::IncreaseEnemyAttackSpeed,
                                                    CombatantAttributes::AttackSpeed, 0.07f},
                                           StatCase{CurseType::IncreaseEnemyMoveSpeed,
                                                    CombatantAttributes::MovementSpeed, 0.09f}),
                         [](const auto& info) { return Quor::Combat::Curses::CurseTypeName(info.param.type); });

TEST_F(CurseControllerTest, ACurseBetweenWavesWaitsForTheNextWaveAndCarriesItsSender) {
    StartLevel();
    auto& enemy = Spawn();
    ASSERT_TRUE(Curses().QueueCurses());  // before the first wave
    Curses().AddCurse(CurseType::IncreaseEnemyDamage, "Rival", "rival-7");
    EXPECT_FLOAT_EQ(Percent(enemy, CombatantAttributes::Damage), 0.0f);
    EXPECT_TRUE(gained.empty());
    ASSERT_EQ(Curses().QueuedCurses().size(), 1u);
    StartWave(1);
    EXPECT_FALSE(Curses().QueueCurses());
    EXPECT_TRUE(Curses().QueuedCurses().empty());
    EXPECT_FLOAT_EQ(Percent(enemy, CombatantAttributes::Damage), 0.05f);
    ASSERT_EQ(gained.size(), 1u);
    EXPECT_EQ(gained[0].type, CurseType::IncreaseEnemyDamage);
    EXPECT_EQ(gained[0].source, "Rival");
    EXPECT_EQ(gained[0].sourceId, "rival-7");

    // Cleared: queueing again, timed curses too; a second start applies them in order.
    ClearWave(1);
    Curses().AddTimedCurse(CurseType::IncreaseEnemyMoveSpeed, 5.0f, "B", "b");
    Curses().AddCurse(CurseType::IncreaseEnemyDamage, "C", "c");
    EXPECT_EQ(gained.size(), 1u);
    StartWave(2);
    ASSERT_EQ(gained.size(), 3u);
    EXPECT_EQ(gained[1].source, "B");
    EXPECT_EQ(gained[2].source, "C");
    EXPECT_FLOAT_EQ(Percent(enemy, CombatantAttributes::Damage), 0.10f);
    const auto current = Curses().GetCurrentCurses();
    ASSERT_EQ(current.size(), 2u);
    EXPECT_EQ(current[0], std::make_pair(CurseType::IncreaseEnemyDamage, -1.0f));
    EXPECT_EQ(current[1], std::make_pair(CurseType::IncreaseEnemyMoveSpeed, 5.0f));
}

// A listener of CurseGained that clears a wave while the queue is applied:
// what arrives then waits for the next start instead of being lost.
TEST_F(CurseControllerTest, AGainListenerThatClearsAWaveQueuesForTheNextStart) {
    StartLevel();
    bool reentered = false;
    auto listener = CurseController::CurseGained.Subscribe([&](CurseType, const std::string&, const std::string&) {
        if (reentered) return;
        reentered = true;
        ClearWave(1);
        Curses().AddCurse(CurseType::IncreaseEnemyHp, "Late", "late");
    });
    Curses().AddCurse(CurseType::IncreaseEnemyDamage, "A", "a");
    Curses().AddCurse(CurseType::IncreaseEnemyAttackSpeed, "B", "b");
    StartWave(1);
    // The listener cleared after the first: the rest waits with what it sent.
    EXPECT_NE(Curses().FindCurse(CurseType::IncreaseEnemyDamage), nullptr);
    EXPECT_EQ(Curses().FindCurse(CurseType::IncreaseEnemyAttackSpeed), nullptr);
    EXPECT_EQ(Curses().FindCurse(CurseType::IncreaseEnemyHp), nullptr);
    ASSERT_EQ(Curses().QueuedCurses().size(), 2u);
    StartWave(2);
    EXPECT_NE(Curses().FindCurse(CurseType::IncreaseEnemyAttackSpeed), nullptr);
    EXPECT_NE(Curses().FindCurse(CurseType::IncreaseEnemyHp), nullptr);
    EXPECT_TRUE(Curses().QueuedCurses().empty());
    EXPECT_EQ(gained.size(), 3u);
}

struct ModeCase {
    Quor::ModeType type;
    bool queues;
};

class CurseModeTest : public CurseFixture, public ::testing::WithParamInterface<ModeCase> {};

// Only infinite waves holds curses back; elsewhere they apply at once.
TEST_P(CurseModeTest, OnlyInfiniteWavesQueues) {
    StartLevel(GetParam().type);
    auto& enemy = Spawn();
    EXPECT_EQ(Curses().QueueCurses(), GetParam().queues);
    Curses().AddCurse(CurseType::IncreaseEnemyDamage, "Bot", "bot");
    EXPECT_FLOAT_EQ(Percent(enemy, CombatantAttributes::Damage), GetParam().queues ? 0.0f : 0.05f);
    EXPECT_EQ(gained.size(), GetParam().queues ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Curses, CurseModeTest,
                         ::testing::Values(ModeCase{Quor::ModeType::InfiniteWavesPvp, true},
                                           ModeCase{Quor::ModeType::Chapters, false},
                                           ModeCase{Quor::ModeType::Testbed, false},
                                           ModeCase{Quor::ModeType::Gauntlet, false}),
                         [](const auto& info) { return Quor::ModeTypeName(info.param.type); });

// Kept as the game has it: the first gain raises present enemies twice
// (tier 1, then Apply), later ones once per tier.
TEST_F(CurseControllerTest, TheHealthCurseGivesPresentEnemiesTwoStepsAndLaterOnesOnePerTier) {
    StartLevel(Quor::ModeType::Chapters);
    std::vector<Quor::AI::EnemyController*> present{&Spawn(100), &Spawn(200, {6, 0, 5}), &Spawn(40, {4, 0, 5})};
    present[0]->GetHealth()->TakeDamage(30, Quor::Combat::DamageSource::Player);
    Curses().AddCurse(CurseType::IncreaseEnemyHp, "Bot", "bot");
    EXPECT_EQ(MaxHealth(*present[0]), 200);  // 100 + 2 × 0.5 × 100
    EXPECT_EQ(MaxHealth(*present[1]), 400);
    EXPECT_EQ(MaxHealth(*present[2]), 80);
    auto& later = Spawn(100, {2, 0, 5});
    EXPECT_EQ(MaxHealth(later), 150);
    // A second tier: one more step on everyone present, two on later enemies.
    Curses().AddCurse(CurseType::IncreaseEnemyHp, "Bot", "bot");
    EXPECT_EQ(MaxHealth(*present[0]), 250);
    EXPECT_EQ(MaxHealth(later), 200);
    EXPECT_EQ(MaxHealth(Spawn(100, {8, 0, 5})), 200);
    // A lost tier lowers the maximum by one step and keeps the current health.
    const int current = present[0]->GetHealth()->CurrentHealth();
    Curses().RemoveCurse(CurseType::IncreaseEnemyHp);
    EXPECT_EQ(MaxHealth(*present[0]), 200);
    EXPECT_EQ(present[0]->GetHealth()->CurrentHealth(), current);
}

// Kept as the game has it: a removal that leaves tiers forgets the curse,
// and the remaining tier's bonus stays on the enemies that got it.
TEST_F(CurseControllerTest, ARemovalThatLeavesTiersForgetsTheCurseButNotItsBonus) {
    StartLevel(Quor::ModeType::Chapters);
    auto& enemy = Spawn();
    Curses().AddCurse(CurseType::IncreaseEnemyDamage, "Bot", "bot");
    Curses().AddCurse(CurseType::IncreaseEnemyDamage, "Bot", "bot");
    Curses().RemoveCurse(CurseType::IncreaseEnemyDamage);
    EXPECT_EQ(Curses().FindCurse(CurseType::IncreaseEnemyDamage), nullptr);
    EXPECT_TRUE(Curses().GetCurrentCurses().empty());
    EXPECT_FLOAT_EQ(Percent(enemy, CombatantAttributes::Damage), 0.05f);
    EXPECT_FLOAT_EQ(Percent(Spawn(100, {3, 0, 5}), CombatantAttributes::Damage), 0.0f);
    ASSERT_EQ(removed.size(), 1u);
    // A new gain starts over at tier 1.
    Curses().AddCurse(CurseType::IncreaseEnemyDamage, "Bot", "bot");
    EXPECT_EQ(Curses().FindCurse(CurseType::IncreaseEnemyDamage)->Tier(), 1);
    EXPECT_FLOAT_EQ(Percent(enemy, CombatantAttributes::Damage), 0.10f);
}

TEST_F(CurseControllerTest, TwoTimedGainsShareOneTimerThatRemovesOneTierWhenItRunsOut) {
    StartLevel(Quor::ModeType::Chapters);
    auto& enemy = Spawn();
    Curses().AddTimedCurse(CurseType::IncreaseEnemyAttackSpeed, 10.0f, "Bot", "bot");
    Curses().AddTimedCurse(CurseType::IncreaseEnemyAttackSpeed, 10.0f, "Bot", "bot");
    Curses().AddCurse(CurseType::IncreaseEnemyMoveSpeed, "Bot", "bot");
    EXPECT_EQ(Curses().FindCurse(CurseType::IncreaseEnemyAttackSpeed)->Tier(), 2);
    auto current = Curses().GetCurrentCurses();
    ASSERT_EQ(current.size(), 2u);
    EXPECT_EQ(current[0], std::make_pair(CurseType::IncreaseEnemyAttackSpeed, 20.0f));
    EXPECT_EQ(current[1], std::make_pair(CurseType::IncreaseEnemyMoveSpeed, -1.0f));

    const double step = Engine::Time::FixedDeltaTime();
    Frames(static_cast<int>(19.5 / step), step);
    ASSERT_NE(Curses().FindCurse(CurseType::IncreaseEnemyAttackSpeed), nullptr);
    EXPECT_NEAR(Curses().GetCurrentCurses()[0].second, 0.5f, 0.05f);
    Frames(static_cast<int>(1.0 / step), step);
    EXPECT_EQ(Curses().FindCurse(CurseType::IncreaseEnemyAttackSpeed), nullptr);
    EXPECT_EQ(removed, std::vector<CurseType>{CurseType::IncreaseEnemyAttackSpeed});
    EXPECT_FLOAT_EQ(Percent(enemy, CombatantAttributes::AttackSpeed), 0.07f);  // the tier left behind
    current = Curses().GetCurrentCurses();
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(current[0].first, CurseType::IncreaseEnemyMoveSpeed);
    // The timer went with it: nothing more is removed.
    Frames(100, step);
    EXPECT_EQ(removed.size(), 1u);
}

struct MessageCase {
    const char* name;
    void (*call)(CurseController&);
    Level level;
    const char* message;
    bool raisesRemoved;
};

class CurseMessageTest : public CurseFixture, public ::testing::WithParamInterface<MessageCase> {};

// Bad calls log and change nothing (CurseRemoved is raised for an inactive type all the same).
TEST_P(CurseMessageTest, BadCallsLogAndAddNothing) {
    const MessageCase c = GetParam();
    StartLevel(Quor::ModeType::Chapters);
    auto& enemy = Spawn();
    c.call(Curses());
    EXPECT_TRUE(Logged(c.level, c.message)) << c.name;
    EXPECT_TRUE(Curses().GetCurrentCurses().empty());
    EXPECT_TRUE(gained.empty());
    EXPECT_EQ(removed.size(), c.raisesRemoved ? 1u : 0u);
    EXPECT_EQ(MaxHealth(enemy), 100);
    // Nothing is left behind for the timers to remove later.
    Frames(60, 0.5);
    EXPECT_EQ(removed.size(), c.raisesRemoved ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Curses, CurseMessageTest,
    ::testing::Values(
        MessageCase{"remove inactive", [](CurseController& c) { c.RemoveCurse(CurseType::IncreaseEnemyHp); },
                    Level::Warning, "No curse of type IncreaseEnemyHp found, cannot remove.", true},
        MessageCase{"timed zero",
                    [](CurseController& c) { c.AddTimedCurse(CurseType::IncreaseEnemyDamage, 0.0f, "Bot", "b"); },
                    Level::Error, "Timed curses must have a duration longer than 0", false},
        MessageCase{"timed negative",
                    [](CurseController& c) { c.AddTimedCurse(CurseType::IncreaseEnemyDamage, -3.0f, "Bot", "b"); },
                    Level::Error, "Timed curses must have a duration longer than 0", false},
        MessageCase{"none", [](CurseController& c) { c.AddCurse(CurseType::None, "Bot", "b"); }, Level::Error,
                    "Unhandled curse type: None", false},
        MessageCase{"timed none", [](CurseController& c) { c.AddTimedCurse(CurseType::None, 5.0f, "Bot", "b"); },
                    Level::Error, "Unhandled curse type: None", false},
        MessageCase{"out of range",
                    [](CurseController& c) { c.AddCurse(static_cast<CurseType>(9), "Bot", "b"); }, Level::Error,
                    "Unhandled curse type: 9", false}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

struct TrackerCase {
    CurseType type;
    Quor::Audio::SfxConfig CurseConfig::*sfx;
    const char* trackerName;
};

class CurseTrackerTest : public CurseFixture, public ::testing::WithParamInterface<TrackerCase> {};

// A set running sound plays on a tracker under the gameplay controller that
// goes with the curse's last tier; an unset one makes no tracker.
TEST_P(CurseTrackerTest, TheRunningSoundLivesOnANamedTrackerWhileTheCurseIsActive) {
    const TrackerCase c = GetParam();
    (*config).*c.sfx = Quor::Audio::SfxConfig{.sfxName = "curse_loop", .looping = true};
    StartLevel(Quor::ModeType::Chapters);
    Curses().AddCurse(c.type, "Bot", "bot");
    Curses().AddCurse(c.type, "Bot", "bot");  // a second tier makes no second tracker
    Engine::Transform* tracker = controller->GetTransform().Find(c.trackerName);
    ASSERT_NE(tracker, nullptr) << c.trackerName;
    EXPECT_EQ(controller->GetTransform().ChildCount(), 1u);
    Curses().RemoveCurse(c.type);
    Frames(1);
    // Forgotten with a tier left: the sound runs on.
    EXPECT_NE(controller->GetTransform().Find(c.trackerName), nullptr);
    Curses().AddCurse(c.type, "Bot", "bot");
    Curses().RemoveCurse(c.type);
    Frames(1);
    EXPECT_EQ(controller->GetTransform().ChildCount(), 1u);  // the new curse's tracker went with its last tier
}

TEST_P(CurseTrackerTest, AnUnsetSoundMakesNoTracker) {
    StartLevel(Quor::ModeType::Chapters);
    Curses().AddCurse(GetParam().type, "Bot", "bot");
    EXPECT_EQ(controller->GetTransform().ChildCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Curses, CurseTrackerTest,
    ::testing::Values(TrackerCase{CurseType::IncreaseEnemyHp, &CurseConfig::enemyHpIncreaseSfx, "EnemyHpCurseSfxTracker"},
                      TrackerCase{CurseType::IncreaseEnemyDamage, &CurseConfig::enemyDamageIncreaseSfx,
                                  "IncreaseEnemyDamageCurseSfxTracker"},
                      TrackerCase{CurseType::IncreaseEnemyAttackSpeed, &CurseConfig::enemyAttackSpeedIncreaseSfx,
                                  "IncreaseEnemyAttackSpeedCurseSfxTracker"},
                      TrackerCase{CurseType::IncreaseEnemyMoveSpeed, &CurseConfig::enemyMovementSpeedIncreaseSfx,
                                  "IncreaseEnemyMoveSpeedCurseSfxTracker"}),
    [](const auto& info) { return Quor::Combat::Curses::CurseTypeName(info.param.type); });

}  // namespace
}  // namespace CurseTesting
