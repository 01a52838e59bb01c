/*
 * Decides whether an effect may sound, lends it a pooled source and keeps the books until the
 * source comes back. A request passes ClearForPlay, then LeaseSfxComponent, then the component's
 * own play call, which reports back through IncrementClip; its end arrives through DecrementClip
 * and ReturnSfxObject. The counts, the two indexes of playing effects and the busy flags describe
 * the same plays, so a change to one must keep the others in step. Init settles the mixer before
 * it creates the music tracks that play through it. Once the application is quitting, the
 * bookkeeping calls turn into no-ops where they could touch objects being taken down.
 */
#include "presentation/audio/sound_manager.h"

#include "core/level_lifecycle.h"
#include "engine/audio/audio_content.h"
#include "engine/content/content_root.h"
#include "engine/content/registry.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/routine/routine.h"
#include "engine/runtime/time.h"
#include "engine/audio/audio_source.h"
#include "presentation/audio/music_track_component.h"
#include "presentation/audio/sfx_component.h"
#include "presentation/audio/sfx_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace Quor::Audio {

namespace {

constexpr const char* MixerResource = "MasterMixer";

// Matches by handle, so the referenced object itself is not needed for the search. An item that is
// not in the list is ignored, which lets a source be removed again after its entry has already
// gone.
template <class T>
void EraseFirst(std::vector<Engine::Ref<T>>& list, const T& item) {
    const Engine::ObjectHandle handle = static_cast<const Engine::Object&>(item).Handle();
    auto found = std::find_if(list.begin(), list.end(), [&](const Engine::Ref<T>& ref) { return ref.Handle() == handle; });
    if (found != list.end()) list.erase(found);
}

}  // namespace

// Starts with the built-in mixer, so masterMixer is not null before Init and Mixer() can
// dereference it.
SoundManager::SoundManager() : masterMixer(std::make_shared<Engine::AudioMixer>(Engine::AudioMixer::BuiltIn())) {}
SoundManager::~SoundManager() = default;

// Mixes the handle's index and generation, so an object that reuses an index gets another id.
// Index 5 with generation 2 gives 5 ^ 2097152 = 2097157.
std::int32_t SoundManager::SourceId(const Engine::GameObject& object) {
    const Engine::ObjectHandle handle = static_cast<const Engine::Object&>(object).Handle();
    const auto id = static_cast<std::int32_t>(handle.index ^ (handle.generation << 20));
    return id == 0 ? 1 : id;  // 0 addresses the forced plays
}

// --- Set-up and life cycle ------------------------------------------------------------

void SoundManager::Init() {
    // The mixer asset is live state once playing (levels, snapshot), so the
    // manager plays through its own copy of it.
    // Content without a mixer (a test scene's) plays through the built-in
    // groups; a mixer file that is there but broken is a content error.
    Engine::RegisterAudioContent(Engine::Content::Registry::Get());
    const auto mixerFile = Engine::Content::ResolvePath(Engine::Resources::ResourcePath(MixerResource));
    // With an error code, exists returns false instead of throwing, so a path that cannot be
    // checked counts as no mixer.
    std::error_code missing;
    if (!mixerFile || !std::filesystem::exists(*mixerFile, missing))
        Engine::Log::Warning("SoundManager: no mixer resource \"{0}\"; playing through the built-in groups", MixerResource);
    else if (auto authored = Engine::Resources::Load<Engine::AudioMixer>(MixerResource))
        masterMixer = std::make_shared<Engine::AudioMixer>(*authored);
    // A missing group is only logged and set-up goes on.
    for (const char* group : {Engine::AudioMixer::SoundGroup, Engine::AudioMixer::MusicGroup})
        if (!masterMixer->HasGroup(group))
            Engine::Log::Error("SoundManager: the mixer has no group \"{0}\"; its sounds play through the master", group);
    sfxPoolObject = &Engine::GameObject::Create("SfxPool", &GetTransform());
    musicPoolObject = &Engine::GameObject::Create("MusicPool", &GetTransform());
    StartRoutine(ApplySavedSettingsNextFrame());
    for (MusicPriorityType priority : kAllMusicPriorities) {
        Engine::GameObject& holder = Engine::GameObject::Create("musicTemplate", &musicPoolObject->GetTransform());
        // The audio source is added and routed before the track component that will drive it.
        Engine::AudioSource& source = holder.AddComponent<Engine::AudioSource>();
        source.SetOutputGroup(Engine::AudioMixer::MusicGroup);
        source.SetMixer(masterMixer);
        MusicTrackComponent& track = holder.AddComponent<MusicTrackComponent>();
        musicDictionary[priority] = &track.Init(priority, *this);
    }
    // The base track is the current one from the start, although nothing sounds yet.
    playingTrack = musicDictionary[MusicPriorityType::BaseTrack];
}

