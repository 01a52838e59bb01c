// The game's content registration: the loading scene authors the advert
// service on the game controller's object, the launch keeps that one, and
// the engine's physics and the platform services are registered with the core.

#include "core_fixture.h"

#include "core/gameplay/gameplay_services.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/object/game_object.h"
#include "presentation/audio/sound_manager.h"
#include "server/local_config/local_config.h"
#include "server/local_config/local_data.h"
#include "ui/framework/ui_controller.h"
#include "services/ads/ad_controller.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quor {
namespace {

using Engine::Log::Level;

class CoreContentTest : public CoreTesting::CoreFixture {
protected:
    static std::vector<Ads::AdController*> AdControllersOf(const GameController& controller) {
        std::vector<Ads::AdController*> found;
        controller.GetGameObject().GetComponents(found);
        return found;
    }
};

TEST_F(CoreContentTest, CoreRegistrationIncludesPhysicsAndServices) {
    const Engine::Content::Registry& registry = Engine::Content::Registry::Get();
    for (const char* name : {"Rigidbody", "BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider",
                             "AdController", "AppsFlyerController", "GameController"})
        EXPECT_NE(registry.FindComponent(name), nullptr) << name;
}

TEST_F(CoreContentTest, LoadingSceneAuthorsTheAdControllerWithItsIds) {
    ASSERT_NE(Engine::SceneManager::LoadScene(3), Engine::LoadStatus::Failed);
    Frames(1);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneIndex(), 3);
    EXPECT_FALSE(Logged(Level::Error, "Content error"));
    ASSERT_NE(GameController::Instance(), nullptr);
    std::vector<Ads::AdController*> ads = AdControllersOf(*GameController::Instance());
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0]->AndroidGameId(), "quor-android");
    EXPECT_EQ(ads[0]->IosGameId(), "quor-ios");
}

TEST_F(CoreContentTest, TheLaunchUsesTheAuthoredAdController) {
    ASSERT_TRUE(StartGame({.serverUrl = StartLocalServer(), .acceptTerms = true}));
    Frames(11);
    ASSERT_NE(GameController::Instance(), nullptr);
    GameController& controller = *GameController::Instance();
    ASSERT_TRUE(PumpUntil([&] { return controller.CurrentGameState() == GameController::GameState::InMenu; }));
    std::vector<Ads::AdController*> ads = AdControllersOf(controller);
    ASSERT_EQ(ads.size(), 1u);  // no second one added by the launch
    EXPECT_EQ(ads[0]->AndroidGameId(), "quor-android");
    EXPECT_FALSE(Logged(Level::Error, "Content error"));
}

// The sound manager lies below the game controller; the registration hands it
// the controller's settings store, found anew on each use.
TEST_F(CoreContentTest, TheSoundManagerStoresItsVolumesInTheRunningGameControllersSettings) {
    Audio::SoundManager& sound = Audio::SoundManager::Instance();
    sound.SetSfxVolume(0.25f);  // no controller yet: nothing to store into
    GameController& controller = Engine::GameObject::Create("GameController").AddComponent<GameController>();
    sound.SetSfxVolume(0.5f);
    sound.SetMusicVolume(0.125f);
    EXPECT_FLOAT_EQ(controller.GetLocalConfig().Data().sfxVolume, 0.5f);
    EXPECT_FLOAT_EQ(controller.GetLocalConfig().Data().musicVolume, 0.125f);
}

// The gameplay flow lies below the game controller too; its fades go through
// the running controller, and without one its callbacks run at once.
TEST_F(CoreContentTest, TheGameplayFlowFadesThroughTheRunningGameController) {
    int faded = 0;
    GameplayServices::ScreenTransitionOut([&] { ++faded; });
    EXPECT_EQ(faded, 1);
    auto* ui = Engine::Instantiate(Engine::Content::LoadTemplate("templates/ui/ui_root"))->GetComponent<UI::UiController>();
    ASSERT_NE(ui, nullptr);
    Engine::GameObject::Create("GameController").AddComponent<GameController>();
    GameplayServices::ScreenTransitionOut([&] { ++faded; });
    EXPECT_EQ(faded, 1);
    EXPECT_EQ(ui->CurrentTransitionState(), UI::UiController::TransitionState::Transitioning);
    Frames(20);  // the 0.25 s fade
    EXPECT_EQ(faded, 2);
    GameplayServices::ScreenTransitionIn([&] { ++faded; });
    Frames(20);
    EXPECT_EQ(faded, 3);
    EXPECT_EQ(ui->CurrentTransitionState(), UI::UiController::TransitionState::TransitionedIn);
}

}  // namespace
}  // namespace Quor
