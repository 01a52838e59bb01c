#include "presentation/audio/sound_manager.h"

#include "engine/engine_fixture.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

#include <gtest/gtest.h>

namespace Quor::Audio {
namespace {

class SoundManagerTest : public EngineTesting::EngineFixture {};

TEST_F(SoundManagerTest, LivesOnTheSharedSingletonObjectWithItsSourceHolders) {
    SoundManager& manager = SoundManager::Instance();
    EXPECT_EQ(manager.GetGameObject().Name(), "MBSingletons");
    EXPECT_NE(manager.GetTransform().Find("SfxPool"), nullptr);
    EXPECT_NE(manager.GetTransform().Find("MusicPool"), nullptr);
    EXPECT_EQ(manager.GetGameObject().SceneIndex(), Engine::kPersistentScene);
    EXPECT_FALSE(manager.IsQuitting());
    Engine::Runtime::Get().NotifyQuit();
    EXPECT_TRUE(manager.IsQuitting());
}

}  // namespace
}  // namespace Quor::Audio
