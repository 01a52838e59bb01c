// The sound manager as a process-wide service: what it plays belongs to it,
// not to the scene that asked, and it hears the application quitting.

#include "presentation/audio/sound_fixture.h"

#include "engine/object/world.h"

#include <gtest/gtest.h>

namespace QuorTesting {
namespace {

using Quor::Audio::MusicConfig;
using Quor::Audio::MusicPriorityType;
using Quor::Audio::SfxCategory;
using Quor::Audio::SfxComponent;

using SoundManagerTest = SoundFixture;

// The pooled sources hang under the persistent singleton object, so a forced
// effect or a track keeps sounding when the scene is unloaded; an effect a
// scene object asked for shares that object's life.
TEST_F(SoundManagerTest, ForcedEffectsAndMusicKeepPlayingWhenTheSceneIsUnloaded) {
    Engine::GameObject& requester = Engine::GameObject::Create("Enemy");  // belongs to the scene
    sm->PlaySfx("loop", requester, SfxCategory::Generic, 1.0f, 0.0f, true);
    sm->ForcePlaySfx("hit", SfxCategory::Generic, 1.0f, 0.0f, true);
    MusicConfig base;
    base.trackName = "base";
    base.priority = MusicPriorityType::BaseTrack;
    sm->PlayTrack(&base);
    Engine::Ref<SfxComponent> loop(Playing("loop", requester));
    Engine::Ref<SfxComponent> hit(sm->FindPlayingSfx("hit", 0));
    ASSERT_TRUE(loop);
    ASSERT_TRUE(hit);

    Engine::World::Get().DestroySceneObjects();
    Frames(1);
    EXPECT_EQ(Engine::GameObject::Find("Enemy"), nullptr);
    EXPECT_EQ(Quor::Audio::SoundManager::Existing(), sm);
    EXPECT_EQ(sm->GetGameObject().SceneIndex(), Engine::kPersistentScene);
    EXPECT_FALSE(loop);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->State(), SfxComponent::SfxState::Playing);
    Quor::Audio::MusicTrackComponent* track = sm->Track(MusicPriorityType::BaseTrack);
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(track->Source().IsPlaying());
}

TEST_F(SoundManagerTest, HearsTheApplicationQuitting) {
    EXPECT_FALSE(sm->IsQuitting());
    Engine::Runtime::Get().NotifyQuit();
    EXPECT_TRUE(sm->IsQuitting());
}

}  // namespace
}  // namespace QuorTesting
