// Destructible props: a crate's death shows its effect and sound, announces
// the destroyed piece once per crate (the navigation rebuild batches them)
// and the room then reads the cell as empty.

#include "hazards_fixture.h"

#include "core/gameplay_events.h"
#include "core/pool_manager.h"
#include "levels/navigation/navigation_grid.h"
#include "rooms/hazards/destructible_piece.h"

namespace HazardsTesting {
namespace {

class DestructiblePieceTest : public HazardsFixture {};

TEST_F(DestructiblePieceTest, ACratesDeathShowsItsEffectAnnouncesItAndLeavesTheCellEmpty) {
    Quor::Levels::Level& room = Build({{"crate_breakable", {3, 3}}, {"crate_breakable", {4, 3}}});
    int announced = 0;
    Engine::Subscription destroyed = Quor::GameplayEvents::OnLevelPieceDestroyed.Subscribe([&] { ++announced; });
    // The enemies' navigation of the room (the arena has none of its own).
    auto* grid = &Engine::GameObject::Create("Navigation").AddComponent<Quor::AI::Pathfinding::NavigationGrid>();
    Step(1);
    ASSERT_EQ(Quor::GameplayController::Instance()->NavGrid(), grid);
    const int updatesBefore = grid->UpdateCount();
    Engine::TemplateRef effect = Engine::Content::LoadTemplate("effects/impact_wall");
    const std::size_t effectsBefore = Quor::Utils::PoolManager::Instance().LaneSize(effect);

    auto& first = At<Quor::LevelPieces::DestructiblePiece>(room, {3, 3});
    auto& second = At<Quor::LevelPieces::DestructiblePiece>(room, {4, 3});
    first.GetComponent<Quor::Combat::Health>()->TakeDamage(1000, Quor::Combat::DamageSource::Player);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Played("crate_break"), 1u);
    EXPECT_EQ(Quor::Utils::PoolManager::Instance().LaneSize(effect), effectsBefore + 1);
    second.GetComponent<Quor::Combat::Health>()->TakeDamage(1000, Quor::Combat::DamageSource::Player);
    EXPECT_EQ(announced, 2);
    Step(1);
    EXPECT_EQ(room.GetPieceAtPosition(3, 3), nullptr);
    EXPECT_EQ(room.GetPieceAtPosition<Quor::LevelPieces::DestructiblePiece>(4, 3), nullptr);
    // Both deaths came before the delayed rebuild ran: one surface update.
    EXPECT_TRUE(grid->IsRebuilding());
    StepFor(grid->RebuildDelay() + 0.5);
    EXPECT_FALSE(grid->IsRebuilding());
    EXPECT_EQ(grid->UpdateCount(), updatesBefore + 1);
}

TEST_F(DestructiblePieceTest, ADamagedCrateThatLivesStays) {
    Quor::Levels::Level& room = Build({{"crate_breakable", {3, 3}}});
    auto& crate = At<Quor::LevelPieces::DestructiblePiece>(room, {3, 3});
    crate.GetComponent<Quor::Combat::Health>()->TakeDamage(10, Quor::Combat::DamageSource::Player);
    Step(1);
    EXPECT_NE(room.GetPieceAtPosition<Quor::LevelPieces::DestructiblePiece>(3, 3), nullptr);
}

}  // namespace
}  // namespace HazardsTesting
