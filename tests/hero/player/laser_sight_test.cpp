// The laser sight: the line ends at a wall, at the target, or runs its full
// range; deactivating hides it and keeps its points; the width follows the
// focus curve, and a sight without one keeps its narrowest width.

#include "hero_fixture.h"

#include "core/layer.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/render/line_renderer.h"
#include "hero/player/laser_sight.h"

namespace HeroTesting {
namespace {

using Quor::Layer;
using Quor::LaserSight;

class LaserSightTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        auto& target = Engine::GameObject::Create("Hero");
        target.SetLayer(static_cast<int>(Layer::Player));
        target.GetTransform().SetPosition({0, 0, 10});
        target.AddComponent<Engine::CapsuleCollider>().SetRadius(0.5f);
        heroObject = &target;

        auto& object = Engine::GameObject::Create("Sight");
        // The object stays inactive while it is wired, so the sight finds its line and curve in
        // place when it is activated below.
        object.SetActive(false);
        line = &object.AddComponent<Engine::LineRenderer>();
        sight = &object.AddComponent<LaserSight>();
        sight->SetLine(line);
        // The setter takes a bit mask, not a layer number; walls alone block the line.
        sight->SetBlockingLayers(1 << static_cast<int>(Layer::Wall));
        sight->SetHeightOffset(1.0f);
        sight->SetWidthScalars(1.0f, 3.0f);
        if (withCurve) sight->SetFocusCurve(Engine::AnimationCurve::Linear(0, 0, 1, 1));
        object.SetActive(true);
        sight->IsActive = true;
        sight->Target = heroObject;
        sight->Range = 20.0f;
        sight->StartPosition = {0, 0, 0};
        sight->CombatDirection = {0, 0, 1};
        sight->VisualDirection = {0, 0, 1};
    }
    // The box is 1 deep and centred on z, so its near face is at z - 0.5. It reaches from the
    // floor to a height of 1.5.
    void Wall(float z) {
        auto& wall = Engine::GameObject::Create("Wall");
        wall.SetLayer(static_cast<int>(Layer::Wall));
        wall.GetTransform().SetPosition({0, 0.75f, z});
        wall.AddComponent<Engine::BoxCollider>().SetSize({4, 1.5f, 1});
    }
    void Step() { Frames(1, Engine::Time::FixedDeltaTime()); }

    // SetUp reads this, so a derived fixture has to change it before calling the base version.
    bool withCurve = true;
    Engine::GameObject* heroObject = nullptr;
    Engine::LineRenderer* line = nullptr;
    LaserSight* sight = nullptr;
};

TEST_F(LaserSightTest, TheLineEndsAtTheTargetAtAWallOrRunsItsRange) {
    Step();
    ASSERT_EQ(line->PositionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), glm::vec3(0, 1, 0));
    EXPECT_EQ(line->GetPosition(1), glm::vec3(0, 1, 10));  // the target plus the height offset

    Wall(5.0f);
    Step();
    EXPECT_NEAR(line->GetPosition(1).z, 4.5f, 0.02f);  // the wall's face, at cast height
    // A wall hit keeps the height of the cast, 0.5, and does not get the offset of 1 that a target
    // gets.
    EXPECT_NEAR(line->GetPosition(1).y, 0.5f, 1e-4f);
}

// The cast follows the combat direction, but a miss is drawn along the visual one: 5 units along x
// from the start, without the height offset.
TEST_F(LaserSightTest, OutOfRangeTheLineRunsAlongTheVisualDirection) {
    sight->Range = 5.0f;
    sight->VisualDirection = {1, 0, 0};
    Step();
    EXPECT_EQ(line->GetPosition(1), glm::vec3(5, 0, 0));
}

TEST_F(LaserSightTest, TheAngleOffsetTurnsTheCastAboutTheVerticalAxis) {
    // Equal limits leave the pick a single possible result, 90.
    sight->TargetAngleMinOffset = 90.0f;
    sight->TargetAngleMaxOffset = 90.0f;
    sight->PickFiringAngle();
    EXPECT_FLOAT_EQ(sight->TargetAngleCurrentOffset, 90.0f);
    Wall(5.0f);  // straight ahead; the turned cast misses it and the target
    Step();
    // The offset turns the cast but not the drawn line, which still runs its full 20 units along
    // z.
    EXPECT_EQ(line->GetPosition(1), glm::vec3(0, 0, 20));
}

TEST_F(LaserSightTest, DeactivatingHidesTheLineAtTheNextStepAndKeepsItsPoints) {
    Step();
    auto points = line->Positions();
    sight->IsActive = false;
    // Moves the target so that a sight that kept updating would change its points and be noticed.
    heroObject->GetTransform().SetPosition({3, 0, 3});
    EXPECT_TRUE(line->IsVisible());
    Step();
    EXPECT_FALSE(line->IsVisible());
    EXPECT_EQ(line->Positions(), points);
}

// The linear curve blends between the two width scalars: at 0.5 the width is 1 + (3 - 1) * 0.5 =
// 2.
TEST_F(LaserSightTest, TheWidthFollowsTheFocusCurve) {
    sight->UpdateLaser(0.5f);
    EXPECT_FLOAT_EQ(line->WidthMultiplier(), 2.0f);
    sight->UpdateLaser(1.0f);
    EXPECT_FLOAT_EQ(line->WidthMultiplier(), 3.0f);
}

class LaserSightWithoutCurveTest : public LaserSightTest {
protected:
    void SetUp() override {
        withCurve = false;
        LaserSightTest::SetUp();
    }
};

// The error is already in the log because SetUp activated the sight. With the linear curve a focus
// of 0.8 would give 2.6.
TEST_F(LaserSightWithoutCurveTest, TheCreationErrorIsLoggedAndTheWidthStaysAtItsMinimum) {
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "laserFocusCurve is null"));
    sight->UpdateLaser(0.8f);
    EXPECT_FLOAT_EQ(line->WidthMultiplier(), 1.0f);
}

}  // namespace
}  // namespace HeroTesting
