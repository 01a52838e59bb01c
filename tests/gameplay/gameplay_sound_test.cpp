// The gameplay flow and the sound service: pausing the game pauses the
// gameplay sound categories, resuming resumes them, and leaving a level by
// an abort leaves no effect or music of the run behind in the menu.

#include "gameplay/gameplay_fixture.h"
#include "engine/content/content_root.h"
#include "engine/scene/scene_manager.h"
#include "presentation/audio_data/audio_kvps_config.h"
#include "engine/audio/audio_source.h"
#include "presentation/audio/music_track_component.h"
#include "presentation/audio/sfx_component.h"
#include "presentation/audio/sound_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace QuorTesting {
namespace {

using Quor::GameplayTransition;
using Quor::Audio::MusicPriorityType;
using Quor::Audio::SfxCategory;
using Quor::Audio::SfxComponent;
using Quor::Audio::SoundManager;
using SfxState = SfxComponent::SfxState;

// Gives the tests a sound service with four known clips and one object, level, to act as the
// source of their effects.
class GameplaySoundTest : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        sm = &SoundManager::Instance();
        for (const char* key : {"enemy", "menu", "theme", "boss"})
            table.clipKvps.push_back({key, std::make_shared<Engine::AudioClip>(key, 30.0f), false, 20, 0.0f});
        // The table is filled first and handed over by pointer, so it is a member of the fixture
        // and stays alive for the whole test.
        sm->LoadAudioConfig(&table, false, false);
        level = &Engine::GameObject::Create("LevelPiece");
    }
    void TearDown() override {
        GameplayFixture::TearDown();
        // Undoes the root set by the abort test. It stands here because TearDown also runs when a
        // test stops early at a failed ASSERT.
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    }
    // Finds an effect by its key and its source together. Callers use the result without a null
    // check, so the effect must have been played from level before.
    SfxComponent* Effect(const char* key) const { return sm->FindPlayingSfx(key, SoundManager::SourceId(*level)); }

    SoundManager* sm = nullptr;
    Quor::Audio::AudioKvpsConfig table;
    Engine::GameObject* level = nullptr;
};

// Both effects come from the same source and differ in category, so the category decides which one
// is paused.
TEST_F(GameplaySoundTest, PausingTheGamePausesTheGameplayCategoriesOnly) {
    StartRun();
    sm->PlaySfx("enemy", *level, SfxCategory::Enemy, 1.0f, 0.0f, true);
    sm->PlaySfx("menu", *level, SfxCategory::Menu, 1.0f, 0.0f, true);
    controller->StartGameplayTransition(GameplayTransition::ToPaused);
    EXPECT_EQ(Effect("enemy")->State(), SfxState::Paused);
    EXPECT_EQ(Effect("menu")->State(), SfxState::Playing);  // the pause menu's own sounds go on
    controller->StartGameplayTransition(GameplayTransition::ToActive);
    EXPECT_EQ(Effect("enemy")->State(), SfxState::Playing);
    // The state is the component's own record; the source is asked as well, to show that the sound
    // itself runs again.
    EXPECT_TRUE(Effect("enemy")->Source().IsPlaying());
}

// Goes through the full list of categories, so it catches a default category that is not paused as
// well as another one that is paused by mistake.
TEST_F(GameplaySoundTest, EveryDefaultCategoryIsPausedAndNoOtherOne) {
    // Written out by hand instead of being read from the sound service, so that a change to the
    // service's defaults fails here.
    const std::vector<SfxCategory> expected = {SfxCategory::Generic, SfxCategory::Enemy,  SfxCategory::Impact,
                                               SfxCategory::Item,    SfxCategory::Level,  SfxCategory::Player,
                                               SfxCategory::EnemyAttack, SfxCategory::PlayerWeapon};
    StartRun();
    std::vector<Engine::GameObject*> sources;
    for (SfxCategory category : Quor::Audio::kAllSfxCategories) {
        // One source object for each category: effects are looked up by key and source, and since
        // the key is the same for all of them, the source is what tells them apart.
        sources.push_back(&Engine::GameObject::Create(Quor::Audio::SfxCategoryName(category)));
        sm->PlaySfx("enemy", *sources.back(), category, 1.0f, 0.0f, true);
    }
    controller->StartGameplayTransition(GameplayTransition::ToPaused);
    // The sources were added in the order of kAllSfxCategories, so one index serves both lists.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const SfxCategory category = Quor::Audio::kAllSfxCategories[i];
        // Names the category in a failure message, which would otherwise not show which pass of
        // the loop failed.
        SCOPED_TRACE(Quor::Audio::SfxCategoryName(category));
        const bool paused = std::find(expected.begin(), expected.end(), category) != expected.end();
        SfxComponent* effect = sm->FindPlayingSfx("enemy", SoundManager::SourceId(*sources[i]));
        EXPECT_EQ(effect->State(), paused ? SfxState::Paused : SfxState::Playing);
    }
}