void SoundManager::OnEnable() {
    // Left by its exit or by an abort, a level is cleaned up the same way.
    levelLeavingSubscription = LevelLifecycle::Leaving.Subscribe([this] { Teardown(); });
}

// While the manager is disabled, leaving a level does not trigger Teardown.
void SoundManager::OnDisable() { levelLeavingSubscription.Reset(); }

// From here on DecrementClip, ForAddressed and DelayedReturn return at once.
void SoundManager::OnApplicationQuit() { isQuitting = true; }

void SoundManager::Teardown() {
    StopAllTracks();
    // Busy sources stay and finish by themselves; the idle ones go.
    for (std::size_t i = sfxPool.size(); i-- > 0;) {
        SfxComponent* comp = sfxPool[i].Get();
        // An entry whose component is already gone falls through and is erased below.
        if (comp && comp->IsBusy()) continue;
        if (comp) Engine::Destroy(comp->GetGameObject());
        // The walk runs from the back, so erasing here shifts only entries that were already
        // visited.
        sfxPool.erase(sfxPool.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// --- Playing ----------------------------------------------------------------------------

void SoundManager::PlaySfx(const SfxConfig* config, Engine::GameObject& sourceObj, SfxEndCallback onEndCallback) {
    // A play that is refused, here or by ClearForPlay, drops its callback without running it.
    if (!config || !config->IsSet()) {
        LogWarning("SfxConfig is null or no clip is set.");
        return;
    }
    float pitch = 1.0f;
    if (config->usePitchRandomization) {
        // Sorts the bounds, so a config with min 1.5 and max 0.5 still draws between 0.5 and 1.5.
        const float low = std::min(config->pitchRandomizationMin, config->pitchRandomizationMax);
        const float high = std::max(config->pitchRandomizationMin, config->pitchRandomizationMax);
        // Drawn before the play is cleared, so a refused play uses up a draw too.
        pitch = Engine::Random::Range(low, high);
    }
    // The two paths take different settings: the forced one leaves out sourceObj and looping, the
    // limited one leaves out ignoreLimits.
    if (config->forcePlay)
        ForcePlaySfx(config->sfxName, config->sfxCategory, config->sfxVolume, config->sfxDelay, config->ignoreLimits,
                     std::move(onEndCallback), pitch);
    else
        PlaySfx(config->sfxName, sourceObj, config->sfxCategory, config->sfxVolume, config->sfxDelay, config->looping,
                std::move(onEndCallback), pitch);
}

void SoundManager::PlaySfx(const std::string& clipName, Engine::GameObject& sourceObj, SfxCategory category, float vol,
                           float delay, bool loop, SfxEndCallback onEndCallback, float pitch) {
    Engine::AudioClipRef clip = ClearForPlay(clipName, true);
    if (!clip) return;
    // Leased only after clearance, because leasing marks the source busy and nothing on a refused
    // path would return it.
    SfxComponent& comp = LeaseSfxComponent();
    // Stamped at the request, not when the sound starts. With a 2 s delay and a 0.5 s interval,
    // the key can be requested again after 0.5 s, while the first play still waits.
    lastPlayedDictionary[clipName] = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    comp.PlaySfx(GroupFor(category), std::move(clip), clipName, sourceObj, vol, loop, delay, std::move(onEndCallback),
                 category, pitch);
}

void SoundManager::ForcePlaySfx(const std::string& clipName, SfxCategory category, float vol, float delay,
                                bool ignoreLimits, SfxEndCallback onEndCallback, float pitch) {
    // ignoreLimits lifts only the caps; the minimum interval is checked for these plays as well.
    Engine::AudioClipRef clip = ClearForPlay(clipName, !ignoreLimits);
    if (!clip) return;
    SfxComponent& comp = LeaseSfxComponent();
    lastPlayedDictionary[clipName] = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    comp.ForcePlaySfx(GroupFor(category), std::move(clip), clipName, vol, delay, ignoreLimits, std::move(onEndCallback),
                      category, pitch);
}

// A stinger sounds through the music group, although it is pooled, counted and paused like other
// effects.
const char* SoundManager::GroupFor(SfxCategory category) {
    return category == SfxCategory::MusicStinger ? Engine::AudioMixer::MusicGroup : Engine::AudioMixer::SoundGroup;
}

// The checks in order; the first that fails refuses the play. Nothing is cut
// off to make room.
Engine::AudioClipRef SoundManager::ClearForPlay(const std::string& clipName, bool applyCaps) {
    // The global count is tested first, as it needs no lookup. The 100th counted play passes with
    // the count at 99, the next is refused.
    if (applyCaps && globalConcurrentSfx >= GlobalMaxConcurrentSfx) {
        // The texts are built only when they are logged: this runs for every hit sound.
        if (useDebugLogs) Log(fmt::format("Global max concurrent sfx of {0} reached.", GlobalMaxConcurrentSfx));
        return nullptr;
    }
    // Drawn before the per-key checks, so a play refused further down has still used up a random
    // pick when the key has several clips.
    Engine::AudioClipRef clip = DrawClip(clipName);
    if (!clip) {
        if (useDebugLogs) LogWarning("No clips found for key " + clipName);
        return nullptr;
    }
    // A key that was never counted has no entry and skips this check. Without a cap of its own it
    // gets the default, so at the initial default of 5 a fifth play passes with the count at 4 and
    // a sixth is refused.
    if (auto count = concurrentCountDictionary.find(clipName); applyCaps && count != concurrentCountDictionary.end()) {
        auto cap = concurrentMaxesDictionary.find(clipName);
        const std::uint32_t max = cap == concurrentMaxesDictionary.end() ? DefaultMaxConcurrentSfx : cap->second;
        if (count->second >= max) {
            if (useDebugLogs) Log(fmt::format("Max concurrent plays for {0} of {1} reached.", clipName, max));
            return nullptr;
        }
    }
    // The interval applies only to a key that has one and was played before. With an interval of
    // 0.1 s and a last play at 10.0, a request at 10.05 is refused and one at 10.2 passes.
    const float now = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    auto interval = minimumTimeSinceLastPlayDictionary.find(clipName);
    auto last = lastPlayedDictionary.find(clipName);
    if (interval != minimumTimeSinceLastPlayDictionary.end() && last != lastPlayedDictionary.end() &&
        now - last->second < interval->second) {
        if (useDebugLogs) Log(clipName + " was played too recently to play again");
        return nullptr;
    }
    return clip;
}

// Returns null both for an unknown key and for a key whose list is empty, and the caller treats
// the two alike.
Engine::AudioClipRef SoundManager::DrawClip(const std::string& key) {
    auto found = clipsListDictionary.find(key);
    if (found == clipsListDictionary.end() || found->second.empty()) return nullptr;
    const std::vector<Engine::AudioClipRef>& clips = found->second;
    // One clip needs no draw; which of several plays is cosmetic and draws
    // from the presentation stream, never the gameplay one.
    if (clips.size() == 1) return clips.front();
    // Scripts never reach that stream, so the pick is always inside the list.
    return clips[static_cast<std::size_t>(Engine::Random::PresentationRange(0, static_cast<int>(clips.size())))];
}

// --- Counting and addressing ----------------------------------------------------------------

void SoundManager::IncrementClip(SfxComponent& comp) {
    // An effect that ignores limits is left out of both counts but still indexed below, so it can
    // be stopped and paused like the rest. DecrementClip tests the same flag, which keeps the
    // counts balanced.
    if (!comp.IgnoreLimits()) {
        concurrentCountDictionary[comp.SfxName()] += 1;
        globalConcurrentSfx += 1;
    }
    // Forced plays are all filed under source id 0, so those of one key share a single address.
    playingSfxDictionary[{comp.SfxName(), comp.RequestingObjHash()}] = &comp;
    playingSfxByCategory[comp.Category()].emplace_back(comp);
}

void SoundManager::DecrementClip(SfxComponent& comp) {
    if (isQuitting) return;
    // An empty name means the source was leased but never prepared, so it was never counted.
    if (!comp.IgnoreLimits() && !comp.SfxName().empty()) {
        // The counters are unsigned; without the guards a decrement at 0 would wrap to a huge
        // value and the caps would refuse later plays.
        if (globalConcurrentSfx > 0) globalConcurrentSfx -= 1;
        std::uint32_t& count = concurrentCountDictionary[comp.SfxName()];
        if (count > 0) count -= 1;
    }
    playingSfxDictionary.erase({comp.SfxName(), comp.RequestingObjHash()});
    if (auto list = playingSfxByCategory.find(comp.Category()); list != playingSfxByCategory.end())
        EraseFirst(list->second, comp);
}

// Gives null when nothing is filed under the address and also when the filed component no longer
// exists.
SfxComponent* SoundManager::FindPlayingSfx(const std::string& clipName, std::int32_t sourceHash) const {
    auto found = playingSfxDictionary.find({clipName, sourceHash});
    return found == playingSfxDictionary.end() ? nullptr : found->second.Get();
}

void SoundManager::ForAddressed(const std::string& clipName, std::int32_t sourceHash, void (SfxComponent::*action)()) {
    if (isQuitting) return;
    // An address that leads nowhere is ignored, so callers may stop an effect that has already
    // ended.
    if (SfxComponent* comp = FindPlayingSfx(clipName, sourceHash)) (comp->*action)();
}

// The overloads that take an object or a config reduce to key and source id. SourceId does not
// return 0, so a forced play is reached only through the overload that takes the id, with 0.
void SoundManager::StopSfx(const SfxConfig& config, const Engine::GameObject& sourceObj) {
    StopSfx(config.sfxName, SourceId(sourceObj));
}
void SoundManager::StopSfx(const std::string& clipName, std::int32_t sourceHash) {
    ForAddressed(clipName, sourceHash, &SfxComponent::StopSfx);
}
void SoundManager::StopSfx(const std::string& clipName, const Engine::GameObject& sourceObj) {
    StopSfx(clipName, SourceId(sourceObj));
}
void SoundManager::PauseSfx(const SfxConfig& config, const Engine::GameObject& sourceObj) {
    PauseSfx(config.sfxName, SourceId(sourceObj));
}
void SoundManager::PauseSfx(const std::string& clipName, std::int32_t sourceHash) {
    ForAddressed(clipName, sourceHash, &SfxComponent::Pause);
}
void SoundManager::PauseSfx(const std::string& clipName, const Engine::GameObject& sourceObj) {
    PauseSfx(clipName, SourceId(sourceObj));
}
void SoundManager::UnPauseSfx(const SfxConfig& config, const Engine::GameObject& sourceObj) {
    UnPauseSfx(config.sfxName, SourceId(sourceObj));
}
void SoundManager::UnPauseSfx(const std::string& clipName, std::int32_t sourceHash) {
    ForAddressed(clipName, sourceHash, &SfxComponent::Unpause);
}
void SoundManager::UnPauseSfx(const std::string& clipName, const Engine::GameObject& sourceObj) {
    UnPauseSfx(clipName, SourceId(sourceObj));
}

void SoundManager::ForCategories(const std::vector<SfxCategory>& categories, void (SfxComponent::*action)()) {
    for (SfxCategory category : categories) {
        // Looks the category up with find, so asking for one that never played adds no empty list.
        auto list = playingSfxByCategory.find(category);
        if (list == playingSfxByCategory.end()) continue;
        // A copy: pausing never edits the list, but a source may be gone.
        const std::vector<Engine::Ref<SfxComponent>> sources = list->second;
        for (const Engine::Ref<SfxComponent>& ref : sources)
            if (SfxComponent* comp = ref.Get()) (comp->*action)();
    }
}

void SoundManager::PauseSfxCategory(const std::vector<SfxCategory>& categories) {
    ForCategories(categories, &SfxComponent::Pause);
}
void SoundManager::PauseSfxCategory(SfxCategory category) { PauseSfxCategory(std::vector<SfxCategory>{category}); }
// Pauses are not nested: the component has one Paused state, so this also resumes effects that
// were paused singly or by PauseAllSfx.
void SoundManager::UnpauseSfxCategory(const std::vector<SfxCategory>& categories) {
    ForCategories(categories, &SfxComponent::Unpause);
}
void SoundManager::UnpauseSfxCategory(SfxCategory category) { UnpauseSfxCategory(std::vector<SfxCategory>{category}); }

// Walks the pool rather than the indexes, so it needs neither key nor category. Idle sources are
// skipped.
void SoundManager::PauseAllSfx() {
    for (const Engine::Ref<SfxComponent>& ref : sfxPool)
        if (SfxComponent* comp = ref.Get(); comp && comp->IsBusy()) comp->Pause();
}

void SoundManager::UnpauseAllSfx() {
    for (const Engine::Ref<SfxComponent>& ref : sfxPool)
        if (SfxComponent* comp = ref.Get(); comp && comp->IsBusy()) comp->Unpause();
}

// --- Pool -------------------------------------------------------------------------------------

SfxComponent& SoundManager::LeaseSfxComponent() {
    // Looks for an idle source from the newest entry back, and a new one is created only when none
    // is found.
    for (std::size_t i = sfxPool.size(); i-- > 0;) {
        SfxComponent* comp = sfxPool[i].Get();
        if (!comp || comp->IsBusy()) continue;
        // Marked before it is handed out, so another lease cannot pick the same source.
        comp->SetBusy(true);
        // Returning a source does not touch its active flag, so it is switched on here before use.
        comp->GetGameObject().SetActive(true);
        return *comp;
    }
    // Without a pool object the new source hangs directly under the manager.
    Engine::Transform* parent = sfxPoolObject ? &sfxPoolObject->GetTransform() : &GetTransform();
    Engine::GameObject& holder = Engine::GameObject::Create("sfxTemplate(Clone)", parent);
    // Added before SfxComponent, whose Awake then finds this source instead of adding a second
    // one.
    Engine::AudioSource& source = holder.AddComponent<Engine::AudioSource>();
    source.SetVolume(1.0f);
    source.SetMixer(masterMixer);
    SfxComponent& comp = holder.AddComponent<SfxComponent>();
    comp.SetBusy(true);
    // The pool has no size limit here. Plays that ignore limits can push it past the global cap.
    sfxPool.emplace_back(comp);
    return comp;
}

void SoundManager::ReturnSfxObject(SfxComponent& comp) {
    if (Engine::GameObject* pool = sfxPoolObject.Get()) {
        // Moves the source out of the requesting object's hierarchy, so it no longer shares that
        // object's fate while it waits in the pool.
        comp.GetTransform().SetParent(&pool->GetTransform(), true);
        comp.GetTransform().SetPosition(pool->GetTransform().Position());
    }
    // Cleared last: from here on the source can be leased again.
    comp.SetBusy(false);
}

void SoundManager::DelayedReturn(SfxComponent& comp) {
    // No routine is started on a manager that is going away itself.
    if (isQuitting || IsDestroyQueued()) return;
    StartRoutine(ReturnNextFrame(Engine::Ref<SfxComponent>(comp)));
}

Engine::Routine SoundManager::ReturnNextFrame(Engine::Ref<SfxComponent> comp) {
    // Taken before the wait, because the pool entry must still be identified if the component is
    // gone a frame later.
    const Engine::ObjectHandle handle = comp.Handle();
    co_await Engine::NextFrame{};
    if (SfxComponent* live = comp.Get()) {
        // Still busy means that neither Finish nor StopSfx has uncounted the play, so it is done
        // here exactly once.
        if (live->IsBusy()) DecrementClip(*live);
        ReturnSfxObject(*live);
        co_return;
    }
    // A destroyed source has uncounted itself already.
    std::erase_if(sfxPool, [&](const Engine::Ref<SfxComponent>& ref) { return ref.Handle() == handle; });
}

void SoundManager::RemoveSfxCompOnDestroy(SfxComponent& comp) { EraseFirst(sfxPool, comp); }

void SoundManager::ClearSfxPool() {
    // The list is moved out first, so RemoveSfxCompOnDestroy, called as the sources die, cannot
    // edit the list being walked.
    const std::vector<Engine::Ref<SfxComponent>> pooled = std::move(sfxPool);
    sfxPool.clear();
    for (std::size_t i = pooled.size(); i-- > 0;)
        if (SfxComponent* comp = pooled[i].Get()) Engine::Destroy(comp->GetGameObject());
}

// --- Snapshots ---------------------------------------------------------------------------------

void SoundManager::ApplySnapshot(const SnapshotConfig& config) {
    if (!config.IsSet()) {
        LogWarning("Snapshot config is not set");
        return;
    }
    ApplySnapshot(config.snapshot, config.transitionTime);
}

void SoundManager::ApplySnapshot(const std::string& snapshotName, float transitionTime) {
    // TransitionTo reports an unknown name by returning false. The warning goes straight to the
    // engine log, since LogWarning would drop it with debug logs off.
    if (!masterMixer->TransitionTo(snapshotName, transitionTime))
        Engine::Log::Warning("No snapshot with name {0} found", snapshotName);
}

void SoundManager::ApplyDefaultSnapshot(float transitionTime) {
    ApplySnapshot(Engine::AudioMixer::DefaultSnapshot, transitionTime);
}

// --- Logging ------------------------------------------------------------------------------------

void SoundManager::Log(const std::string& text) const {
    // Tests the flag again although some callers already did; they do so to avoid building the
    // text, while others rely on this check.
    if (useDebugLogs) Engine::Log::Info("SoundManager: {0}", text);
}

void SoundManager::LogWarning(const std::string& text) const {
    if (useDebugLogs) Engine::Log::Warning("{0}", text);
}

}  // namespace Quor::Audio
