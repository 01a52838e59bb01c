// The character spawn point and the characters: which one comes, the trigger
// line and the encounter's start, the leaving on an end of the character's
// own type (the angel announces it and stays; the devil shrinks away and is
// destroyed), and the messages of points and characters without what they need.

#include "npcs_fixture.h"

#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_filter.h"
#include "gameplay/npc_config.h"

#include <gmock/gmock.h>

namespace NpcsTesting {
namespace {

using ::testing::ElementsAre;

class NpcTest : public NpcsFixture {
protected:
    // A room with one character point of the type on cell (5, 8), built now.
    NpcSpawnPoint& PointOf(std::shared_ptr<Quor::Levels::PieceConfig> record) {
        Quor::Levels::Level& level = Build({{"npc_spawn_point", {5, 8}, std::move(record)}});
        return At<NpcSpawnPoint>(level, {5, 8});
    }
    // The hero placed well before (south of) the character's line.
    void HeroBeforeTheLine() { hero->SnapPlayer(kRoomOrigin + glm::vec3(5.0f, 0.0f, 1.0f)); }
};

TEST_F(NpcTest, DevilOrGizmetBringsTheDevilFromTheRequiredHealthShareUp) {
    struct Case {
        int health;
        NpcType expected;
    };
    for (const Case& c : {Case{80, NpcType::Devil}, Case{79, NpcType::Gizmet}, Case{100, NpcType::Devil}}) {
        SCOPED_TRACE(c.health);
        SetHeroHealth(c.health, 100);
        NpcSpawnPoint& point = PointOf(Record(NpcType::DevilOrGizmet));
        EXPECT_EQ(point.ShouldSpawnDevil(), c.expected == NpcType::Devil);
        EnterState(GameplayState::PostCombat);
        ASSERT_NE(point.SpawnedNpc(), nullptr);
        EXPECT_EQ(point.SpawnedNpc()->GetNpcType(), c.expected);
        builder->DestroyLevel();
        EnterState(GameplayState::InCombat);
        Step(1);
    }
}

TEST_F(NpcTest, EachRecordBringsItsCharacterOnceWhenTheRoomReachesPostCombat) {
    for (NpcType type : {NpcType::Angel, NpcType::Devil, NpcType::Gizmet}) {
        SCOPED_TRACE(Quor::LevelPieces::NpcTypeName(type));
        events.clear();
        HeroBeforeTheLine();
        NpcSpawnPoint& point = PointOf(Record(type));
        EXPECT_EQ(point.SpawnedNpc(), nullptr);  // nothing during the fight
        EnterState(GameplayState::PostCombat);
        ASSERT_NE(point.SpawnedNpc(), nullptr);
        EXPECT_EQ(point.SpawnedNpc()->GetNpcType(), type);
        // A second call and a second PostCombat bring no second character.
        point.SpawnNpc();
        EnterState(GameplayState::LevelComplete);
        EnterState(GameplayState::PostCombat);
        EXPECT_EQ(events, std::vector<std::string>{"spawn " + Quor::LevelPieces::NpcTypeName(type)});
        builder->DestroyLevel();
        EnterState(GameplayState::InCombat);
        Step(1);
    }
}

TEST_F(NpcTest, TheLineAcrossTheRoomStartsTheEncounterOnceAndOnlyInPostCombat) {
    HeroBeforeTheLine();
    NpcSpawnPoint& point = PointOf(Record(NpcType::Angel));
    EnterState(GameplayState::PostCombat);
    NpcBase& angel = *point.SpawnedNpc();
    ASSERT_TRUE(angel.IsReady());
    Engine::BoxCollider* line = angel.TriggerBox();
    ASSERT_NE(line, nullptr);
    // Across the whole 11-cell room, centred on the room whatever the point's own x.
    EXPECT_EQ(line->Size(), glm::vec3(11.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(angel.GetTransform().Position().x + line->Center().x, kRoomOrigin.x + 5.5f);
    EXPECT_TRUE(line->IsTrigger());
    EXPECT_THAT(events, ElementsAre("spawn Angel"));  // the hero is before the line: no start yet

    // Outside PostCombat the line does nothing; something not tagged Player neither.
    EnterState(GameplayState::LevelComplete);
    Enter(angel, HeroCollider());
    EnterState(GameplayState::PostCombat);
    Engine::GameObject& crate = Engine::GameObject::Create("NotTheHero");
    Enter(angel, crate.AddComponent<Engine::BoxCollider>());
    EXPECT_THAT(events, ElementsAre("spawn Angel"));

    Enter(angel, HeroCollider());
    Enter(angel, HeroCollider());  // the line is off after the first start
    EXPECT_THAT(events, ElementsAre("spawn Angel", "start Angel"));
    EXPECT_FALSE(line->Enabled());
}

TEST_F(NpcTest, AHeroAlreadyOnOrPastTheLineStartsTheEncounterWhenTheIntroEnds) {
    struct Case {
        const char* name;
        float heroZ;  // cells from the room's origin; the character stands on 8
    };
    for (const Case& c : {Case{"on the line", 8.0f}, Case{"past the line", 10.5f}}) {
        SCOPED_TRACE(c.name);
        events.clear();
        NpcSpawnPoint& point = PointOf(Record(NpcType::Devil));
        // After the build, which puts the hero at the room's entry.
        hero->SnapPlayer(kRoomOrigin + glm::vec3(2.0f, 0.0f, c.heroZ));
        Step(1);
        EnterState(GameplayState::PostCombat);
        NpcBase& devil = *point.SpawnedNpc();
        EXPECT_FALSE(devil.IsReady());
        EXPECT_THAT(events, ElementsAre("spawn Devil"));
        // The devil grows in over its intro length (1 s) on game time, then starts at once.
        StepFor(devil.SpawnIntroLength() * 0.5);
        EXPECT_GT(devil.GetTransform().LocalScale().x, 0.0f);
        EXPECT_THAT(events, ElementsAre("spawn Devil"));
        StepFor(devil.SpawnIntroLength() * 0.5 + 0.05);
        EXPECT_TRUE(devil.IsReady());
        EXPECT_FLOAT_EQ(devil.GetTransform().LocalScale().x, 1.0f);
        EXPECT_THAT(events, ElementsAre("spawn Devil", "start Devil"));
        builder->DestroyLevel();
        EnterState(GameplayState::InCombat);
        Step(1);
    }
}

TEST_F(NpcTest, AnEndOfItsOwnTypeMakesACharacterLeaveAndNoOtherOne) {
    HeroBeforeTheLine();
    Quor::Levels::Level& level = Build({{"npc_spawn_point", {3, 8}, Record(NpcType::Angel)},
                                        {"npc_spawn_point", {7, 8}, Record(NpcType::Devil)}});
    NpcSpawnPoint& angelPoint = At<NpcSpawnPoint>(level, {3, 8});
    NpcSpawnPoint& devilPoint = At<NpcSpawnPoint>(level, {7, 8});
    EnterState(GameplayState::PostCombat);
    StepFor(1.1);
    Engine::Ref<NpcBase> angel(angelPoint.SpawnedNpc());
    Engine::Ref<NpcBase> devil(devilPoint.SpawnedNpc());
    ASSERT_TRUE(angel && devil);
    events.clear();

    Quor::GameplayEvents::NpcEncounterEnded(NpcType::Devil);
    // The devil shrinks over its intro length on game time (in-back: first a
    // little beyond its size), then goes.
    StepFor(0.9);
    ASSERT_TRUE(devil);
    EXPECT_LT(devil.Get()->GetTransform().LocalScale().x, 0.5f);
    EXPECT_GT(devil.Get()->GetTransform().LocalScale().x, 0.0f);
    EXPECT_THAT(events, ElementsAre("end Devil running"));
    StepFor(0.2);
    EXPECT_FALSE(devil);
    EXPECT_THAT(events, ElementsAre("end Devil running", "despawn Devil"));
    ASSERT_TRUE(angel);
    EXPECT_FLOAT_EQ(angel.Get()->GetTransform().LocalScale().x, 1.0f);

    // The angel announces that it left at once, but stays in the room, and does so at every end of its type.
    Quor::GameplayEvents::NpcEncounterEnded(NpcType::Angel);
    Step(2);
    EXPECT_TRUE(angel);
    EXPECT_THAT(events, ElementsAre("end Devil running", "despawn Devil", "end Angel running", "despawn Angel"));
}

TEST_F(NpcTest, APointWithoutACharacterToBringWarnsOnceAndBringsNothing) {
    struct Case {
        const char* name;
        std::shared_ptr<Quor::Levels::PieceConfig> record;
    };
    for (const Case& c : {Case{"no record", nullptr}, Case{"None", Record(NpcType::None)}}) {
        SCOPED_TRACE(c.name);
        sink->Clear();
        events.clear();
        NpcSpawnPoint& point = PointOf(c.record);
        int settled = 0;
        Engine::Subscription settle = NpcSpawnPoint::SpawnSettled.Subscribe([&](NpcSpawnPoint&) { ++settled; });
        EnterState(GameplayState::PostCombat);
        point.SpawnNpc();
        EXPECT_TRUE(point.HasSpawned());
        EXPECT_EQ(point.SpawnedNpc(), nullptr);
        EXPECT_EQ(settled, 1);
        EXPECT_TRUE(events.empty());
        EXPECT_TRUE(Logged(Engine::Log::Level::Warning, "No NPC set to spawn."));
        builder->DestroyLevel();
        EnterState(GameplayState::InCombat);
        Step(1);
    }
}

TEST_F(NpcTest, ACharacterWithoutAMeshSaysSoAndGivesNone) {
    HeroBeforeTheLine();
    for (NpcType type : {NpcType::Angel, NpcType::Devil, NpcType::Gizmet}) {
        const std::string name = Quor::LevelPieces::NpcTypeName(type);
        SCOPED_TRACE(name);
        sink->Clear();
        NpcSpawnPoint& point = PointOf(Record(type));
        EnterState(GameplayState::PostCombat);
        NpcBase& npc = *point.SpawnedNpc();
        EXPECT_NE(npc.GetMesh(), nullptr);  // the authored model
        for (Engine::MeshFilter* filter : [&] {
                 std::vector<Engine::MeshFilter*> filters;
                 npc.GetGameObject().GetComponentsInChildren<Engine::MeshFilter>(filters, true);
                 return filters;
             }())
            Engine::Destroy(*filter);
        Step(1);
        EXPECT_EQ(npc.GetMesh(), nullptr);
        EXPECT_TRUE(Logged(Engine::Log::Level::Info, "No Mesh found on NPC " + name));
        std::shared_ptr<Engine::Mesh> mesh;
        EXPECT_FALSE(npc.TryGetMesh(nullptr, mesh));
        builder->DestroyLevel();
        EnterState(GameplayState::InCombat);
        Step(1);
    }
}

}  // namespace
}  // namespace NpcsTesting
