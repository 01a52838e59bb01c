// Effects: caps and intervals, the (key, source) index, category pauses,
// the pooled source's life cycle and the clean-up when a level ends.

#include "presentation/audio/sound_fixture.h"
#include "core/level_lifecycle.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "engine/runtime/time.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace QuorTesting {
namespace {

using Engine::Log::Level;
using Quor::Audio::SfxCategory;
using Quor::Audio::SfxComponent;
using State = SfxComponent::SfxState;

class SoundManagerSfxTest : public SoundFixture {};

TEST_F(SoundManagerSfxTest, APlayOverTheKeysCapIsRefusedUntilOneEnds) {
    Engine::GameObject& source = Engine::GameObject::Create("Source");
    auto hit = Sfx("hit");
    // "hit" has an interval of 0, so five plays in the same frame are all accepted and only the
    // cap of 5 can refuse the sixth.
    for (int i = 0; i < 5; ++i) sm->PlaySfx(&hit, source);
    EXPECT_EQ(Count("hit"), 5u);
    sm->PlaySfx(&hit, source);
    EXPECT_EQ(Count("hit"), 5u);
    EXPECT_TRUE(sink.Contains(Level::Info, "SoundManager: Max concurrent plays for hit of 5 reached."));

    // A forced play without limits passes the cap and is not counted.
    sm->ForcePlaySfx("hit", SfxCategory::Generic, 1.0f, 0.0f, true);
    EXPECT_EQ(Count("hit"), 5u);
    EXPECT_EQ(sm->GlobalConcurrentSfx(), 5u);
    EXPECT_NE(sm->FindPlayingSfx("hit", 0), nullptr);  // forced plays are addressed with id 0

    Seconds(1.1f);  // every play ends by itself
    EXPECT_EQ(Count("hit"), 0u);
    EXPECT_EQ(sm->GlobalConcurrentSfx(), 0u);
    sm->PlaySfx(&hit, source);
    EXPECT_EQ(Count("hit"), 1u);
    // Five counted plays and one forced play sounded together, which made six sources. The play
    // after they ended took one of those six.
    EXPECT_EQ(sm->SfxPoolSize(), 6u);  // sources are reused, not made anew
}

// Which clip a sound plays is cosmetic: it must not move the gameplay draws,
// or a room full of coin sounds would change how the run plays.
TEST_F(SoundManagerSfxTest, PickingAClipNeverDrawsFromTheGameplayStream) {
    Quor::Audio::AudioKvpsConfig pair;
    pair.clipKvps = {Entry("coin", 1.0f, 0, 0.0f), Entry("coin", 1.0f, 0, 0.0f)};
    // Entry names both clips "coin_clip", so the second is replaced by one with another name.
    // Without that the set of heard names could not tell them apart.
    pair.clipKvps[1].clip = std::make_shared<Engine::AudioClip>("coin_other", 1.0f);
    // Loading a second table adds to the fixture's table, which is why "hit" can still be played
    // below.
    sm->LoadAudioConfig(&pair, false, false);
    Engine::Random::InitState(5);
    const int expected = Engine::Random::Range(0, 1'000'000);

    // The same seed is set again, so the next draw equals expected only if nothing in between has
    // drawn from this stream. One draw by a play would shift the sequence and fail the check after
    // the loop.
    Engine::Random::InitState(5);
    std::set<std::string> heard;
    for (const char* key : {"hit", "hit", "coin", "coin", "coin", "coin", "coin"}) {
        // A new source for each play gives each its own (key, source) entry, so Playing returns
        // the play just started and not an earlier one.
        Engine::GameObject& source = Engine::GameObject::Create("Source");
        auto sfx = Sfx(key);
        sm->PlaySfx(&sfx, source);
        SfxComponent* playing = Playing(key, source);
        ASSERT_NE(playing, nullptr) << key;
        heard.insert(playing->Source().Clip()->Name());
    }
    EXPECT_EQ(Engine::Random::Range(0, 1'000'000), expected);
    EXPECT_EQ(heard, (std::set<std::string>{"hit_clip", "coin_clip", "coin_other"}));  // both coin clips still play
}

TEST_F(SoundManagerSfxTest, TheIntervalRefusesEveryPathAndRunsOnRealTime) {
    Engine::GameObject& source = Engine::GameObject::Create("Source");
    Engine::Time::SetTimeScale(0.0);  // paused game: the interval still runs
    sm->PlaySfx("shot", source, SfxCategory::Generic, 1.0f, 0.0f, false);
    // The last argument lifts the caps but not the interval, so this forced play is refused too.
    // No time has passed since the first play, and "shot" needs 0.5 s.
    sm->ForcePlaySfx("shot", SfxCategory::Generic, 1.0f, 0.0f, true);
    EXPECT_EQ(Count("shot"), 1u);
    EXPECT_EQ(sm->FindPlayingSfx("shot", 0), nullptr);
    EXPECT_TRUE(sink.Contains(Level::Info, "SoundManager: shot was played too recently to play again"));
    // 0.6 s is 36 frames, more than the interval of 0.5 s but less than the clip's 1 s. The first
    // play is still sounding, so the next one brings the count to 2, which is exactly the cap.
    Seconds(0.6f);
    sm->PlaySfx("shot", source, SfxCategory::Generic, 1.0f, 0.0f, false);
    EXPECT_EQ(Count("shot"), 2u);
    Engine::Time::SetTimeScale(1.0);
}

TEST_F(SoundManagerSfxTest, TheGlobalCapRefusesLimitedAndCountedForcedPlays) {
    Quor::Audio::AudioKvpsConfig many;
    for (int i = 0; i < 20; ++i) many.clipKvps.push_back(Entry("k" + std::to_string(i), 5.0f, 5, 0.0f));
    sm->LoadAudioConfig(&many, false, false);
    Engine::GameObject& source = Engine::GameObject::Create("Source");
    // 100 plays over 20 keys make 5 for each key, which is each key's own cap. No play is refused
    // by its key, and since no frame runs, none ends before the global cap is reached.
    for (int i = 0; i < 100; ++i) sm->PlaySfx("k" + std::to_string(i % 20), source, SfxCategory::Generic, 1, 0, false);
    EXPECT_EQ(sm->GlobalConcurrentSfx(), 100u);
    sm->PlaySfx("hit", source, SfxCategory::Generic, 1.0f, 0.0f, false);
    // With false as the last argument a forced play respects the limits and is refused like an
    // ordinary one. The call with true further down gets through at the same global count.
    sm->ForcePlaySfx("hit", SfxCategory::Generic, 1.0f, 0.0f, false);
    EXPECT_EQ(Count("hit"), 0u);
    EXPECT_TRUE(sink.Contains(Level::Info, "SoundManager: Global max concurrent sfx of 100 reached."));
    sm->ForcePlaySfx("hit", SfxCategory::Generic, 1.0f, 0.0f, true);
    EXPECT_NE(sm->FindPlayingSfx("hit", 0), nullptr);
}

TEST_F(SoundManagerSfxTest, MissingConfigsAndKeysPlayNothing) {
    Engine::GameObject& source = Engine::GameObject::Create("Source");
    auto unset = Sfx("");
    sm->PlaySfx(nullptr, source);
    sm->PlaySfx(&unset, source);
    auto unknown = Sfx("nothing");
    sm->PlaySfx(&unknown, source);
    EXPECT_TRUE(sink.Contains(Level::Warning, "SfxConfig is null or no clip is set."));
    EXPECT_TRUE(sink.Contains(Level::Warning, "No clips found for key nothing"));
    // A refused request must not create a source, so the pool is still empty after all three
    // calls.
    EXPECT_EQ(sm->SfxPoolSize(), 0u);
}

TEST_F(SoundManagerSfxTest, TheIndexHoldsTheLaterPlayOfAKeyFromOneSource) {
    Engine::GameObject& source = Engine::GameObject::Create("Source");
    sm->PlaySfx("loop", source, SfxCategory::Generic, 1.0f, 0.0f, true);
    SfxComponent* first = Playing("loop", source);
    // "loop" has a cap of 0, so the second play is accepted. It takes over the index entry for
    // this key and source while the first goes on sounding.
    sm->PlaySfx("loop", source, SfxCategory::Generic, 1.0f, 0.0f, true);
    SfxComponent* second = Playing("loop", source);
    ASSERT_NE(first, second);
    sm->StopSfx("loop", source);
    EXPECT_EQ(second->State(), State::Idle);
    EXPECT_EQ(first->State(), State::Playing);
    EXPECT_EQ(Playing("loop", source), nullptr);  // the earlier one can no longer be addressed
    // The first play can no longer be found by key and source, but it is still sounding and so
    // still counted.
    EXPECT_EQ(Count("loop"), 1u);
    Seconds(5.0f);
    EXPECT_EQ(first->State(), State::Playing);  // a looping effect never ends by itself
}

TEST_F(SoundManagerSfxTest, APausedDelayResumesAndStartsWhenItRunsOut) {
    Engine::GameObject& source = Engine::GameObject::Create("Source");
    int ended = 0;
    sm->PlaySfx("hit", source, SfxCategory::Enemy, 1.0f, 0.5f, false, [&] { ++ended; });
    SfxComponent* comp = Playing("hit", source);
    ASSERT_NE(comp, nullptr);
    EXPECT_EQ(comp->State(), State::WaitingOnDelay);
    EXPECT_EQ(Count("hit"), 1u);  // counted from the request, before the delay
    Seconds(0.25f);
    sm->PauseSfxCategory(SfxCategory::Enemy);
    EXPECT_EQ(comp->State(), State::Paused);
    // The pause must use up none of the delay. 0.25 s ran before it and 0.3 s run after it,
    // together 0.55 s, so the 0.5 s delay runs out only if the first part was kept and the 2 s
    // were left out.
    Seconds(2.0f);
    sm->UnpauseSfxCategory(SfxCategory::Enemy);
    EXPECT_EQ(comp->State(), State::WaitingOnDelay);
    Seconds(0.3f);
    EXPECT_EQ(comp->State(), State::Playing);
    EXPECT_TRUE(comp->Source().IsPlaying());
    // The clip started about 0.05 s before this step, so one more second carries it past its
    // length of 1 s.
    Seconds(1.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(comp->IsBusy());
    EXPECT_EQ(comp->GetTransform().Parent()->GetGameObject().Name(), "SfxPool");
}

TEST_F(SoundManagerSfxTest, ACategoryPauseTouchesOnlyItsCategoryAndEarlierSources) {
    Engine::GameObject& source = Engine::GameObject::Create("Source");
    sm->PlaySfx("loop", source, SfxCategory::Enemy, 1.0f, 0.0f, true);
    SfxComponent* enemy = Playing("loop", source);
    sm->PlaySfx("hit", source, SfxCategory::Menu, 1.0f, 0.0f, false);
    SfxComponent* menu = Playing("hit", source);
    // The list may name a category with nothing playing: Impact has no effect here, and Enemy is
    // still paused.
    sm->PauseSfxCategory(std::vector<SfxCategory>{SfxCategory::Enemy, SfxCategory::Impact});
    EXPECT_EQ(enemy->State(), State::Paused);
    EXPECT_TRUE(enemy->Source().IsPaused());
    EXPECT_EQ(menu->State(), State::Playing);
    // A category pause acts on the plays that exist when it is called. It leaves no lasting state
    // that would hold back later plays of the category.
    sm->PlaySfx("shot", source, SfxCategory::Enemy, 1.0f, 0.0f, false);
    EXPECT_EQ(Playing("shot", source)->State(), State::Playing);  // started while its category is paused
    sm->UnpauseSfxCategory(std::vector<SfxCategory>{SfxCategory::Enemy});
    EXPECT_EQ(enemy->State(), State::Playing);
}

TEST_F(SoundManagerSfxTest, DeactivatingTheRequesterEndsItsEffectsWithoutCallbacks) {
    Engine::GameObject& source = Engine::GameObject::Create("Source");
    int ended = 0;
    sm->PlaySfx("hit", source, SfxCategory::Generic, 1.0f, 0.0f, false, [&] { ++ended; });
    sm->ForcePlaySfx("short", SfxCategory::Generic, 1.0f, 0.0f, false, [&] { ++ended; });
    SfxComponent* attached = Playing("hit", source);
    // An ordinary play hangs its source under the requester, which ties it to that object's active
    // state. The forced play has no requester, so deactivating source does not reach it.
    EXPECT_EQ(&attached->GetTransform().Parent()->GetGameObject(), &source);
    source.SetActive(false);
    EXPECT_EQ(attached->State(), State::Idle);
    EXPECT_EQ(Count("hit"), 1u);  // uncounted with the return, one frame later
    Frames(1);
    EXPECT_EQ(Count("hit"), 0u);
    EXPECT_FALSE(attached->IsBusy());
    EXPECT_EQ(attached->GetTransform().Parent()->GetGameObject().Name(), "SfxPool");
    // Passes the time at which "hit" would have ended by itself. The count must stay at 0 and its
    // callback must stay silent, because the play was already ended and returned.
    Seconds(1.1f);
    EXPECT_EQ(Count("hit"), 0u);
    EXPECT_EQ(ended, 1);  // only the forced play, which survives the deactivation
    EXPECT_EQ(sm->GlobalConcurrentSfx(), 0u);
}

TEST_F(SoundManagerSfxTest, DestroyingTheRequesterUncountsItsPlayOnce) {
    Engine::GameObject& doomed = Engine::GameObject::Create("Doomed");
    Engine::GameObject& other = Engine::GameObject::Create("Other");
    // Both plays loop, so neither can end by itself. A lower count can come only from destroying
    // the requester.
    sm->PlaySfx("loop", doomed, SfxCategory::Generic, 1.0f, 0.0f, true);
    sm->PlaySfx("loop", other, SfxCategory::Generic, 1.0f, 0.0f, true);
    EXPECT_EQ(Count("loop"), 2u);
    Engine::Destroy(doomed);
    Frames(3);
    EXPECT_EQ(Count("loop"), 1u);
    EXPECT_EQ(sm->GlobalConcurrentSfx(), 1u);
    // The source attached to the destroyed object goes with it instead of returning to the pool,
    // so the pool shrinks from 2 to 1.
    EXPECT_EQ(sm->SfxPoolSize(), 1u);
    EXPECT_NE(Playing("loop", other), nullptr);
}

TEST_F(SoundManagerSfxTest, TeardownStopsTheMusicAndKeepsOnlyBusySources) {
    Engine::GameObject& source = Engine::GameObject::Create("Source");
    sm->PlaySfx("hit", source, SfxCategory::Generic, 1.0f, 0.0f, false);
    sm->PlaySfx("short", source, SfxCategory::Generic, 1.0f, 0.0f, false);
    Seconds(1.1f);  // both idle again
    sm->ForcePlaySfx("loop", SfxCategory::Generic, 1.0f, 0.0f, false);
    sm->PlayTrack("base", Quor::Audio::MusicPriorityType::BaseTrack, 1.0f, true, 0.0f);
    // The forced play took one of the two idle sources, so the pool has not grown. One source is
    // now busy and the other is free to be removed.
    EXPECT_EQ(sm->SfxPoolSize(), 2u);
    Quor::LevelLifecycle::Leaving.Raise();  // the level scene is left
    Frames(1);
    EXPECT_EQ(sm->SfxPoolSize(), 1u);  // the busy forced play finishes normally
    EXPECT_FALSE(sm->Track(Quor::Audio::MusicPriorityType::BaseTrack)->IsBusy());
    // Forced plays are stopped through id 0. Stopping it first leaves no busy source when the pool
    // is cleared.
    sm->StopSfx("loop", 0);
    sm->ClearSfxPool();
    Frames(1);
    EXPECT_EQ(sm->SfxPoolSize(), 0u);
    EXPECT_EQ(sm->GlobalConcurrentSfx(), 0u);
}

TEST_F(SoundManagerSfxTest, AfterQuittingAddressedOperationsDoNothing) {
    Engine::GameObject& source = Engine::GameObject::Create("Source");
    sm->PlaySfx("loop", source, SfxCategory::Generic, 1.0f, 0.0f, true);
    Engine::Runtime::Get().NotifyQuit();
    EXPECT_TRUE(sm->IsQuitting());
    sm->StopSfx("loop", source);
    // The effect loops and no frame has run, so the state shows only whether StopSfx acted. The
    // lookup still works after quitting.
    EXPECT_EQ(Playing("loop", source)->State(), State::Playing);
}

}  // namespace
}  // namespace QuorTesting
