// The boss intro's camera: the rig jumps over the boss and the size zooms
// while the hero's moves are ignored, then both come back and the follow
// resumes; a hero gone meanwhile brings back only the size; the intro ends
// only through the size tween, completed or killed. Boss found through the
// main camera as a boss does.

#include "levels/camera/camera_fixture.h"

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "presentation/boss/boss.h"
#include "presentation/boss/boss_intro_camera_properties.h"
#include "presentation/boss/i_boss_intro_camera.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using QuorTesting::CameraFixture;

class BossIntroCameraTest : public CameraFixture {
protected:
    // A 1 s linear zoom to half the size, back in 0.5 s.
    static std::shared_ptr<Quor::BossIntroCameraProperties> Properties() {
        auto properties = std::make_shared<Quor::BossIntroCameraProperties>();
        properties->zoomTime = 1.0f;
        properties->zoomEndMod = 0.5f;
        properties->resetTime = 0.5f;
        return properties;
    }
    // A boss authored with its camera properties, or without (fields empty).
    Quor::Boss& MakeBoss(const std::string& bossFields) {
        Engine::Content::Registry::Get().RegisterComponent<Quor::Boss>("Boss");
        Write("camera/intro.json",
              R"({"type": "BossIntroCameraProperties", "zoomTime": 1, "zoomEndMod": 0.5, "resetTime": 0.5})");
        Write("templates/boss.json", R"({"name": "Brute", "components": [{"type": "Boss")" + bossFields + "}]}");
        Engine::GameObject& boss = Engine::Instantiate(*Engine::Content::LoadTemplate("templates/boss"));
        return *boss.GetComponent<Quor::Boss>();
    }
    // What a boss does at its intro start: the main camera's intro.
    static Quor::IBossIntroCamera* MainIntroCamera() {
        Engine::Camera* main = Engine::Camera::Main();
        return main ? main->GetComponent<Quor::IBossIntroCamera>() : nullptr;
    }
};

TEST_F(BossIntroCameraTest, TheIntroHoldsTheCameraOverTheBossThenComesBackAndFollows) {
    MakeRig(true, {0, 20, 0});
    Quor::IBossIntroCamera* intro = MainIntroCamera();
    ASSERT_EQ(intro, gameplayCamera);
    intro->StartBossIntro({4, 0, 12}, Properties());
    EXPECT_TRUE(gameplayCamera->IsIntro());
    EXPECT_EQ(RigPosition(), glm::vec3(4, 20, 12)) << "over the boss at once, x too";
    MoveHero({1, 0, 3});
    Run(8);  // half the zoom
    EXPECT_NEAR(camera->OrthographicSize(), 7.5f, 1e-4f);
    EXPECT_EQ(RigPosition(), glm::vec3(4, 20, 12)) << "the hero's moves do not move it";
    Run(8);  // zoomed in; the way back starts
    EXPECT_NEAR(camera->OrthographicSize(), 5.0f, 1e-4f);
    Run(4);  // half way back
    EXPECT_NEAR(RigPosition().x, 2.5f, 1e-4f);
    EXPECT_NEAR(RigPosition().z, 7.5f, 1e-4f);
    EXPECT_NEAR(camera->OrthographicSize(), 7.5f, 1e-4f);
    EXPECT_TRUE(gameplayCamera->IsIntro());
    Run(4);
    EXPECT_FALSE(gameplayCamera->IsIntro());
    EXPECT_EQ(camera->OrthographicSize(), 10.0f);
    // Back over the hero itself; the follow takes over in that frame and,
    // its goal a step old, moves it a little.
    EXPECT_NEAR(RigPosition().x, 1.0f, 0.25f);
    EXPECT_NEAR(RigPosition().z, 3.0f, 0.5f);
    // Following again from where the tween left it: x slides back to the camera's own.
    MoveHero({1, 0, 9});
    Run(40);
    EXPECT_NEAR(RigPosition().z, 9.0f, 0.01f);
    EXPECT_NEAR(RigPosition().x, 0.0f, 0.01f);
}

TEST_F(BossIntroCameraTest, AHeroGoneDuringTheIntroBringsBackOnlyTheSize) {
    MakeRig(true, {0, 20, 0});
    gameplayCamera->StartBossIntro({4, 0, 12}, Properties());
    Run(4);
    Engine::Destroy(*hero);
    Run(12 + 8);
    EXPECT_FALSE(gameplayCamera->IsIntro());
    EXPECT_EQ(camera->OrthographicSize(), 10.0f);
    EXPECT_EQ(RigPosition(), glm::vec3(4, 20, 12));
    EXPECT_EQ(gameplayCamera->Target(), nullptr);
    Run(10);
    EXPECT_EQ(RigPosition(), glm::vec3(4, 20, 12)) << "nothing to follow";
    EXPECT_EQ(sink.Count(Engine::Log::Level::Error), 0u);
}

TEST_F(BossIntroCameraTest, TheIntroEndsWhenTheSizeTweenIsKilledAndNotBefore) {
    MakeRig(true, {0, 20, 0});
    gameplayCamera->StartBossIntro({4, 0, 12}, Properties());
    Run(16 + 2);  // into the way back
    ASSERT_TRUE(gameplayCamera->IsIntro());
    cameraObject->SetActive(false);  // the camera's tweens are killed with it
    Run(1);
    EXPECT_FALSE(gameplayCamera->IsIntro());
    EXPECT_EQ(camera->OrthographicSize(), 10.0f);
}

TEST_F(BossIntroCameraTest, AnIntroWithoutPropertiesIsRefusedWithAnError) {
    MakeRig(true, {0, 20, 0});
    gameplayCamera->StartBossIntro({4, 0, 12}, nullptr);
    EXPECT_FALSE(gameplayCamera->IsIntro());
    EXPECT_EQ(RigPosition(), glm::vec3(0, 20, 0));
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "boss intro without camera properties"));
}

TEST_F(BossIntroCameraTest, ABossStartingItsIntroTakesTheMainCameraOverItsFocalPointAndZooms) {
    MakeRig(true, {0, 20, 0});
    Quor::Boss& boss = MakeBoss(R"(, "bossIntroCameraProperties": {"asset": "camera/intro"})");
    boss.StartIntro({4, 12});
    EXPECT_TRUE(boss.IsIntro());
    EXPECT_TRUE(gameplayCamera->IsIntro());
    EXPECT_EQ(RigPosition(), glm::vec3(4, 20, 12)) << "the focal point's x and z, the rig's own height";
    Run(8);
    EXPECT_NEAR(camera->OrthographicSize(), 7.5f, 1e-4f) << "the authored zoom, half way";
    EXPECT_EQ(sink.Count(Engine::Log::Level::Error), 0u);
}

TEST_F(BossIntroCameraTest, ABossWithoutCameraPropertiesSaysSoAndItsIntroLeavesTheCameraWhereItIs) {
    MakeRig(true, {0, 20, 0});
    Quor::Boss& boss = MakeBoss("");
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "Boss Intro Camera Properties not set on Brute"));
    boss.StartIntro({4, 12});
    EXPECT_TRUE(boss.IsIntro()) << "the intro itself still runs";
    EXPECT_FALSE(gameplayCamera->IsIntro());
    EXPECT_EQ(RigPosition(), glm::vec3(0, 20, 0));
}

}  // namespace
