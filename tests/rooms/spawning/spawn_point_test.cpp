// Spawn points: the spawn at combat start, the count a room holds, the
// effect's wait, the loot, a point whose enemy cannot be spawned, and that a
// point spawns once however often combat starts or a listener reaches it.

#include "spawning_fixture.h"

#include "combat/health.h"
#include "enemies/enemy_controller.h"
#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "levels/piece_configs.h"
#include "rooms/pickups/loot_dropper.h"
#include "rooms/spawning/infinite_waves_spawn_point.h"
#include "rooms/spawning/spawn_point.h"
#include "rooms/spawning/spawn_triggers.h"
#include "server/data/resource_models.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

namespace SpawningTesting {
namespace {

using Quor::AI::EnemyController;
using Quor::LevelPieces::SpawnPoint;
using Level = Engine::Log::Level;

// All three components must agree to within 1e-4, an absolute tolerance, so the small errors that
// rotations leave behind do not fail a comparison.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

// Counts by searching the point's hierarchy instead of asking SpawnedEnemy(), which returns a
// single pointer and could not reveal a second enemy standing beside the first.
int EnemiesUnder(const SpawnPoint& point) {
    std::vector<EnemyController*> found;
    point.GetGameObject().GetComponentsInChildren<EnemyController>(found, true);
    return static_cast<int>(found.size());
}

// Lists two of the enemy templates that the base fixture writes. boss_imp is deliberately absent
// from the list: its template loads, but the registry has no entry for it, and the cases about
// unspawnable and unknown enemies depend on that.
class SpawnPoints : public SpawningFixture {
protected:
    void SetUp() override {
        // The base must run first: it writes the templates that UseEnemies loads and creates the
        // registry source that UseEnemies fills.
        SpawningFixture::SetUp();
        UseEnemies({{1000, "enemies/imp"}, {1001, "enemies/imp_fx"}});
    }
    // Meant for rooms with exactly one marker. The reference belongs to the level, so it must not
    // be used after DestroyLevel.
    SpawnPoint& Point(Quor::Levels::Level& level) {
        std::vector<SpawnPoint*> points = level.GetPieces<SpawnPoint>();
        EXPECT_EQ(points.size(), 1u);
        return *points.front();
    }
};

TEST_F(SpawnPoints, WithoutATriggerTheEnemyAppearsOnThePointAtCombatStartFacingBackward) {
    Quor::Levels::Level& level = Construct(Room({{"marker", {4, 6}, Spawn("imp")}}));
    SpawnPoint& point = Point(level);
    // The enemy is counted as soon as the room is built, before any combat state, and the count
    // falls to 0 when it spawns. Whoever waits for a room to be cleared can therefore rely on the
    // number from the start.
    EXPECT_EQ(point.NumPendingEnemies(), 1);
    Enter(State::PreCombat);
    EXPECT_EQ(point.SpawnedEnemy(), nullptr);

    Enter(State::InCombat);
    EnemyController* enemy = point.SpawnedEnemy();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(point.NumPendingEnemies(), 0);
    EXPECT_TRUE(point.HasSpawned());
    EXPECT_EQ(enemy->GetTransform().Parent(), &point.GetTransform());
    // The template's own local placement is kept under the point.
    EXPECT_TRUE(Near(enemy->GetTransform().Position(), glm::vec3(4, 0, 6.25f)));
    EXPECT_TRUE(Near(enemy->GetTransform().Forward(), glm::vec3(0, 0, -1)));
    // Initialised from the catalogue: 40 health scaled by the run's 0.5.
    EXPECT_EQ(enemy->GetHealthData().maxHealth, 60);
    Frames(1);
    ASSERT_EQ(mode->spawned.size(), 1u);
    EXPECT_EQ(mode->spawned.front(), enemy);
    EXPECT_FALSE(Logged(Level::Warning, "Missing object to spawn"));
}

// The mend: what can never spawn is not counted, so it never holds the room.
TEST_F(SpawnPoints, APointWhoseEnemyCannotSpawnCountsNothingWarnsAtCombatStartAndSpawnsNothing) {
    struct Case {
        const char* name;
        std::shared_ptr<Quor::Levels::PieceConfig> config;
    };
    // Holds a record whose enemyToSpawn was left unset, which differs from having no record at
    // all; both are among the cases.
    auto noTemplate = std::make_shared<Quor::LevelPieces::SpawnPointData>();
    auto timed = std::make_shared<Quor::LevelPieces::TimeTrigger>();
    timed->time = 1.0f;
    const Case cases[] = {
        {"an enemy the registry lacks", Spawn("boss_imp")},
        {"an enemy the registry lacks, behind a trigger", Spawn("boss_imp", timed)},
        {"a record without an enemy", noTemplate},
        {"no record at all", nullptr},
        {"a record of another piece", std::make_shared<Quor::LevelPieces::BossSpawnPointData>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case expects the same warning text, so a line left over from the previous case
        // would satisfy the check without the point having warned.
        sink->Clear();
        Quor::Levels::Level& level = Construct(Room({{"marker", {4, 6}, c.config}}));
        SpawnPoint& point = Point(level);
        EXPECT_EQ(point.NumPendingEnemies(), 0);
        Enter(State::PreCombat);
        Enter(State::InCombat);
        EXPECT_TRUE(Logged(Level::Warning, "Missing object to spawn (marker(Clone))"));
        EXPECT_EQ(point.NumPendingEnemies(), 0);
        EXPECT_FALSE(point.HasSpawned());
        // The cast is null for every case but the one with a TimeTrigger, so the check applies
        // there alone. A point with nothing to spawn must not arm its trigger.
        if (auto* trigger = dynamic_cast<Quor::LevelPieces::TimeTrigger*>(point.Trigger())) {
            EXPECT_FALSE(trigger->IsWaiting());
        }
        // Three frames of 1.0 s make 3 s, well past the 1 s trigger. Had it been armed after all,
        // it would have fired by now.
        ScratchContentFixture::Frames(3, 1.0);
        EXPECT_EQ(EnemiesUnder(point), 0);
        EXPECT_TRUE(mode->spawned.empty());
        Enter(State::PostCombat);
        builder->DestroyLevel();
        Frames(1);
    }
}

TEST_F(SpawnPoints, ASecondCombatStartOrASecondCallSpawnsNoSecondEnemy) {
    Quor::Levels::Level& level = RunToCombat(Room({{"marker", {4, 6}, Spawn("imp")}}));
    SpawnPoint& point = Point(level);
    ASSERT_EQ(EnemiesUnder(point), 1);
    // RunToCombat has already spawned the enemy, so this direct call and the state changes below
    // are two separate ways of asking for a second one. Both must be ignored.
    point.SpawnEnemy();
    Enter(State::PreCombat);
    Enter(State::InCombat);
    Frames(2);
    EXPECT_EQ(EnemiesUnder(point), 1);
    EXPECT_EQ(mode->spawned.size(), 1u);
}

TEST_F(SpawnPoints, AListenerThatSpawnsFromInsideTheCombatStartLeavesOneEnemy) {
    Quor::Levels::Level& level = Construct(Room({{"marker", {4, 6}, Spawn("imp")}}));
    SpawnPoint& point = Point(level);
    // Subscribed before the point re-enables: reaches the point first.
    point.SetEnabled(false);
    int spawnsSeen = 0;
    // EnteredState reports each state change, so the listener filters for InCombat. It then calls
    // the point from within the same event that the point itself listens to, which tests whether
    // the point marks itself as spawned before its own handler runs.
    Engine::Subscription early = Quor::GameplayController::EnteredState.Subscribe([&](State state) {
        if (state != State::InCombat) return;
        point.SpawnEnemy();
        spawnsSeen += EnemiesUnder(point);
    });
    point.SetEnabled(true);
    Enter(State::PreCombat);
    Enter(State::InCombat);
    // The count is taken inside the listener, right after its call. A 1 here proves that the early
    // call did the spawning and that the point's own handler later found the work done.
    EXPECT_EQ(spawnsSeen, 1);
    EXPECT_EQ(EnemiesUnder(point), 1);
}

// The template sets a delay of 0.5 s. Frames of 0.1 s bracket it: after four of them 0.4 s have
// passed and there is no enemy, after two more 0.6 s have passed and it must be there.
TEST_F(SpawnPoints, TheSpawnEffectPlaysFirstAndTheEnemyAppearsAfterItsDelay) {
    Quor::Levels::Level& level = RunToCombat(Room({{"marker", {4, 6}, Spawn("imp_fx")}}));
    SpawnPoint& point = Point(level);
    // The effect is leased under the point at once; the point counts as spawned.
    Engine::Transform* puffTransform = point.GetTransform().Find("puff(Clone)");
    ASSERT_NE(puffTransform, nullptr);
    Engine::GameObject* puff = &puffTransform->GetGameObject();
    // The effect sits exactly on the point, at z 6, while the enemy's own template offset would
    // put it at 6.25.
    EXPECT_TRUE(Near(puff->GetTransform().Position(), glm::vec3(4, 0, 6)));
    // During the delay the point reports nothing pending and also has no enemy. Code that needs
    // the enemy must test SpawnedEnemy() for null and not infer it from the count.
    EXPECT_EQ(point.NumPendingEnemies(), 0);
    EXPECT_EQ(point.SpawnedEnemy(), nullptr);
    ScratchContentFixture::Frames(4, 0.1);  // 0.4 s
    EXPECT_EQ(point.SpawnedEnemy(), nullptr);
    ScratchContentFixture::Frames(2, 0.1);  // 0.6 s
    ASSERT_NE(point.SpawnedEnemy(), nullptr);
    EXPECT_TRUE(Near(point.SpawnedEnemy()->GetTransform().Forward(), glm::vec3(0, 0, -1)));
}

TEST_F(SpawnPoints, ReceivedLootWaitsOnThePointAndRidesOnItsEnemyToItsDeath) {
    Quor::Levels::Level& level = Construct(Room({{"marker", {4, 6}, Spawn("imp")}}));
    SpawnPoint& point = Point(level);
    EXPECT_FALSE(point.PendingLoot().has_value());
    auto gold = std::make_shared<Quor::GameApi::DataObjects::CurrencyResourceModel>(1, 30);
    // The first call hands over two entries and the second one. The size of 1 below shows that a
    // later call replaces the earlier loot; appending would have given 3.
    point.ReceiveLoot({gold, gold});
    point.ReceiveLoot({gold});
    ASSERT_TRUE(point.PendingLoot().has_value());
    EXPECT_EQ(point.PendingLoot()->size(), 1u);
    int drops = 0;
    std::size_t dropped = 0;
    Engine::Subscription dropping = Quor::Pickups::LootDropper::DroppingLoot.Subscribe(
        [&](const Quor::Pickups::LootDropper::Loot& loot, Engine::Transform&) {
            ++drops;
            dropped = loot.size();
        });
    Enter(State::PreCombat);
    Enter(State::InCombat);
    // The imp's template has no loot dropper: one is added, holding the loot.
    EnemyController* enemy = point.SpawnedEnemy();
    ASSERT_NE(enemy, nullptr);
    auto* dropper = enemy->GetComponent<Quor::Pickups::LootDropper>();
    ASSERT_NE(dropper, nullptr);
    ASSERT_EQ(dropper->PendingLoot().size(), 1u);
    // Compares pointers: the dropper holds the very resource that was handed to the point, not an
    // equal copy.
    EXPECT_EQ(dropper->PendingLoot().front(), gold);
    EXPECT_EQ(sink->Count(Level::Warning), 0u);
    EXPECT_EQ(sink->Count(Level::Error), 0u);
    // Killed twice over, it drops its share once.
    auto* health = enemy->GetComponent<Quor::Combat::Health>();
    ASSERT_NE(health, nullptr);
    // The damage is far above the enemy's health, so one hit kills it. Dying is then raised by
    // hand to imitate a second death, which must not drop the loot again.
    health->TakeDamage(100000, Quor::Combat::DamageSource::Player);
    health->Dying.Raise(*health);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(dropped, 1u);
}

TEST_F(SpawnPoints, AnEnemyHandedNoLootGetsNoDropper) {
    Quor::Levels::Level& level = Construct(Room({{"marker", {4, 6}, Spawn("imp")}}));
    SpawnPoint& point = Point(level);
    // Receiving an empty list must have the same outcome as receiving nothing: no dropper
    // component is added at spawn.
    point.ReceiveLoot({});
    Enter(State::PreCombat);
    Enter(State::InCombat);
    ASSERT_NE(point.SpawnedEnemy(), nullptr);
    EXPECT_EQ(point.SpawnedEnemy()->GetComponent<Quor::Pickups::LootDropper>(), nullptr);
}

TEST_F(SpawnPoints, TheInfiniteWavesPointSpawnsWhatItIsGivenAfterTheEffectAndIgnoresTheUnknown) {
    Quor::Levels::Level& level = RunToCombat(Room({}));
    (void)level;
    // This point is created by hand in an empty room, since it takes its enemy as an argument of
    // SpawnEnemy and needs no piece record.
    auto& object = Engine::GameObject::Create("WavePoint");
    object.GetTransform().SetPosition({2, 0, 3});
    auto& point = object.AddComponent<Quor::LevelPieces::InfiniteWavesSpawnPoint>();
    // Searches anew on each call, so every check sees the enemies present at that moment.
    auto under = [&] {
        std::vector<EnemyController*> found;
        object.GetComponentsInChildren<EnemyController>(found, true);
        return found;
    };
    // Cleared so that the empty log below speaks for the next two calls only. An unlisted template
    // and a null one are both dropped without a line at any level, unlike SpawnPoint, which warns.
    sink->Clear();
    point.SpawnEnemy(Engine::Content::LoadTemplate("enemies/boss_imp"));
    point.SpawnEnemy(nullptr);
    EXPECT_TRUE(under().empty());
    EXPECT_TRUE(sink->Lines().empty());

    point.SpawnEnemy(Engine::Content::LoadTemplate("enemies/imp"));
    // An enemy without a spawn effect is there when the call returns; no frame has run in between.
    ASSERT_EQ(under().size(), 1u);
    // The template's own facing, and initialised from the catalogue.
    EXPECT_TRUE(Near(under().front()->GetTransform().Forward(), glm::vec3(0, 0, 1)));
    EXPECT_EQ(under().front()->GetHealthData().maxHealth, 60);

    // The same point accepts further enemies, so the count goes from 1 to 2. It stays at 1 after
    // 0.4 s because this enemy's effect delays it by 0.5 s.
    point.SpawnEnemy(Engine::Content::LoadTemplate("enemies/imp_fx"));
    ScratchContentFixture::Frames(4, 0.1);
    EXPECT_EQ(under().size(), 1u);
    ScratchContentFixture::Frames(2, 0.1);
    EXPECT_EQ(under().size(), 2u);
}

}  // namespace
}  // namespace SpawningTesting