// A second pause on top of the first needs no second resume: pausing is a state, not a counter.
TEST_F(GameplaySoundTest, PausesAreNotCountedOneResumeResumes) {
    StartRun();
    sm->PlaySfx("enemy", *level, SfxCategory::Enemy, 1.0f, 0.0f, true);
    controller->StartGameplayTransition(GameplayTransition::ToPaused);
    controller->StartGameplayTransition(GameplayTransition::ToPaused);
    controller->StartGameplayTransition(GameplayTransition::ToActive);
    EXPECT_EQ(Effect("enemy")->State(), SfxState::Playing);
}

// Aborts a paused run holding a looping-style mix of sounds: one effect that has started, one
// still waiting and two music tracks. The music is checked right after the abort and again once
// the menu scene is in.
TEST_F(GameplaySoundTest, AnAbortLeavesNoEffectOrMusicAfterTheMenuLoads) {
    // Set before the run so that the scene loaded further down comes from the test data.
    Engine::Content::SetRoot(QUOR_GAMEPLAY_TEST_DATA);
    StartRun();
    Frames(2);
    sm->PlaySfx("enemy", *level, SfxCategory::Enemy, 1.0f, 0.0f, true);
    sm->PlaySfx("menu", *level, SfxCategory::Level, 1.0f, 0.5f, false);  // still waiting on its delay
    // Two tracks of different priority, so stopping only the leading one would not be enough.
    sm->PlayTrack("theme", MusicPriorityType::BaseTrack, 1.0f, true, 0.0f);
    sm->PlayTrack("boss", MusicPriorityType::BossMusic, 1.0f, true, 0.0f);
    controller->StartGameplayTransition(GameplayTransition::ToPaused);
    // The effect still waiting on its delay counts as well, and pausing takes neither of the two
    // out of the count.
    EXPECT_EQ(sm->GlobalConcurrentSfx(), 2u);

    controller->AbortGameMode();
    // Checked before the menu scene loads, so it is the abort that silences the music and not the
    // change of scene.
    for (MusicPriorityType priority : Quor::Audio::kAllMusicPriorities) {
        Quor::Audio::MusicTrackComponent* track = sm->Track(priority);
        EXPECT_FALSE(track->IsBusy());
        EXPECT_FALSE(track->Source().IsPlaying());
    }
    // The checks that follow mean nothing without the menu scene, so a failed load ends the test
    // here.
    ASSERT_NE(Engine::SceneManager::LoadScene(1), Engine::LoadStatus::Failed);
    Frames(2);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "MainMenu");
    // The pool size, the global count, the objects under SfxPool and the counts by key are checked
    // separately, since an effect could be gone from one and linger in another.
    EXPECT_EQ(sm->SfxPoolSize(), 0u);
    EXPECT_EQ(sm->GlobalConcurrentSfx(), 0u);
    EXPECT_EQ(sm->GetTransform().Find("SfxPool")->ChildCount(), 0u);
    for (const auto& [key, count] : sm->ConcurrentCountDictionary()) EXPECT_EQ(count, 0u) << key;
    for (MusicPriorityType priority : Quor::Audio::kAllMusicPriorities) EXPECT_FALSE(sm->Track(priority)->IsBusy());
}

}  // namespace
}  // namespace QuorTesting
