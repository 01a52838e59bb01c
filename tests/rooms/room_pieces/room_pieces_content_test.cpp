// The authored rooms with their room pieces: every room builds with the hero
// in it and runs through PostCombat and LevelComplete with no warning or
// error; the earth chapter has a room with a jump pad, a paired teleporter
// and pickups from a state spawner, an exit in every room and the boss
// room's exit point for the last room.

#include "room_pieces_fixture.h"

#include "engine/content/template.h"
#include "levels/level.h"
#include "levels/level_asset.h"
#include "levels/level_builder.h"
#include "rooms/pickups/pickup_trigger.h"
#include "rooms/room_pieces/jump_pad.h"
#include "rooms/room_pieces/level_exit.h"
#include "rooms/room_pieces/level_exit_point.h"
#include "rooms/room_pieces/teleporter.h"
#include "rooms/spawning/gameplay_state_spawner.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace RoomPiecesTesting {
namespace {

using Quor::GameplayState;
using namespace Quor::LevelPieces;

// Builds the authored rooms one after another with a single shared builder, takes each through
// PostCombat and LevelComplete, and checks its exits, pads, teleporters, pickups and log. Rooms
// are found by walking the content folder, so a new room file is covered without touching the
// test. Totals gathered over the loop are checked after it, because they concern the set of rooms
// rather than one of them.
class AuthoredRoomPieces : public RoomPiecesFixture {
protected:
    static std::vector<std::string> RoomPaths() {
        std::vector<std::string> paths;
        const std::filesystem::path root = std::filesystem::path(QUOR_CONTENT_DIR) / "levels";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.path().extension() == ".json")
                paths.push_back(std::filesystem::relative(entry.path(), QUOR_CONTENT_DIR).replace_extension().string());
        // Directory iteration has no fixed order, so sorting keeps the order of rooms the same
        // from run to run.
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    Quor::Levels::LevelBuilder& Builder() {
        if (!builder) {
            auto& holder = Engine::GameObject::Create("RoomBuilder");
            // The holder stays inactive until building on awake is switched off; otherwise the
            // builder could wake with that setting still on.
            holder.SetActive(false);
            builder = &holder.AddComponent<Quor::Levels::LevelBuilder>();
            builder->SetBuildOnAwake(false);
            holder.SetActive(true);
        }
        return *builder;
    }
    Quor::Levels::LevelBuilder* builder = nullptr;
};

TEST_F(AuthoredRoomPieces, EveryRoomRunsToLevelCompleteCleanlyAndTheEarthRoomsCarryTheirPieces) {
    int rooms = 0, exits = 0, padRooms = 0;
    bool bossExitForLastRoom = false;
    mode->rooms = 5;
    for (const std::string& path : RoomPaths()) {
        auto asset = std::dynamic_pointer_cast<Quor::Levels::LevelAsset>(Engine::Content::LoadAsset<Engine::DataAsset>(path));
        // A JSON file under levels that is not a level asset is skipped and not counted as a room.
        if (!asset) continue;
        SCOPED_TRACE(path);
        ++rooms;
        // Clearing here ties the lines read at the end of the round to this room's build and state
        // changes.
        sink->Clear();
        const bool bossRoom = path == "levels/earth/room_boss";
        mode->room = bossRoom ? 5 : 1;  // the boss room is the chapter's last
        Builder().BuildLevel(asset);
        const Quor::Levels::Level& level = *Builder().BuiltLevel();
        Frames(2, 0.02);
        Gameplay().ChangeState(GameplayState::PostCombat);
        Frames(2, 0.02);
        Gameplay().ChangeState(GameplayState::LevelComplete);
        Frames(2, 0.02);

        std::vector<LevelExit*> shown;
        for (LevelExitPoint* point : level.GetPieces<LevelExitPoint>()) {
            // Either exit may be null, and one switched off through a parent does not count as
            // shown.
            for (LevelExit* exit : {point->DefaultExit(), point->AlternativeExit()})
                if (exit && exit->GetGameObject().ActiveInHierarchy()) shown.push_back(exit);
            if (bossRoom && point->AlternateCondition() == LevelExitPoint::Condition::IsLastLevel)
                bossExitForLastRoom = point->AlternativeExit()->GetGameObject().ActiveInHierarchy();
        }
        // Testbed rooms need not show exactly one exit, so they are left out of the exit count
        // too.
        if (path.find("testbed") == std::string::npos) {
            // Fatal on purpose: shown[0] is read next, and a failure here ends the whole test, not
            // just this room.
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_TRUE(shown[0]->IsOpen());
            ++exits;
        }
        const auto pads = level.GetPieces<JumpPad>();
        const auto teleporters = level.GetPieces<Teleporter>();
        if (!pads.empty()) {
            ++padRooms;
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            EXPECT_EQ(path.rfind("levels/earth/", 0), 0u);
            ASSERT_EQ(teleporters.size(), 2u);
            EXPECT_EQ(teleporters[0]->Destination(), teleporters[1]);
            EXPECT_EQ(teleporters[1]->Destination(), teleporters[0]);
            // The state spawner has laid out the pickups once combat was over.
            std::vector<Quor::Pickups::PickupTrigger*> pickups;
            for (GameplayStateSpawner* spawner : level.GetPieces<GameplayStateSpawner>())
                spawner->GetGameObject().GetComponentsInChildren(pickups);
            EXPECT_EQ(pickups.size(), 3u);
        }
        for (const auto& line : sink->Lines())
            if (line.level != Engine::Log::Level::Info) ADD_FAILURE() << line.message;
        Builder().DestroyLevel();
        Frames(1, 0.02);
    }
    // Lower bounds guard against a walk that finds few or no rooms, which would otherwise pass
    // with nothing checked.
    EXPECT_GE(rooms, 15);
    EXPECT_EQ(padRooms, 1);
    EXPECT_GE(exits, 14);
    EXPECT_TRUE(bossExitForLastRoom);
}

}  // namespace
}  // namespace RoomPiecesTesting
