// The game's curse tuning as the scenes author it: the loading scene's game
// controller builds and installs the curses' display data from it.

#include "launch/core_fixture.h"

#include "curses/curse_data_retriever.h"
#include "engine/object/game_object.h"

#include <gtest/gtest.h>

namespace Quor {
namespace {

using Combat::Curses::CurseDataRetriever;
using Combat::Curses::CurseType;
using Engine::Log::Level;

class CurseSceneTest : public CoreTesting::CoreFixture {};

TEST_F(CurseSceneTest, TheLoadingScenesGameControllerInstallsTheCursesData) {
    EXPECT_EQ(CurseDataRetriever::Instance(), nullptr);
    ASSERT_NE(Engine::SceneManager::LoadScene(3), Engine::LoadStatus::Failed);
    Frames(1);
    ASSERT_NE(GameController::Instance(), nullptr);
    const CurseDataRetriever* data = GameController::Instance()->CurseData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(CurseDataRetriever::Instance(), data);
    ASSERT_NE(data->Config(), nullptr);
    EXPECT_EQ(data->GetCurseName(CurseType::IncreaseEnemyDamage), "Sharpened Claws");
    EXPECT_EQ(data->GetCurseDescription(CurseType::IncreaseEnemyHp), "Enemies gain more maximum health.");
    EXPECT_FALSE(Logged(Level::Error, "Content error"));
    // The controller's end uninstalls it.
    Engine::DestroyImmediate(GameController::Instance()->GetGameObject());
    EXPECT_EQ(CurseDataRetriever::Instance(), nullptr);
}

TEST_F(CurseSceneTest, TheLevelSceneNamesItsCurseControllerTemplate) {
    ASSERT_NE(Engine::SceneManager::LoadScene(2), Engine::LoadStatus::Failed);
    Frames(1);
    EXPECT_FALSE(Logged(Level::Error, "Content error"));
    EXPECT_FALSE(Logged(Level::Error, "curse_controller"));
}

}  // namespace
}  // namespace Quor
