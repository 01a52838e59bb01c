// The game's content registration: the loading scene authors the advert
// service on the game controller's object, the launch keeps that one, and
// content may author the engine's physics and the platform services too.

#include "core_fixture.h"

#include "gameplay/chapter_ability_unlock_data.h"
#include "gameplay/gameplay_services.h"
#include "gameplay/gameplay_controller.h"
#include "launch/startup_options.h"
#include "launch/startup_options.h"
#include "levels/level_builder.h"
#include "levels/level_sequence.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "server/registries/entity_list_assets.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "presentation/audio/sound_manager.h"
#include "core/local_config/local_config.h"
#include "core/local_config/local_data.h"
#include "ui/framework/ui_controller.h"
#include "services/ads/ad_controller.h"
#include "services/attribution/apps_flyer_controller.h"
#include "services/attribution/attribution_kit.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quor {
namespace {

using Engine::Log::Level;

class CoreContentTest : public CoreTesting::CoreFixture {
protected:
    void TearDown() override {
        CoreFixture::TearDown();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    }
    static std::vector<Ads::AdController*> AdControllersOf(const GameController& controller) {
        std::vector<Ads::AdController*> found;
        controller.GetGameObject().GetComponents(found);
        return found;
    }
};

// Level content authors the engine's physics components and the platform
// services next to the game's own; the core registration brings them all.
TEST_F(CoreContentTest, ATemplateWithPhysicsAndServiceComponentsLoadsWhole) {
    Engine::Content::SetRoot(QUOR_LAUNCH_TEST_DATA);
    Engine::GameObject* body = Engine::Instantiate(Engine::Content::LoadTemplate("templates/registration/body"));
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(Logged(Level::Error, "Content error"));
    const auto* rigidbody = body->GetComponent<Engine::Rigidbody>();
    const auto* box = body->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(rigidbody, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(rigidbody->Mass(), 2.5f);
    EXPECT_EQ(box->Size(), glm::vec3(1, 2, 3));
    ASSERT_NE(body->GetComponent<AppsFlyerController>(), nullptr);
    Frames(1);  // its Start hands the authored ids to the kit
    EXPECT_EQ(AttributionKit::Get().AppId(), "app-id");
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

TEST_F(CoreContentTest, LoadingSceneAuthorsTheTutorialRoomsOnTheGameController) {
    ASSERT_NE(Engine::SceneManager::LoadScene(3), Engine::LoadStatus::Failed);
    Frames(1);
    ASSERT_NE(GameController::Instance(), nullptr);
    const auto& inserts = GameController::Instance()->InsertedLevels();
    ASSERT_NE(inserts, nullptr);
    EXPECT_EQ(inserts->FirstPlayLevels().levelAssets.size(), 2u);
    EXPECT_EQ(inserts->WeaponSwitchTutorialLevelses().levelAssets.size(), 1u);
    EXPECT_FALSE(Logged(Level::Error, "Content error"));
}

// The chapter scene's controller carries an ability list per catalogue chapter,
// and its builder waits for the chapter mode.
TEST_F(CoreContentTest, ChapterSceneAuthorsAbilityUnlocksPerChapterAndAnIdleBuilder) {
    ASSERT_NE(Engine::SceneManager::LoadScene(2), Engine::LoadStatus::Failed);
    Frames(1);
    auto* gameplay = Engine::World::Get().FindObjectOfType<GameplayController>();
    ASSERT_NE(gameplay, nullptr);
    ASSERT_NE(gameplay->UnlockedAbilityData(), nullptr);
    auto chapters = Engine::Content::LoadAsset<Registries::ChapterListAsset>("lists/chapters");
    ASSERT_NE(chapters, nullptr);
    EXPECT_EQ(gameplay->UnlockedAbilityData()->unlockedAbilities.size(), chapters->Chapters().size());
    for (const auto& chapter : gameplay->UnlockedAbilityData()->unlockedAbilities)
        EXPECT_FALSE(chapter.chapterAbilities.empty());
    auto* builder = Engine::World::Get().FindObjectOfType<Levels::LevelBuilder>();
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(builder->BuiltLevel(), nullptr);
    EXPECT_FALSE(Logged(Level::Error, "Content error"));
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
