// The boss spawn point's intro paths (each ends in the intro's completion and
// then combat), the combat start line's box and when crossing it counts, and
// the state-triggered spawner.

#include "spawning_fixture.h"

#include "core/gameplay_events.h"
#include "enemies/enemy_controller.h"
#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "levels/piece_configs.h"
#include "presentation/boss/boss.h"
#include "combat/health.h"
#include "rooms/spawning/boss_spawn_point.h"
#include "rooms/spawning/combat_start_line.h"
#include "rooms/spawning/gameplay_state_spawner.h"
#include "server/data/resource_models.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

namespace SpawningTesting {
namespace {

using namespace Quor::LevelPieces;
using Quor::AI::EnemyController;
using Level = Engine::Log::Level;

// Drives the boss spawn point, the combat start line and the state spawner inside small rooms
// built for each test, moving the gameplay state by hand and running frames between the steps. For
// a boss, entering PreCombat leads to a spawn or a logged reason for none, then to the intro's
// completion, on which the controller goes on to combat. The start line is tested with a tagged
// body moved onto it, the spawner by counting its children after each state change. Positions are
// compared with a small tolerance, since they are floating point.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

// An empty path leaves bossPrefab unset, which gives the case of a record without a template.
std::shared_ptr<Quor::Levels::PieceConfig> Boss(const std::string& path) {
    auto data = std::make_shared<BossSpawnPointData>();
    if (!path.empty()) data->bossPrefab = Engine::Content::LoadTemplate(path);
    data->cameraFocalPosition = {5, 9};
    return data;
}

class BossSpawns : public SpawningFixture {
protected:
    void SetUp() override {
        SpawningFixture::SetUp();
        // These two templates are the whole catalogue here. enemies/imp_fx is left out, which is
        // what makes it the case of a boss without data.
        UseEnemies({{1000, "enemies/imp"}, {1004, "enemies/boss_imp"}});
        intros.push_back(Quor::GameplayEvents::IntroStart.Subscribe([this] { ++introStarts; }));
        intros.push_back(Quor::GameplayEvents::IntroComplete.Subscribe([this] { ++introCompletions; }));
    }
    // Builds a room with one boss marker and enters PreCombat without running a frame, so callers
    // can still look at the point before its intro moves on. A null config stands for a marker
    // with no record.
    BossSpawnPoint& EnterPreCombat(std::shared_ptr<Quor::Levels::PieceConfig> config) {
        Quor::Levels::Level& level = Construct(Room({{"boss_marker", {5, 9}, std::move(config)}}));
        Enter(State::PreCombat);
        return *level.GetPiece<BossSpawnPoint>();
    }
    int introStarts = 0;
    int introCompletions = 0;
    // Holds the subscriptions beyond SetUp; tests add their own to it.
    std::vector<Engine::Subscription> intros;
};

TEST_F(BossSpawns, EveryPathEndsInTheIntrosCompletionAndCombatFollows) {
    struct Case {
        const char* name;
        std::shared_ptr<Quor::Levels::PieceConfig> config;
        // A hookup that fails its checks counts 0, so a room does not wait for a boss that cannot
        // come; a valid one counts 1 until it has spawned.
        int pending;          // what a room counts for the point
        bool spawns;
        int introStarts;
        const char* log;      // the line each path leaves
        Level level;
    };
    const Case cases[] = {
        {"no record", nullptr, 0, false, 0, "Missing boss hook up (boss_marker(Clone))", Level::Warning},
        {"no template", Boss(""), 0, false, 0, "Missing boss hook up (boss_marker(Clone))", Level::Warning},
        {"no EnemyController", Boss("enemies/hollow"), 0, false, 0,
         "Invalid boss hookup, missing EnemyController (boss_marker(Clone))", Level::Warning},
        {"not in the catalogue", Boss("enemies/imp_fx"), 0, false, 0,
         "Invalid boss, missing data hookup (boss_marker(Clone))", Level::Warning},
        {"no Boss component", Boss("enemies/imp"), 1, true, 0,
         "Boss imp has no boss component. Skipping intro sequence.", Level::Info},
        // (a boss with its intro: the next test)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink->Clear();
        // The counters are fixture members shared by all rounds, so they start again from zero for
        // each case.
        introStarts = introCompletions = 0;
        BossSpawnPoint& point = EnterPreCombat(c.config);
        EXPECT_EQ(point.NumPendingEnemies(), c.pending);
        EXPECT_EQ(introCompletions, 0);  // the intro waits one frame
        Frames(1);
        EXPECT_EQ(introStarts, c.introStarts);
        EXPECT_EQ(introCompletions, 1);
        if (c.log) {
            EXPECT_TRUE(Logged(c.level, c.log));
        }
        EXPECT_EQ(point.SpawnedBoss() != nullptr, c.spawns);
        // Zero in every case: the boss that did spawn is no longer pending, and the others never
        // were.
        EXPECT_EQ(point.NumPendingEnemies(), 0);
        if (EnemyController* boss = point.SpawnedBoss()) {
            EXPECT_EQ(boss->GetTransform().Parent(), &point.GetTransform());
            // A spawned boss faces down the z axis, towards the low rows of the room.
            EXPECT_TRUE(Near(boss->GetTransform().Forward(), {0, 0, -1}));
        }
        // The controller fades in and enters combat one frame after the completion.
        Frames(2);
        EXPECT_EQ(controller->CurrentState(), State::InCombat);
        // Combat is closed before the room goes, so the next case enters PreCombat from
        // PostCombat.
        Enter(State::PostCombat);
        builder->DestroyLevel();
        Frames(1);
    }
}

// A boss with its Boss component: spawned one frame into PreCombat, held
// through its intro (the name header early on) and released when the intro
// has run its length; combat follows, and the boss's death is announced once.
TEST_F(BossSpawns, ABossWaitsThroughItsIntroAndThenCombatStarts) {
    int headers = 0;
    int deaths = 0;
    intros.push_back(Quor::GameplayEvents::BossName.Subscribe([&](const std::string&) { ++headers; }));
    intros.push_back(Quor::GameplayEvents::OnBossDeath.Subscribe([&] { ++deaths; }));
    BossSpawnPoint& point = EnterPreCombat(Boss("enemies/boss_imp"));
    Frames(1);
    EXPECT_EQ(introStarts, 1);
    EnemyController* boss = point.SpawnedBoss();
    ASSERT_NE(boss, nullptr);
    auto* marker = boss->GetComponent<Quor::Boss>();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->IsIntro());
    // The intro has begun, but its name header comes later, so the first frame must not announce
    // it.
    EXPECT_EQ(headers, 0);
    Frames(30);  // 0.5 s: past the header's time
    EXPECT_EQ(headers, 1);
    // At 60 frames a second, 1 + 30 + 170 = 201 frames make 3.35 s. The 12 frames that follow
    // bring it to 213, or 3.55 s, just past the 3.5 s length.
    Frames(170);  // 3.35 s in: still short of the 3.5 s intro
    EXPECT_TRUE(marker->IsIntro());
    EXPECT_EQ(introCompletions, 0);
    EXPECT_EQ(controller->CurrentState(), State::PreCombat);
    Frames(12);
    EXPECT_FALSE(marker->IsIntro());
    EXPECT_EQ(introCompletions, 1);
    Frames(2);
    EXPECT_EQ(controller->CurrentState(), State::InCombat);
    // 240 frames are 4 s, longer than the intro itself, so a second run would show in both counts.
    Frames(240);  // the intro runs once
    EXPECT_EQ(introCompletions, 1);
    EXPECT_EQ(headers, 1);

