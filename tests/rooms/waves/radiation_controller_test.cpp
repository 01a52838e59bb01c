// The radiation zone: its box from the room's size, the start delay, the
// growth and where it stops, the damage on its cooldown, the push back of
// each kill, and its end at LevelDestruction.

#include "waves_fixture.h"

#include "core/gameplay_events.h"
#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "levels/level_config.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

namespace WavesTesting {
namespace {

using Quor::Combat::DamageType;

// Only the switch and the start delay are set here. Every other radiation value keeps the default
// of the config type, and the growth, damage and cooldown numbers asserted below rest on those
// defaults.
std::shared_ptr<Quor::Levels::QuorLevelConfig> RadiationConfig(float startDelay = 1.0f) {
    auto config = std::make_shared<Quor::Levels::QuorLevelConfig>();
    config->radConfig.radiationEnabled = true;
    config->radConfig.startDelay = startDelay;
    return config;
}

// Passes when each of the three components differs by less than 0.001.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-3f)); }

// Drives the radiation controller that WavesFixture creates. Tests read its box directly, and
// reach it otherwise only through the room's config, the state changes, the clock and the death
// event.
class RadiationTest : public WavesFixture {
protected:
    void SetUp() override {
        WavesFixture::SetUp();
        // Has to follow the base SetUp, which writes fx/cloud into the scratch content root.
        radiation->SetRadiationPrefab(Engine::Content::LoadTemplate("fx/cloud"));
    }
    // A room of that size with that configuration, run into combat.
    void RunRoom(std::shared_ptr<Quor::Levels::LevelConfig> config, glm::ivec2 size = {11, 22}) {
        // The config goes onto the asset before the run, because the zone is set up from it on the
        // way into combat. A null config makes a room without radiation.
        auto room = Room({}, size);
        room->config = std::move(config);
        RunToCombat(room);
    }
    // Into the next room: the last one destroyed, the new one in combat.
    void NextRoom(std::shared_ptr<Quor::Levels::LevelConfig> config) {
        // Walks the states that end a room one by one. The zone ends at LevelDestruction, and
        // RunRoom then enters LevelConstruction for the new room.
        Enter(State::PostCombat);
        Enter(State::LevelComplete);
        Enter(State::LevelDestruction);
        RunRoom(std::move(config));
    }
    // Extents are half sizes, so a growth of 1 here lengthens the box by 2. The value can drop
    // below zero after kills.
    float HalfLength() const { return radiation->RadiationBounds().extents.z; }
    float Front() const { return radiation->RadiationBounds().Max().z; }
    static int HealthOf(Engine::GameObject& hero) { return hero.GetComponent<Quor::Combat::Health>()->CurrentHealth(); }
    // Physics steps of 0.02 s.
    void Steps(int count) { Frames(count, 0.02); }
};

// For the 11 by 22 room the centre x is 11 / 2 = 5.5 and the width 3 × 11 = 33. The length starts
// at zero, so front and back face both lie at z -5, the default offset.
TEST_F(RadiationTest, TheBoxReadsCellsAsWorldUnitsAndIgnoresTheRoomRoot) {
    RunRoom(RadiationConfig());
    const Engine::Bounds& box = radiation->RadiationBounds();
    EXPECT_TRUE(Near(box.center, {5.5f, 0.0f, -5.0f}));
    EXPECT_TRUE(Near(box.Size(), {33.0f, 10.0f, 0.0f}));
    EXPECT_FLOAT_EQ(radiation->MaxLength(), 22.0f);
    ASSERT_NE(radiation->RadiationCloud(), nullptr);
    EXPECT_TRUE(Near(radiation->RadiationCloud()->GetTransform().Position(), {5.5f, 0.0f, -5.0f}));
    EXPECT_TRUE(radiation->StartDelayRunning());
    EXPECT_FALSE(radiation->RadActive());
}

// The half-length grows 0.25 a second and the centre moves forward by the same amount. The two add
// up at the front, 0.5 a second, and cancel at the back, which stays at -5.
TEST_F(RadiationTest, AfterTheDelayTheFrontAdvancesTwiceTheSpeedUntilTheHalfLengthPassesTheRoomLength) {
    RunRoom(RadiationConfig());
    Seconds(1.0);
    EXPECT_FALSE(radiation->StartDelayRunning());
    EXPECT_TRUE(radiation->RadActive());
    const float front = Front();
    Seconds(2.0);
    EXPECT_NEAR(Front() - front, 1.0f, 0.06f) << "0.5 a second";
    EXPECT_NEAR(radiation->RadiationBounds().Min().z, -5.0f, 1e-3f) << "the back face stays";
    // The cloud rides the front face.
    EXPECT_NEAR(radiation->RadiationCloud()->GetTransform().Position().z, Front(), 1e-3f);
    // Reaching a half-length of 22 takes 22 / 0.25 = 88 s. With the 2 s already grown, 90 more are
    // enough.
    Seconds(90.0);
    EXPECT_FALSE(radiation->RadActive());
    // Growth ends on the step that passes 22, so the half-length lands slightly above it, and the
    // front just beyond -5 + 2 × 22 = 39.
    EXPECT_GT(HalfLength(), 22.0f);
    EXPECT_LT(HalfLength(), 22.1f);
    EXPECT_GT(Front(), 39.0f);
    const float stopped = Front();
    Seconds(5.0);
    EXPECT_FLOAT_EQ(Front(), stopped) << "it does not grow again";
}

TEST_F(RadiationTest, TheHeroInsideTakesRadiationOnceThenAfterTwoSecondsThenEverySecond) {
    // The zone takes the hero's health when it is set up.
    Engine::GameObject& hero = MakeHero({5.0f, 0.0f, 30.0f});
    RunRoom(RadiationConfig(0.0f));
    // With no delay the front has moved to about -5 + 4 × 0.5 = -3. The hero at z 30 is still far
    // outside, while z -4, used next, is inside.
    Seconds(4.0);
    EXPECT_EQ(HealthOf(hero), 100) << "outside the zone";
    hero.GetTransform().SetPosition({5.0f, 0.0f, -4.0f});
    Steps(1);
    EXPECT_EQ(HealthOf(hero), 95);
    // 95 steps are 1.9 s and the next 10 make 2.1 s, which brackets the 2 s cooldown.
    Steps(95);
    EXPECT_EQ(HealthOf(hero), 95) << "the first cooldown is the component's 2 s";
    Steps(10);
    EXPECT_EQ(HealthOf(hero), 90);
    // The second hit fell about 2 s after the first, so these 45 steps end just short of 1 s after
    // it, and the next 10 pass it.
    Steps(45);
    EXPECT_EQ(HealthOf(hero), 90);
    Steps(10);
    EXPECT_EQ(HealthOf(hero), 85) << "later cooldowns are the room's 1 s";
    // Out of the zone it waits, ready, and hits on the first step back in.
    hero.GetTransform().SetPosition({5.0f, 0.0f, 30.0f});
    Steps(200);
    EXPECT_EQ(HealthOf(hero), 85);
    hero.GetTransform().SetPosition({5.0f, 0.0f, -4.0f});
    Steps(1);
    EXPECT_EQ(HealthOf(hero), 80);
}

// A full hit takes 5, leaving 95. A hero resisting fire must lose all 5, one resisting radiation
// less, which shows the type the zone deals.
TEST_F(RadiationTest, TheHitIsOfTypeRadiation) {
    struct Case {
        DamageType resisted;
        bool reduced;
    };
    for (const Case& c : {Case{DamageType::FireDamage, false}, Case{DamageType::Radiation, true}}) {
        SCOPED_TRACE(static_cast<int>(c.resisted));
        Engine::GameObject& hero = MakeHero({5.0f, 0.0f, -5.0f}, true, c.resisted);
        RunRoom(RadiationConfig(0.0f));
        Steps(1);
        if (c.reduced)
            EXPECT_GT(HealthOf(hero), 95);
        else
            EXPECT_EQ(HealthOf(hero), 95);
        // The zone ends before its hero is destroyed. The next pass then makes its own hero, and
        // the new zone takes that one's health.
        Enter(State::LevelDestruction);
        Engine::Destroy(hero);
        Frames(1);
    }
}

// 200 steps are 4 s, longer than the first cooldown. The zone must still be ready at the end,
// since a cooldown begins only with a hit that found health to take.
TEST_F(RadiationTest, AHeroWithoutHealthTakesNothingAndNothingBreaks) {
    MakeHero({5.0f, 0.0f, -5.0f}, false);
    RunRoom(RadiationConfig(0.0f));
    Steps(200);
    EXPECT_TRUE(radiation->CanDamage());
    EXPECT_FALSE(radiation->DamageCooldownRunning());
}

TEST_F(RadiationTest, EachKillPushesTheFrontBackFourAlsoAfterGrowthStopped) {
    RunRoom(RadiationConfig());
    Seconds(11.0);  // half-length about 2.5
    const float front = Front();
    // The front moves 4 because the half-length loses 2 and the centre goes back 2, so the back
    // face keeps its place. Here the half-length falls from about 2.5 to 0.5, and the second kill
    // takes it to about -1.5.
    Quor::GameplayEvents::EnemyDeath(&MakeEnemy());
    EXPECT_NEAR(Front(), front - 4.0f, 1e-3f);
    EXPECT_NEAR(radiation->RadiationBounds().Min().z, -5.0f, 1e-3f);
    // Below zero the box holds nothing until it grows back.
    Quor::GameplayEvents::EnemyDeath(&MakeEnemy());
    EXPECT_LT(HalfLength(), 0.0f);
    const float negative = HalfLength();
    Quor::GameplayEvents::EnemyDeath(&MakeEnemy());
    EXPECT_FLOAT_EQ(HalfLength(), negative) << "no push while the half-length is not above 0";
    // With a negative half-length the front lies behind the back face, at about -8 against -5, so
    // no point can be between them.
    EXPECT_FALSE(radiation->RadiationBounds().Contains({5.0f, 0.0f, -5.0f}));
    // Stopped growing, kills still push it back and it stays back.
    Seconds(200.0);
    ASSERT_FALSE(radiation->RadActive());
    const float stopped = Front();
    Quor::GameplayEvents::EnemyDeath(&MakeEnemy());
    Seconds(5.0);
    EXPECT_NEAR(Front(), stopped - 4.0f, 1e-3f);
}

TEST_F(RadiationTest, ASidewaysOffsetIsAppliedOnceAtSetUp) {
    // Set before the room runs, because the offset is read when the zone is set up. The centre x
    // becomes 5.5 + 2 = 7.5, and growth afterwards may change z alone.
    radiation->SetCenterOffset({2.0f, 1.0f, -5.0f});
    RunRoom(RadiationConfig(0.0f));
    EXPECT_TRUE(Near(radiation->RadiationBounds().center, {7.5f, 1.0f, -5.0f}));
    Seconds(10.0);
    const glm::vec3 center = radiation->RadiationBounds().center;
    EXPECT_FLOAT_EQ(center.x, 7.5f);
    EXPECT_FLOAT_EQ(center.y, 1.0f);
    EXPECT_NEAR(radiation->RadiationBounds().Min().z, -5.0f, 1e-3f);
}

TEST_F(RadiationTest, TheNextRoomWithoutRadiationHurtsGrowsAndPushesNothing) {
    // The pass with a cloud comes first, so the missing prefab warning cannot have been logged yet
    // when its absence is checked.
    for (bool withCloud : {true, false}) {
        SCOPED_TRACE(withCloud ? "with a cloud" : "without a cloud");
        if (!withCloud) radiation->SetRadiationPrefab(nullptr);
        Engine::GameObject& hero = MakeHero({5.0f, 0.0f, -5.0f});
        RunRoom(RadiationConfig(0.0f));
        Steps(1);
        ASSERT_EQ(HealthOf(hero), 95);
        Engine::GameObject* cloud = radiation->RadiationCloud();
        EXPECT_EQ(cloud != nullptr, withCloud);
        EXPECT_EQ(Logged(Engine::Log::Level::Warning, "has no radiationPrefab"), !withCloud);
        NextRoom(nullptr);
        Frames(1);
        EXPECT_EQ(radiation->RadiationCloud(), nullptr);
        EXPECT_FALSE(radiation->ZoneExists());
        // A copy, so that it keeps the old extents whatever the controller does to its own box.
        const Engine::Bounds before = radiation->RadiationBounds();
        Quor::GameplayEvents::EnemyDeath(&MakeEnemy());
        // 300 steps are 6 s. A zone still alive would have hit again after its 2 s cooldown and
        // grown by then.
        Steps(300);
        EXPECT_EQ(HealthOf(hero), 95);
        EXPECT_FLOAT_EQ(radiation->RadiationBounds().extents.z, before.extents.z);
        Enter(State::LevelDestruction);
        Engine::Destroy(hero);
        // The enemy announced in this pass was never removed from the controller's list, so it is
        // cleared before the next pass.
        controller->ClearEnemies();
        Frames(1);
    }
}

}  // namespace
}  // namespace WavesTesting
