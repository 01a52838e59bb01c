// The saw: its run from the middle of the piece and back and forth, the
// spin, the hits on contact and on the cooldown, the missing trigger, and no
// hits at all without the hero's health.

#include "hazards_fixture.h"

#include "levels/level_piece.h"
#include "rooms/hazards/saw_hazard.h"
#include "weapons/colliders/collision_trigger_delegator.h"

#include <glm/gtc/quaternion.hpp>

namespace HazardsTesting {
namespace {

using Quor::LevelPieces::SawHazard;

class SawHazardTest : public HazardsFixture {
protected:
    static Quor::Combat::CollisionTriggerDelegator& Blade(SawHazard& saw) {
        return *saw.Saw()->GetComponent<Quor::Combat::CollisionTriggerDelegator>();
    }
    int EnvironmentHitCount() const { return static_cast<int>(EnvironmentHits().size()); }
};

TEST_F(SawHazardTest, AFiveCellSawStartsMidRunGoesTwoLeftThenFourEachWayAndSpins) {
    Quor::Levels::Level& room = Build({{"saw_5x1", {3, 5}}});
    SawHazard& saw = At<SawHazard>(room, {3, 5});
    EXPECT_FLOAT_EQ(saw.Length(), 5.0f);
    ASSERT_NE(saw.Saw(), nullptr);
    const glm::quat start = saw.Saw()->GetTransform().LocalRotation();
    Step(1);
    // 720 degrees a second about the blade's own z axis.
    const glm::quat turned = glm::inverse(start) * saw.Saw()->GetTransform().LocalRotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turned)), 720.0f * Engine::Time::FixedDeltaTime(), 0.01f);
    EXPECT_NEAR(std::abs(glm::axis(turned).z), 1.0f, 1e-4f);

    struct Case {
        double at;   // seconds since the room was built
        float x;     // the blade's local x
        bool left;   // still moving left
    };
    const Case cases[] = {{2.0, -1.0f, true}, {3.9, -1.95f, true}, {4.1, -1.95f, false}, {8.0, 0.0f, false},
                          {11.9, 1.95f, false}, {12.1, 1.95f, true}, {16.0, 0.0f, true}};
    double now = Engine::Time::FixedDeltaTime() * 2;  // the build frame and the spin step
    for (const Case& c : cases) {
        StepFor(c.at - now);
        now = c.at;
        EXPECT_NEAR(saw.Saw()->GetTransform().LocalPosition().x, c.x, 0.05f) << "at " << c.at;
        EXPECT_EQ(saw.MovingLeft(), c.left) << "at " << c.at;
    }
}

TEST_F(SawHazardTest, HitsOnTheFirstStepOfContactThenEveryCooldownUntilLeft) {
    Quor::Levels::Level& room = Build({{"saw_5x1", {3, 5}}});
    SawHazard& saw = At<SawHazard>(room, {3, 5});
    const int touched = step;
    Blade(saw).OnTriggerEnter(HeroCollider());
    EXPECT_TRUE(saw.ShouldDamagePlayer());
    Step(StepsOf(2.0) + 3);
    ASSERT_EQ(EnvironmentHitCount(), 3);
    EXPECT_EQ(EnvironmentHits().front().step, touched + 1);
    EXPECT_EQ(EnvironmentHits().front().damage, 10);
    EXPECT_EQ(Played("saw_hit"), 3u);
    Blade(saw).OnTriggerExit(HeroCollider());
    Step(StepsOf(2.0));
    EXPECT_EQ(EnvironmentHitCount(), 3);
    // Coming back starts the cooldown afresh: a hit on the next step.
    const int back = step;
    Blade(saw).OnTriggerEnter(HeroCollider());
    Step(1);
    ASSERT_EQ(EnvironmentHitCount(), 4);
    EXPECT_EQ(EnvironmentHits().back().step, back + 1);
}

TEST_F(SawHazardTest, ASawWithoutItsTriggerSaysSo) {
    auto& bare = Engine::GameObject::Create("BareSaw");
    bare.AddComponent<Quor::Levels::LevelPiece>();
    bare.AddComponent<SawHazard>();
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "CollisionTriggerDelegator not assigned in BareSaw"));
    Step(5);  // runs without a blade or a trigger
}

}  // namespace
}  // namespace HazardsTesting
