// The gameplay camera's screen fit, its follow of the hero (x held, goal from
// the physics step, the shortest damp time) and its glide on a teleport.

#include "levels/camera/camera_fixture.h"

#include "core/gameplay_events.h"
#include "gameplay/gameplay_controller.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using QuorTesting::CameraFixture;

class GameplayCameraTest : public CameraFixture {};

TEST_F(GameplayCameraTest, TheSizeFitsTheScreensShapeAndAScreenWithoutAreaKeepsTheAuthoredOne) {
    struct Case {
        glm::vec2 screen;
        float size;
        const char* what;
    };
    const Case cases[] = {
        {{1080, 1920}, 10.0f, "9:16 keeps the authored size"},
        {{1080, 2340}, 12.1875f, "9:19.5 widens by 1.21875"},
        {{1920, 1080}, 10.0f * 0.5625f * 0.5625f, "landscape narrows"},
        {{0, 1920}, 10.0f, "no width"},
        {{1080, 0}, 10.0f, "no height"},
    };
    for (const Case& c : cases) {
        Engine::Runtime::Get().Reset();
        Engine::Camera::SetScreenSize(c.screen);
        MakeRig();
        EXPECT_EQ(gameplayCamera->BaseOrthoSize(), 10.0f) << c.what;
        EXPECT_NEAR(gameplayCamera->AdjustedOrthoSize(), c.size, 1e-4f) << c.what;
        // Leaving the room's construction puts the fitted size on the camera.
        Quor::GameplayController::ExitingState.Raise(Quor::GameplayState::LevelConstruction);
        EXPECT_NEAR(camera->OrthographicSize(), c.size, 1e-4f) << c.what;
        EXPECT_TRUE(std::isfinite(camera->OrthographicSize())) << c.what;
    }
}

TEST_F(GameplayCameraTest, LeavingConstructionJumpsOverTheHeroAndTheFollowHoldsX) {
    MakeRig(true, {2, 20, 0});
    MoveHero({5, 0, 8});
    Quor::GameplayController::ExitingState.Raise(Quor::GameplayState::LevelConstruction);
    EXPECT_EQ(RigPosition(), glm::vec3(2, 20, 8)) << "x stays at the camera's first x";
    MoveHero({-4, 0, 12});
    Run(60);
    EXPECT_NEAR(RigPosition().z, 12.0f, 0.01f);
    EXPECT_EQ(RigPosition().x, 2.0f);
    EXPECT_EQ(RigPosition().y, 20.0f);
}

TEST_F(GameplayCameraTest, TheFollowGoalIsTakenOnThePhysicsStep) {
    MakeRig();
    Frames(4, 0.02);  // one physics step a frame, none left over
    MoveHero({0, 0, 6});
    Frames(1, 0.01);  // half a physics step: no step, the goal is still the old one
    EXPECT_EQ(RigPosition().z, 0.0f);
    Frames(1, 0.01);  // the step comes, and the rig starts toward the new goal
    EXPECT_GT(RigPosition().z, 0.0f);
}

TEST_F(GameplayCameraTest, ADampTimeAtOrBelowZeroFollowsAsTheShortestOne) {
    auto followWith = [this](const std::string& dampTime) {
        Engine::Runtime::Get().Reset();
        MakeAuthoredRig(R"(, "cameraDampTime": )" + dampTime, {0, 0, 5});
        Run(10);
        return RigPosition();
    };
    const glm::vec3 shortest = followWith("0.0001");
    for (const char* dampTime : {"0", "-1"}) {
        const glm::vec3 position = followWith(dampTime);
        EXPECT_TRUE(std::isfinite(position.z)) << dampTime;
        EXPECT_EQ(position, shortest) << dampTime;
    }
    // So stiff that the speed limit times the damp time holds it nearly still.
    EXPECT_GT(shortest.z, 0.0f);
    EXPECT_LT(shortest.z, 0.01f);
    EXPECT_EQ(sink.Count(Engine::Log::Level::Error), 0u);
}

TEST_F(GameplayCameraTest, AnUnlockedXFollowsTheHerosXAndTheDepthOffsetApplies) {
    MakeAuthoredRig(R"(, "isXLocked": false, "zOffsetFromTarget": -3, "cameraDampTime": 0.05, "maxCameraSpeed": 100)",
                    {4, 0, 9});
    Run(40);
    EXPECT_NEAR(RigPosition().x, 4.0f, 0.01f);
    EXPECT_NEAR(RigPosition().z, 6.0f, 0.01f);
    EXPECT_EQ(RigPosition().y, 20.0f);
}

TEST_F(GameplayCameraTest, ATeleportGlidesAlongDepthArrivesAtEightTenthsAndHoldsUntilItsTime) {
    MakeRig(true, {3, 20, 0});
    MoveHero({9, 0, 10});
    Quor::GameplayEvents::PlayerTeleport({9, 0, 10}, 1.0f);
    EXPECT_TRUE(gameplayCamera->IsTeleporting());
    MoveHero({9, 0, 14});  // the hero walks on: the glide pays it no heed
    Run(13);               // 0.75 s of glide: not there yet
    EXPECT_LT(RigPosition().z, 10.0f);
    EXPECT_GT(RigPosition().z, 9.0f);
    Run(1);  // 0.8125 s: there
    EXPECT_EQ(RigPosition(), glm::vec3(3, 20, 10)) << "the glide never changes x";
    Run(3);  // 1 s: the glide's last frame, still holding
    EXPECT_FALSE(gameplayCamera->IsTeleporting());
    EXPECT_EQ(RigPosition(), glm::vec3(3, 20, 10));
    Run(1);  // the next frame follows the hero again
    EXPECT_GT(RigPosition().z, 10.0f);
    EXPECT_EQ(RigPosition().x, 3.0f);
}

TEST_F(GameplayCameraTest, AGlideOfNoTimeLandsAtOnceAndEnds) {
    for (float time : {0.0f, -2.0f}) {
        Engine::Runtime::Get().Reset();
        MakeRig(true, {0, 20, 1});
        MoveHero({0, 0, 7});
        Quor::GameplayEvents::PlayerTeleport({0, 0, 7}, time);
        Run(1);
        EXPECT_EQ(RigPosition(), glm::vec3(0, 20, 7)) << time;
        EXPECT_FALSE(gameplayCamera->IsTeleporting()) << time;
    }
}

TEST_F(GameplayCameraTest, WithoutARigOrACameraItLogsAndStaysStill) {
    Engine::GameObject& lone = Engine::GameObject::Create("Lone");
    lone.AddComponent<Engine::Camera>();
    lone.AddComponent<Quor::GameplayCamera>();
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "GameplayCamera on Lone has no rig above it"));
    Engine::GameObject& rigObject = Engine::GameObject::Create("Rig");
    Engine::GameObject& bare = Engine::GameObject::Create("Bare", &rigObject.GetTransform());
    auto& follow = bare.AddComponent<Quor::GameplayCamera>();
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "GameplayCamera on Bare has no Camera"));
    Engine::GameObject& target = Engine::GameObject::Create("Hero");
    target.GetTransform().SetPosition({0, 0, 5});
    follow.SetTarget(&target);
    Quor::GameplayEvents::PlayerTeleport({0, 0, 5}, 1.0f);
    Run(30);
    EXPECT_EQ(rigObject.GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_EQ(lone.GetTransform().Position(), glm::vec3(0.0f));
}

}  // namespace
