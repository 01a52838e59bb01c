// A chapter room with a non-player character completes only after the
// character has appeared and left; a character point with nothing to bring
// does not hold its room.
#include "modes/chapter_fixture.h"

#include "core/gameplay_events.h"
#include "engine/content/content.h"
#include "levels/level.h"
#include "levels/level_asset.h"
#include "levels/piece_configs.h"
#include "rooms/npcs/npc_spawn_point.h"

#include <gtest/gtest.h>

#include <optional>

using Quor::GameplayState;
using Quor::LevelPieces::NpcType;

namespace ModesTesting {
namespace {

class ChapterNpcTest : public ChapterFixture {
protected:
    // A room whose only piece is a character point of this record (none: no record).
    static std::shared_ptr<Quor::Levels::LevelAsset> RoomWith(std::optional<NpcType> type) {
        auto room = Room();
        std::shared_ptr<Quor::LevelPieces::NpcSpawnPointData> record;
        if (type) {
            record = std::make_shared<Quor::LevelPieces::NpcSpawnPointData>();
            record->npcTypeSpawn = *type;
        }
        room->pieces.push_back(Quor::Levels::PieceInstance{
            Engine::Content::LoadTemplate("pieces/npc_spawn_point"), {2, 2}, record});
        return room;
    }
    void SetUp() override {
        ChapterFixture::SetUp();
        spawned = Quor::GameplayEvents::NpcSpawn.Subscribe([this](Quor::LevelPieces::NpcBase*) { ++spawns; });
        despawned = Quor::GameplayEvents::NpcDespawn.Subscribe([this](Quor::LevelPieces::NpcBase*) { ++despawns; });
    }
    void TearDown() override {
        spawned.Reset();
        despawned.Reset();
        ChapterFixture::TearDown();
    }
    int spawns = 0;
    int despawns = 0;
    Engine::Subscription spawned;
    Engine::Subscription despawned;
};

TEST_F(ChapterNpcTest, TheRoomWaitsForTheCharacterToAppearAndLeave) {
    Start(MakeChapter({RoomWith(NpcType::Angel), Room()}));
    ASSERT_TRUE(RunUntil(GameplayState::PostCombat));
    EXPECT_EQ(spawns, 1);
    EXPECT_EQ(mode->NpcCount(), 1);
    EXPECT_EQ(mode->RemainingNpcSpawns(), 0);
    // The character stands there: the room does not complete.
    EXPECT_FALSE(RunUntil(GameplayState::LevelComplete, 120));
    // Another character's end changes nothing.
    Quor::GameplayEvents::NpcEncounterEnded(NpcType::Devil);
    EXPECT_FALSE(RunUntil(GameplayState::LevelComplete, 30));
    Quor::GameplayEvents::NpcEncounterEnded(NpcType::Angel);
    EXPECT_TRUE(RunUntil(GameplayState::LevelComplete, 5));
    EXPECT_EQ(despawns, 1);
    EXPECT_EQ(mode->NpcCount(), 0);
}

// No record and a record of None both give the warning, no character, and a room that completes.
class ChapterNpcSettleTest : public ChapterNpcTest, public ::testing::WithParamInterface<std::optional<NpcType>> {};

TEST_P(ChapterNpcSettleTest, APointWithNothingToBringLetsTheRoomComplete) {
    Start(MakeChapter({RoomWith(GetParam()), Room()}));
    EXPECT_TRUE(RunUntil(GameplayState::LevelComplete));
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "No NPC set to spawn."));
    EXPECT_EQ(spawns, 0);
    EXPECT_EQ(mode->RemainingNpcSpawns(), 0);
}

INSTANTIATE_TEST_SUITE_P(Records, ChapterNpcSettleTest,
                         ::testing::Values(std::optional<NpcType>{}, std::optional<NpcType>{NpcType::None}));

TEST_F(ChapterNpcTest, TheCountOfCharactersToComeIsClearedWithTheRoom) {
    Start(MakeChapter({RoomWith(NpcType::Angel), Room()}));
    ASSERT_TRUE(RunUntil(GameplayState::PostCombat));
    Quor::GameplayEvents::NpcEncounterEnded(NpcType::Angel);
    ASSERT_TRUE(RunUntil(GameplayState::LevelComplete, 5));
    // The next room has no character: it completes by itself.
    NextRoomToComplete();
    EXPECT_EQ(mode->RemainingNpcSpawns(), 0);
    EXPECT_EQ(spawns, 1);
}

}  // namespace
}  // namespace ModesTesting
