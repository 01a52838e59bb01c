// The move-away dash and the stationary mover on authored enemies, without a
// room (no tiles): the dash goes nowhere and is done at once, keeping the
// knockback immunity it set; without a move speed it stays put (logged
// once); the stationary mover asks to be left as soon as the hero is in
// weapon range.

#include "close_attack_fixture.h"

#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/move_away_move_controller.h"

#include <string>

namespace CloseAttackTesting {
namespace {

using Quor::AI::Controllers::MoveAwayMoveController;
using Quor::AI::Controllers::StationaryMoveController;

class MoveAway : public CloseAttackFixture {
protected:
    Quor::AI::EnemyController* enemy = nullptr;
};

TEST_F(MoveAway, WithoutTilesTheDashStaysInPlaceIsDoneAndKeepsItsImmunity) {
    MakeHero({0, 0, 5});
    enemy = &Spawn("mover", R"({"type": "MoveAwayMoveController", "moveSpeed": 4}, {"type": "Tweener"})", {1, 0, 1});
    auto& mover = *enemy->GetGameObject().GetComponent<MoveAwayMoveController>();
    EXPECT_EQ(mover.FindNextPosition(), enemy->GetTransform().Position());
    mover.StateEnter();
    Steps(2);
    EXPECT_TRUE(mover.ShouldTransitionOut());
    mover.StateExit();
    EXPECT_TRUE(enemy->GetGameObject().GetComponent<Quor::AI::RigidbodyMover>()->HasKnockbackImmunity());
}

TEST_F(MoveAway, WithoutMoveSpeedItStaysPutInNoTimeLoggedOnce) {
    MakeHero({0, 0, 5});
    enemy = &Spawn("slow", R"({"type": "MoveAwayMoveController", "moveSpeed": -1}, {"type": "Tweener"})", {1, 0, 1});
    auto& mover = *enemy->GetGameObject().GetComponent<MoveAwayMoveController>();
    std::size_t warnings = 0;
    for (int entry = 0; entry < 2; ++entry) {
        mover.StateEnter();
        EXPECT_TRUE(mover.ShouldTransitionOut());
        EXPECT_FLOAT_EQ(mover.DashDuration(), 0.0f);
        mover.StateExit();
        if (entry == 0) warnings = sink->Count(Engine::Log::Level::Warning);
    }
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Warning, "is not above 0"));
    EXPECT_EQ(sink->Count(Engine::Log::Level::Warning), warnings);  // once
}

TEST_F(MoveAway, TheStationaryMoverLeavesOnceTheHeroIsInRange) {
    MakeHero({0, 0, 2});
    enemy = &Spawn("post", R"({"type": "StationaryMoveController"})", {0, 0, 0});
    auto& post = *enemy->GetGameObject().GetComponent<StationaryMoveController>();
    post.StateEnter();
    enemy->UpdatePlayerDistance();
    EXPECT_TRUE(post.ShouldTransitionOut());
    MoveHero({0, 0, 8}, *enemy);
    EXPECT_FALSE(post.ShouldTransitionOut());
}

}  // namespace
}  // namespace CloseAttackTesting
