#include "core_fixture.h"

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/runtime/application.h"
#include "launch/game_launcher.h"
#include "launch/startup_options.h"
#include "ui/framework/loading_screen.h"
#include "ui/framework/ui_controller.h"

#include <gtest/gtest.h>

#include <string>

namespace Quor {
namespace {

using Engine::Log::Level;

class StartupTest : public CoreTesting::CoreFixture {
protected:
    // Index of the first log line containing text, or -1.
    long LineOf(std::string_view text) const {
        const auto& lines = sink->Lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].message.find(text) != std::string::npos) return static_cast<long>(i);
        return -1;
    }
};

TEST_F(StartupTest, SceneZeroLoadsTheLoadingSceneAndHandsTheLaunchToTheGameController) {
    Engine::Application::SetDisplayRefreshRate(60);
    ASSERT_TRUE(StartGame({.serverUrl = StartLocalServer(), .acceptTerms = true}));
    Frames(1);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneIndex(), 0);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 30);
    Frames(10);
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneIndex(), 3);
    GameController& controller = *GameController::Instance();
    EXPECT_EQ(controller.CurrentGameState(), GameController::GameState::Launching);
    EXPECT_EQ(controller.LaunchAttempts(), 1);

    long launcher = LineOf("GameLauncher started in scene 0");
    long loaded = LineOf("Scene 3 loaded");
    long created = LineOf("GameController created");
    long started = LineOf("Launch started");
    ASSERT_GE(launcher, 0);
    EXPECT_LT(launcher, created);
    EXPECT_LT(created, loaded);  // created while the scene activates, before the load reports done
    EXPECT_LT(loaded, started);

    // The launcher's loading screen moved under the UI root and now shows the launch.
    UI::UiController* ui = UI::UiController::Instance();
    ASSERT_NE(ui, nullptr);
    UI::LoadingScreen* screen = ui->ActiveLoadingScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetTransform().Parent(), &ui->LoadingLayer()->GetTransform());
    EXPECT_TRUE(screen->IsLoading());
    EXPECT_NE(Engine::FindObjectOfType<GameLauncher>(), nullptr);

    // At 60 Hz with performance mode on, the game runs at 30 frames per second.
    EXPECT_EQ(Engine::Application::VSyncCount(), 2);

    PumpUntil([&] { return controller.CurrentGameState() == GameController::GameState::InMenu; });
    Frames(30);
    EXPECT_TRUE(Logged(Level::Info, "Launch complete"));
    EXPECT_EQ(controller.CurrentGameState(), GameController::GameState::InMenu);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneIndex(), 1);
    EXPECT_EQ(Engine::FindObjectOfType<GameLauncher>(), nullptr);
    EXPECT_EQ(ui->ActiveLoadingScreen(), nullptr);  // emptied with the layers on entering the menu
    EXPECT_FALSE(Logged(Level::Error, "Missing server info"));  // the local variant names the in-process server
}

TEST_F(StartupTest, TheLoadingScreenWaitsItsMinimumTimeAndNeverRunsAheadOfIt) {
    ASSERT_TRUE(StartGame({.serverUrl = StartLocalServer(), .acceptTerms = true}));
    Frames(11);
    UI::LoadingScreen* screen = UI::UiController::Instance()->ActiveLoadingScreen();
    ASSERT_NE(screen, nullptr);
    GameController& controller = *GameController::Instance();
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        if (!screen->IsLoading()) break;
        EXPECT_LE(screen->FillAmount(), screen->RunningTime() / controller.MinLaunchTime() + 1e-4f);
    }
    EXPECT_FALSE(controller.PastMinLaunchTime());  // 200 frames are 3.3 s
    EXPECT_NE(screen->LoadPercentText().find("Loading"), std::string::npos);
    EXPECT_TRUE(PumpUntil([&] { return controller.PastMinLaunchTime(); }));
}

TEST_F(StartupTest, AMissingLoadingSceneIsReportedAndNothingStarts) {
    Engine::GameObject& launcherObject = Engine::GameObject::Create("GameLauncher");
    launcherObject.AddComponent<GameLauncher>();
    // No controller can appear: the loading scene index given by default (3)
    // exists, so point the test at a content root without scenes instead.
    Engine::Content::SetRoot(QUOR_TEST_CONTENT_DIR "/no-such-folder");
    Frames(5);
    EXPECT_TRUE(Logged(Level::Error, "Loading scene 3 failed"));
    EXPECT_EQ(GameController::Instance(), nullptr);
}

}  // namespace
}  // namespace Quor
