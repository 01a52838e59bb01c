// The teleport mover on authored enemies without a room (no tiles: the
// destination is where the enemy stood at entry): the trigger distance, the
// hidden stretch with its renderer, targeting and invulnerability, the glide
// and its clamped curve, the cooldown, and a teleporter left while hidden
// showing itself again.

#include "close_attack_fixture.h"

#include "enemies/controllers/teleport_move_controller.h"
#include "engine/render/mesh_renderer.h"

#include <string>

namespace CloseAttackTesting {
namespace {

using Quor::AI::Controllers::TeleportMoveController;
using Values = TeleportMoveController::SubStateValues;

// Each stretch lasts four steps (1/16 s).
constexpr const char* kTimings = R"("startDelay": 0.0625, "teleportWindUpTime": 0.0625,
    "teleportStartDuration": 0.0625, "postTeleportDuration": 0.0625, "teleportEffectDuration": 0.5)";

class Teleport : public CloseAttackFixture {
protected:
    TeleportMoveController& MakeTeleporter(const std::string& tuning, const std::string& name = "blinker") {
        Write("fx/trail.json", R"({"name": "Trail"})");
        enemy = &Spawn(name,
                       R"({"type": "TeleportMoveController", "teleportEffectPrefab": {"template": "fx/burst"},
                           "teleportTrailEffectPrefab": {"template": "fx/trail"}, "tuning": {)" +
                           tuning + "}}",
                       {0, 0, 0}, 1.0f, R"(, {"name": "Body", "components": [{"type": "MeshRenderer"}]})",
                       R"(, "visualComponentReference": [{"key": "Renderer", "value": {"object": "Body"}}])");
        teleporter = enemy->GetGameObject().GetComponent<TeleportMoveController>();
        renderer = enemy->GetGameObject().GetTransform().Find("Body")->GetGameObject().GetComponent<Engine::MeshRenderer>();
        return *teleporter;
    }
    // Updates until the sub-state is reached (or the budget runs out).
    void UpdateUntil(Values value, int budget = 64) {
        for (int step = 0; step < budget && teleporter->SubState() != value; ++step) {
            teleporter->StateUpdate();
            Steps(1);
        }
        ASSERT_EQ(teleporter->SubState(), value);
    }
    bool Hidden() const {
        return !renderer->Enabled() && !enemy->IsTargetable() && enemy->GetHealth()->IsInvulnerable();
    }
    bool Shown() const {
        return renderer->Enabled() && enemy->IsTargetable() && !enemy->GetHealth()->IsInvulnerable();
    }