    boss->GetHealth()->ReduceHealthToZero(false);
    Frames(600);  // through a finisher window, should the boss stagger
    // The point lets go of its boss after the death, so callers must expect null here once the
    // fight is over.
    EXPECT_EQ(point.SpawnedBoss(), nullptr);
    EXPECT_EQ(deaths, 1);
}

TEST_F(BossSpawns, TheBossTemplateAndItsLootArePublishedForTheRoom) {
    Quor::Levels::Level& level = Construct(Room({{"boss_marker", {5, 9}, Boss("enemies/boss_imp")}}));
    BossSpawnPoint& point = *level.GetPiece<BossSpawnPoint>();
    // The template can be read as soon as the room is constructed, before PreCombat and before
    // anything has spawned.
    EXPECT_EQ(point.GetEnemyToSpawn(), Engine::Content::LoadTemplate("enemies/boss_imp"));
    auto gold = std::make_shared<Quor::GameApi::DataObjects::CurrencyResourceModel>(1, 30);
    point.ReceiveLoot({gold});
    // PendingLoot is an optional: it has a value once loot has been received, here a list of one
    // entry.
    ASSERT_TRUE(point.PendingLoot().has_value());
    EXPECT_EQ(point.PendingLoot()->size(), 1u);

    // A template without an EnemyController is not published, so a reader gets null rather than an
    // enemy that cannot spawn.
    Quor::Levels::Level& other = Construct(Room({{"boss_marker", {5, 9}, Boss("enemies/hollow")}}));
    EXPECT_EQ(other.GetPiece<BossSpawnPoint>()->GetEnemyToSpawn(), nullptr);
}

class StartLines : public SpawningFixture {
protected:
    void SetUp() override {
        SpawningFixture::SetUp();
        UseEnemies({{1000, "enemies/imp"}});
    }
};

TEST_F(StartLines, WithoutAColliderTheLineGetsAThinBoxAcrossTheRoom) {
    Quor::Levels::Level& level = Construct(Room({{"line", {3, 8}, nullptr}}, {11, 22}));
    CombatStartLine* line = level.GetPiece<CombatStartLine>();
    ASSERT_NE(line, nullptr);
    auto* box = line->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsTrigger());
    // The centre is local to the piece. The line stands at x = 3 in a room 11 wide, so 3 + 2.5 =
    // 5.5 is the middle, and a width of 11 reaches from 0 to 11.
    EXPECT_TRUE(Near(box->Center(), {2.5f, 0.5f, 0}));
    EXPECT_TRUE(Near(box->Size(), {11, 1, 1}));

