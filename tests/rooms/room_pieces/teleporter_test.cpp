// Teleporters: the pair a room builds, A to B after the transit time with
// B's arrival 0.2 s later, B not sending the hero back until it has left B
// once, a lone teleporter's error, and a teleporter with no destination
// doing nothing when entered.

#include "room_pieces_fixture.h"

#include "core/gameplay_events.h"
#include "core/pool_manager.h"
#include "engine/object/transform.h"
#include "hero/player/player_controller.h"
#include "levels/level.h"
#include "levels/level_asset.h"
#include "levels/level_builder.h"
#include "rooms/room_pieces/teleporter.h"

#include <glm/geometric.hpp>

#include <vector>

namespace RoomPiecesTesting {
namespace {

using Quor::LevelPieces::Teleporter;

class TeleporterTest : public RoomPiecesFixture {
protected:
    // Builds a room with the authored teleporter on each cell and an entry
    // on an open spot of the arena; gives the teleporters in placement order.
    std::vector<Teleporter*> BuildRoom(const std::vector<glm::ivec2>& cells) {
        if (!builder) {
            auto& holder = Engine::GameObject::Create("RoomBuilder");
            holder.SetActive(false);
            builder = &holder.AddComponent<Quor::Levels::LevelBuilder>();
            builder->SetBuildOnAwake(false);
            holder.SetActive(true);
        }
        if (builder->BuiltLevel()) builder->DestroyLevel();
        auto asset = std::make_shared<Quor::Levels::LevelAsset>();
        asset->size = {15, 15};
        asset->pieces.push_back({Engine::Content::LoadTemplate("pieces/entry_marker"), {12, 1}, nullptr});
        for (glm::ivec2 cell : cells)
            asset->pieces.push_back({Engine::Content::LoadTemplate("pieces/teleporter"), cell, nullptr});
        builder->BuildLevel(asset);
        Frames(2, 0.02);  // the room is announced as constructed once built
        return builder->BuiltLevel()->GetPieces<Teleporter>();
    }
    static float Gap(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }
    std::size_t ArrivalEffects() {
        return Quor::Utils::PoolManager::Instance().LaneSize(Engine::Content::LoadTemplate("effects/teleport_in"));
    }

    Quor::Levels::LevelBuilder* builder = nullptr;
};

TEST_F(TeleporterTest, AroomPairsItsTeleportersAndALoneOneSaysItHasNoDestination) {
    std::vector<Teleporter*> pair = BuildRoom({{12, 4}, {3, 12}});
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0]->Destination(), pair[1]);
    EXPECT_EQ(pair[1]->Destination(), pair[0]);
    EXPECT_EQ(WarningsAndErrors(), 0);

    std::vector<Teleporter*> lone = BuildRoom({{12, 4}});
    ASSERT_EQ(lone.size(), 1u);
    EXPECT_EQ(lone[0]->Destination(), nullptr);
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "No destination teleporter found."));
}

TEST_F(TeleporterTest, AtoBAfterTheTransitTimeAndNotBackUntilTheHeroHasLeftB) {
    std::vector<Teleporter*> pair = BuildRoom({{12, 4}, {3, 12}});
    ASSERT_EQ(pair.size(), 2u);
    Teleporter& a = *pair[0];
    Teleporter& b = *pair[1];
    RunFor(0.1);
    const glm::vec3 bSpot = b.GetTransform().Position();
    const std::size_t arrivalsBefore = ArrivalEffects();

    a.OnTriggerEnter(HeroCollider());
    EXPECT_TRUE(hero->IsHidden());
    EXPECT_FALSE(b.CanTeleport());
    // A second touch while the hero is in transit sends nothing more.
    a.OnTriggerEnter(HeroCollider());
    RunFor(0.16);
    EXPECT_TRUE(hero->IsHidden());
    EXPECT_EQ(ArrivalEffects(), arrivalsBefore);  // the arrival comes 0.2 s after the touch
    RunFor(0.08);
    EXPECT_EQ(ArrivalEffects(), arrivalsBefore + 1);
    RunFor(0.1);
    EXPECT_FALSE(hero->IsHidden());
    EXPECT_LT(Gap(hero->GetTransform().Position(), bSpot), 1e-3f);

    // Arrived inside B: B holds the hero until it has stepped out once.
    b.OnTriggerEnter(HeroCollider());
    RunFor(0.5);
    EXPECT_FALSE(hero->IsHidden());
    EXPECT_LT(Gap(hero->GetTransform().Position(), bSpot), 1e-3f);
    b.OnTriggerExit(HeroCollider());
    EXPECT_TRUE(b.CanTeleport());
    b.OnTriggerEnter(HeroCollider());
    RunFor(0.5);
    EXPECT_LT(Gap(hero->GetTransform().Position(), a.GetTransform().Position()), 1e-3f);
    EXPECT_EQ(WarningsAndErrors(), 0);
}

TEST_F(TeleporterTest, WithoutADestinationEnteringDoesNothing) {
    auto& object = Engine::GameObject::Create("LoneTeleporter");
    object.GetTransform().SetPosition({12.0f, 0.0f, 4.0f});
    Teleporter& lone = object.AddComponent<Teleporter>();
    int teleports = 0;
    auto seen = Quor::GameplayEvents::OnPlayerTeleport.Subscribe([&](glm::vec3, float) { ++teleports; });
    const glm::vec3 before = hero->GetTransform().Position();

    lone.OnTriggerEnter(HeroCollider());
    RunFor(0.5);
    EXPECT_EQ(teleports, 0);
    EXPECT_FALSE(hero->IsHidden());
    EXPECT_LT(Gap(hero->GetTransform().Position(), before), 1e-3f);
    // Nothing is played, so nothing missing is reported either.
    EXPECT_EQ(WarningsAndErrors(), 0);
}

TEST_F(TeleporterTest, MissingEffectsAreReportedAndTheHeroStillTravels) {
    auto& from = Engine::GameObject::Create("Plain");
    from.GetTransform().SetPosition({12.0f, 0.0f, 4.0f});
    auto& to = Engine::GameObject::Create("Far");
    to.GetTransform().SetPosition({3.0f, 0.0f, 12.0f});
    Teleporter& a = from.AddComponent<Teleporter>();
    Teleporter& b = to.AddComponent<Teleporter>();
    a.SetDestination(&b);
    a.OnTriggerEnter(Stranger());
    EXPECT_FALSE(hero->IsHidden());
    a.OnTriggerEnter(HeroCollider());
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "No teleport fx set on Plain"));
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "No teleport sfx set on Plain"));
    RunFor(0.5);
    EXPECT_LT(Gap(hero->GetTransform().Position(), to.GetTransform().Position()), 1e-3f);
}

}  // namespace
}  // namespace RoomPiecesTesting