    Quor::AI::EnemyController* enemy = nullptr;
    TeleportMoveController* teleporter = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
};

TEST_F(Teleport, TheHeroAtTheTriggerDistanceTeleportsAndFartherFinishesAtOnceRestartingTheCooldown) {
    MakeHero({0, 0, 6});
    auto& mover = MakeTeleporter(std::string(kTimings) + R"(, "teleportCooldown": 1)");
    enemy->UpdatePlayerDistance();
    ASSERT_TRUE(mover.CanTransitionIn());
    mover.StateEnter();
    EXPECT_EQ(mover.SubState(), Values::Start);
    EXPECT_FALSE(mover.ShouldTransitionOut());
    mover.StateExit();

    MoveHero({0, 0, 6.1f}, *enemy);
    mover.StateEnter();
    EXPECT_TRUE(mover.DoneTeleporting());
    EXPECT_EQ(mover.SubState(), Values::Finish);
    EXPECT_TRUE(mover.ShouldTransitionOut());
    mover.StateExit();
    EXPECT_FALSE(mover.CanTransitionIn());
    Steps(66);  // just past the second
    EXPECT_TRUE(mover.CanTransitionIn());
}

TEST_F(Teleport, ItHidesFromTheStartOfTheTeleportToItsEndAndReappearsWithAnEffect) {
    MakeHero({0, 0, 3});
    auto& mover = MakeTeleporter(std::string(kTimings) + R"(, "teleportDuration": 0.0625)");
    Engine::Animator& animator = AnimatorOf(*enemy);
    mover.StateEnter();
    UpdateUntil(Values::TeleportWindUp);
    EXPECT_TRUE(animator.GetBool("Teleport"));
    EXPECT_TRUE(Shown());
    UpdateUntil(Values::StartTeleport);
    EXPECT_TRUE(Hidden());
    ASSERT_NE(mover.TrailEffect(), nullptr);
    EXPECT_FLOAT_EQ(mover.TrailEffect()->GetTransform().LocalPosition().y, 0.5f);
    UpdateUntil(Values::EndTeleport);
    EXPECT_EQ(mover.TrailEffect(), nullptr);
    EXPECT_TRUE(Hidden());
    UpdateUntil(Values::Finish);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(animator.GetBool("Teleport"));
    EXPECT_TRUE(mover.ShouldTransitionOut());
}

TEST_F(Teleport, TheEffectsAtDepartureAndArrivalLastTheirDurationOfGameTime) {
    MakeHero({0, 0, 3});
    auto& mover = MakeTeleporter(std::string(kTimings) + R"(, "teleportDuration": 0.0625)");
    mover.StateEnter();
    UpdateUntil(Values::TeleportWindUp);
    Engine::GameObject* departure = Engine::GameObject::Find("Burst(Clone)");
    ASSERT_NE(departure, nullptr);
    const Engine::Ref<Engine::GameObject> kept(departure);
    UpdateUntil(Values::Finish);  // 16 steps later, under the 0.5 s
    EXPECT_TRUE(kept);
    Steps(20);  // past 0.5 s since the departure
    EXPECT_FALSE(kept);
    // The arrival's effect is still there; it goes 0.5 s after its own start.
    const Engine::Ref<Engine::GameObject> arrival(Engine::GameObject::Find("Burst(Clone)"));
    ASSERT_TRUE(arrival);
    Steps(32);
    EXPECT_FALSE(arrival);
}

struct GlideCase {
    const char* name;
    float duration;
    float curveEnd;     // a linear curve from 0 to this at the end; 0: none
    int stepsIn;        // updates of the Teleport sub-state
    float expectedX;    // from 4 towards the destination 0
};

class TeleportGlide : public Teleport, public ::testing::WithParamInterface<GlideCase> {};

TEST_P(TeleportGlide, TheGlideBlendsWithAClampedFactor) {
    const GlideCase& row = GetParam();
    MakeHero({0, 0, 3});
    std::string tuning = std::string(kTimings) + R"(, "teleportDuration": )" + std::to_string(row.duration);
    auto& mover = MakeTeleporter(tuning, row.name);
    if (row.curveEnd != 0.0f) mover.SetTrailMovementCurve(Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, row.curveEnd));
    mover.StateEnter();  // the destination: the entry spot (0, 0, 0)
    enemy->GetTransform().SetPosition({4, 0, 0});
    UpdateUntil(Values::Teleport);
    for (int step = 0; step < row.stepsIn; ++step) {
        mover.StateUpdate();
        Steps(1);
    }
    EXPECT_NEAR(enemy->GetTransform().Position().x, row.expectedX, 1e-4f);
}

// Eight steps of glide; the overshooting curve reaches 1 at three quarters of it.
INSTANTIATE_TEST_SUITE_P(Cases, TeleportGlide,
                         ::testing::Values(GlideCase{"linear_half", 0.125f, 0.0f, 4, 2.0f},
                                           GlideCase{"zero_duration_at_once", 0.0f, 0.0f, 1, 0.0f},
                                           GlideCase{"overshoot_clamped", 0.125f, 1.5f, 6, 0.0f},
                                           GlideCase{"overshoot_before", 0.125f, 1.5f, 2, 4.0f - 4.0f * 0.375f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Teleport, ACooldownOfZeroAllowsTheNextStep) {
    MakeHero({0, 0, 30});
    auto& mover = MakeTeleporter(kTimings);
    enemy->UpdatePlayerDistance();
    mover.StateEnter();
    ASSERT_EQ(mover.SubState(), Values::Finish);
    mover.StateExit();
    EXPECT_FALSE(mover.CanTransitionIn());
    Steps(1);
    EXPECT_TRUE(mover.CanTransitionIn());
}

TEST_F(Teleport, LeftWhileHiddenItShowsItselfAgainAndAFarHeroCannotStrandIt) {
    MakeHero({0, 0, 3});
    auto& mover = MakeTeleporter(std::string(kTimings) + R"(, "teleportDuration": 1)");
    mover.StateEnter();
    UpdateUntil(Values::Teleport);
    ASSERT_TRUE(Hidden());
    mover.StateExit();  // stunned mid-glide
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(AnimatorOf(*enemy).GetBool("Teleport"));
    EXPECT_EQ(mover.TrailEffect(), nullptr);
    // The next stay with the hero far goes straight to Finish, shown.
    MoveHero({0, 0, 30}, *enemy);
    mover.StateEnter();
    EXPECT_EQ(mover.SubState(), Values::Finish);
    EXPECT_TRUE(Shown());
}

TEST_F(Teleport, WithoutAHeroItIsNeverEntered) {
    auto& mover = MakeTeleporter(kTimings, "lonely");
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Error, "Failed to find the PlayerController"));
    EXPECT_FALSE(mover.CanTransitionIn());
}

}  // namespace
}  // namespace CloseAttackTesting