    Quor::Levels::Level& own = Construct(Room({{"line_own", {3, 8}, nullptr}}, {11, 22}));
    std::vector<Engine::BoxCollider*> boxes;
    own.GetPiece<CombatStartLine>()->GetGameObject().GetComponents(boxes);
    // A line that brings its own box keeps it: no second box is added and its width of 2 is not
    // stretched to the room.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(Near(boxes.front()->Size(), {2, 1, 1}));
}

TEST_F(StartLines, OnlyTheHeroCrossingDuringPreCombatCounts) {
    struct Case {
        State state;
        const char* tag;
        int crossings;
    };
    const Case cases[] = {
        {State::PreCombat, "Player", 1},
        {State::PreCombat, "Enemy", 0},
        {State::InCombat, "Player", 0},
        {State::PostCombat, "Player", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Quor::GameplayStateName(c.state)) + " " + c.tag);
        Quor::Levels::Level& level = Construct(Room({{"line", {3, 8}, nullptr}}));
        int crossed = 0;
        // Subscribed before the first state change, so a crossing reported too early would be
        // counted as well.
        Engine::Subscription subscription = level.GetPiece<CombatStartLine>()->Crossed.Subscribe([&] { ++crossed; });
        Enter(State::PreCombat);
        // The states are entered in their playing order: the PostCombat case passes through
        // PreCombat and InCombat before the body is made.
        if (c.state != State::PreCombat) Enter(State::InCombat);
        if (c.state == State::PostCombat) Enter(State::PostCombat);
        Engine::GameObject& walker = MakeHeroBody({6, 0, 2});
        walker.SetTag(c.tag);
        // Two frames with the body still at z = 2 settle it off the line, so the move to z = 8 is
        // a real entry into the box.
        Frames(2);
        walker.GetTransform().SetPosition({6, 0, 8});
        Frames(2);
        EXPECT_EQ(crossed, c.crossings);
        Engine::Destroy(walker);
        // Brings whichever state the case ended in to PostCombat, by way of InCombat if it was
        // still PreCombat, so the next round can begin with PreCombat again.
        if (controller->CurrentState() != State::PostCombat) {
            if (controller->CurrentState() == State::PreCombat) Enter(State::InCombat);
            Enter(State::PostCombat);
        }
        builder->DestroyLevel();
        Frames(1);
    }
}

TEST_F(StartLines, TheStateSpawnerCopiesItsTemplateOncePerEntryOfItsState) {
    Write("templates/pickup.json", R"({"name": "pickup", "position": [0, 0.5, 1]})");
    Write("templates/state_spawner.json", R"({"name": "state_spawner", "components": [
        {"type": "LevelPiece", "blocksNavigation": false},
        {"type": "GameplayStateSpawner", "prefab": {"template": "templates/pickup"}}]})");
    Quor::Levels::Level& level = Construct(Room({{"state_spawner", {4, 4}, nullptr}}));
    auto* spawner = level.GetPiece<GameplayStateSpawner>();
    ASSERT_NE(spawner, nullptr);
    // The template names no state, so this is the component's default.
    EXPECT_EQ(spawner->TriggerState(), State::LevelComplete);
    // Copies are made as children of the spawner, so the child count is the number of copies so
    // far.
    auto copies = [&] { return spawner->GetTransform().ChildCount(); };
    Enter(State::PreCombat);
    Enter(State::InCombat);
    Enter(State::PostCombat);
    EXPECT_EQ(copies(), 0u);
    Enter(State::LevelComplete);
    ASSERT_EQ(copies(), 1u);
    // The template's own position is kept as an offset from the spawner: (4, 0, 4) + (0, 0.5, 1) =
    // (4, 0.5, 5).
    EXPECT_TRUE(Near(spawner->GetTransform().GetChild(0)->Position(), {4, 0.5f, 5}));
    // Leaving and entering the state again makes another copy, and the earlier one stays: 1
    // becomes 2.
    Enter(State::PostCombat);
    Enter(State::LevelComplete);
    EXPECT_EQ(copies(), 2u);
    // Another chosen state, and no template: nothing on LevelComplete.
    spawner->SetTriggerState(State::PostCombat);
    // The game is in LevelComplete at this point, so this is a fresh entry into the newly chosen
    // state and makes the third copy.
    Enter(State::PostCombat);
    EXPECT_EQ(copies(), 3u);
    spawner->SetPrefab(nullptr);
    // LevelComplete is no longer the chosen state, and PostCombat, which is, finds no template to
    // copy, so the count stays at 3 through both.
    Enter(State::LevelComplete);
    Enter(State::PostCombat);
    EXPECT_EQ(copies(), 3u);
}

}  // namespace
}  // namespace SpawningTesting
