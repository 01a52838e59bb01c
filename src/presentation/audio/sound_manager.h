#pragma once
// SoundManager: the one audio service of the process, a persistent singleton
// on the "MBSingletons" object. It plays effects by key from a pool of
// sources under a global cap, a per-key cap and a per-key minimum interval;
// indexes the playing effects by (key, source) and by category so callers can
// stop or pause one effect and the gameplay flow whole categories; holds the
// key-to-clip tables; applies the stored volumes and mutes to its mixer; and
// owns one music track per priority. When a level ends (teardown or abort)
// it stops the music and drops the idle effect sources.
//
//   SoundManager::Instance().PlaySfx(&hitSfx, GetGameObject());
//   SoundManager::Instance().PauseSfxCategory(categories);

#include "core/mb_singleton.h"
#include "core/sfx_category.h"
#include "engine/event/subscription.h"
#include "engine/object/ref.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "presentation/audio_data/music_config.h"
#include "presentation/audio/snapshot_config.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
class Routine;
}  // namespace Engine
namespace Quor {
class LocalConfig;
}

namespace Quor::Audio {

class ISoundSettingsSource;
class MusicTrackComponent;
class SfxComponent;
class AudioKvpsConfig;
struct SfxConfig;

class SoundManager : public Utils::MbSingleton<SoundManager> {
public:
    using SfxEndCallback = std::function<void()>;

    static constexpr float MaxSfxVolume = 0.82f;
    static constexpr float MaxMusicVolume = 0.74f;
    static constexpr const char* MasterVol = "MasterVolume";
    static constexpr const char* SfxVol = "SfxVolume";
    static constexpr const char* MusicVol = "MusicVolume";
    static constexpr float VolumeLogScalar = 20.0f;
    static constexpr float VolumeZeroEquivalent = 0.00001f;
    static constexpr std::uint32_t GlobalMaxConcurrentSfx = 100;
    static inline std::uint32_t DefaultMaxConcurrentSfx = 5;

    SoundManager();
    ~SoundManager() override;

    // The id an effect is addressed by for its requesting object (0 is kept
    // for forced plays).
    static std::int32_t SourceId(const Engine::GameObject& object);

    // --- Effects --------------------------------------------------------------

    // Every caller's entry point; a forced config ignores sourceObj.
    void PlaySfx(const SfxConfig* config, Engine::GameObject& sourceObj, SfxEndCallback onEndCallback = {});
    // The limited path with explicit values.
    void PlaySfx(const std::string& clipName, Engine::GameObject& sourceObj, SfxCategory category, float vol,
                 float delay, bool loop, SfxEndCallback onEndCallback = {}, float pitch = 1.0f);
    // The forced path with explicit values.
    void ForcePlaySfx(const std::string& clipName, SfxCategory category, float vol, float delay, bool ignoreLimits,
                      SfxEndCallback onEndCallback = {}, float pitch = 1.0f);

    void StopSfx(const SfxConfig& config, const Engine::GameObject& sourceObj);
    void StopSfx(const std::string& clipName, std::int32_t sourceHash);
    void StopSfx(const std::string& clipName, const Engine::GameObject& sourceObj);
    void PauseSfx(const SfxConfig& config, const Engine::GameObject& sourceObj);
    void PauseSfx(const std::string& clipName, std::int32_t sourceHash);
    void PauseSfx(const std::string& clipName, const Engine::GameObject& sourceObj);
    void UnPauseSfx(const SfxConfig& config, const Engine::GameObject& sourceObj);
    void UnPauseSfx(const std::string& clipName, std::int32_t sourceHash);
    void UnPauseSfx(const std::string& clipName, const Engine::GameObject& sourceObj);
    void PauseAllSfx();
    void UnpauseAllSfx();
    // Only sources started before the call are affected.
    void PauseSfxCategory(const std::vector<SfxCategory>& categories);
    void PauseSfxCategory(SfxCategory category);
    void UnpauseSfxCategory(const std::vector<SfxCategory>& categories);
    void UnpauseSfxCategory(SfxCategory category);

    float GetCategoryVolumeScalar(SfxCategory category);
    void SetCategoryVolumeScalar(float newValue, const std::vector<SfxCategory>& categories);
    void SetCategoryVolumeScalar(float newValue, SfxCategory category);

    // Destroys every pooled source, busy or idle.
    void ClearSfxPool();

    // --- Clip tables ----------------------------------------------------------

    void LoadAudioConfig(const AudioKvpsConfig* newConfig, bool clearList, bool checkIfEmpty);
    void LoadAudioConfigs(const std::vector<const AudioKvpsConfig*>* newConfigs, bool clearList, bool checkIfEmpty);
    void UnloadAudioConfig(const AudioKvpsConfig* config);
    void UnloadAudioConfigs(const std::vector<const AudioKvpsConfig*>* configs);

    // --- Volumes (stored in the local settings) -------------------------------

    void SetVolume(float value);
    void SetSfxVolume(float value);
    void SetMusicVolume(float value);
    void Mute();
    void UnMute();
    void MuteSfx();
    void UnMuteSfx();
    void MuteMusic();
    void UnMuteMusic();
    float Volume() const { return volume; }
    float SfxVolume() const { return sfxVolume; }
    float MusicVolume() const { return musicVolume; }
    bool IsMuted() const { return isMuted; }
    bool IsSfxMuted() const { return isSfxMuted; }
    bool IsMusicMuted() const { return isMusicMuted; }
    // The mixer every source plays through: the resource "MasterMixer", or
    // the built-in groups when it cannot be loaded.
    const Engine::AudioMixer& Mixer() const { return *masterMixer; }

    // --- Snapshots --------------------------------------------------------------

    // Warns "Snapshot config is not set" for an unset config.
    void ApplySnapshot(const SnapshotConfig& config);
    // Warns, whatever the debug flag says, when the mixer has no such snapshot.
    void ApplySnapshot(const std::string& snapshotName, float transitionTime);
    void ApplyDefaultSnapshot(float transitionTime);

    // --- Music ----------------------------------------------------------------

    void PlayTrack(const MusicConfig* config, SfxEndCallback onEndCallback = {});
    void PlayTrack(const std::string& clipName, MusicPriorityType priority, float vol, bool loop, float crossFadeTime,
                   SfxEndCallback onEndCallback = {});
    void StopTrack(const MusicConfig* config);
    void StopTrack(const std::string& trackName, float fadeTime);
    void StopTrackByPriority(MusicPriorityType priority);
    void SuspendAllMusic();
    void ResumeMusic();
    void StopAllTracks();
    // Starts the highest waiting track unless one at its level or above sounds.
    void ResumeNextPriority(float fadeTime);
    MusicTrackComponent* Track(MusicPriorityType priority) const;
    MusicTrackComponent* PlayingTrack() const;

    // --- State ----------------------------------------------------------------

    std::uint32_t GlobalConcurrentSfx() const { return globalConcurrentSfx; }
    const std::map<std::string, std::uint32_t>& ConcurrentCountDictionary() const { return concurrentCountDictionary; }
    // Every pooled source, busy or idle.
    std::size_t SfxPoolSize() const { return sfxPool.size(); }
    // The effect addressed by key and source id, or nullptr.
    SfxComponent* FindPlayingSfx(const std::string& clipName, std::int32_t sourceHash) const;
    bool IsQuitting() const { return isQuitting; }
    void SetUseDebugLogs(bool value) { useDebugLogs = value; }
    bool ShowMusicDebug() const { return showMusicDebug; }
    // The settings store the volumes are read from and saved to. Without one
    // the settings source is asked; without either (no game controller:
    // headless scenes) nothing is stored and every category scalar reads 1.
    void UseLocalConfig(LocalConfig* config) { localConfig = config; }
    // Where the running game's store is found; set once when the application
    // controller's content registers. The source must outlive its use.
    static void UseSettingsSource(ISoundSettingsSource* source);

    // --- Called by the pooled sources -----------------------------------------

    void IncrementClip(SfxComponent& comp);
    void DecrementClip(SfxComponent& comp);
    void ReturnSfxObject(SfxComponent& comp);
    void DelayedReturn(SfxComponent& comp);
    void RemoveSfxCompOnDestroy(SfxComponent& comp);

protected:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    using PlayKey = std::pair<std::string, std::int32_t>;

    Engine::Routine ApplySavedSettingsNextFrame();
    Engine::Routine ReturnNextFrame(Engine::Ref<SfxComponent> comp);
    void Teardown();
    Engine::AudioClipRef DrawClip(const std::string& key);
    Engine::AudioClipRef ClearForPlay(const std::string& clipName, bool applyCaps);
    static const char* GroupFor(SfxCategory category);
    SfxComponent& LeaseSfxComponent();
    void ForAddressed(const std::string& clipName, std::int32_t sourceHash, void (SfxComponent::*action)());
    void ForCategories(const std::vector<SfxCategory>& categories, void (SfxComponent::*action)());
    LocalConfig* Settings();
    void SaveSettings();
    void ApplyMixerLevel(const char* parameter, bool muted, float value, float max);
    void Log(const std::string& text) const;
    void LogWarning(const std::string& text) const;

    std::uint32_t globalConcurrentSfx = 0;
    float volume = 1.0f;
    float sfxVolume = MaxSfxVolume;
    float musicVolume = MaxMusicVolume;
    bool isMuted = false;
    bool isSfxMuted = false;
    bool isMusicMuted = false;
    std::map<std::string, std::vector<Engine::AudioClipRef>> clipsListDictionary;
    std::map<std::string, std::uint32_t> concurrentCountDictionary;
    std::map<std::string, std::uint32_t> concurrentMaxesDictionary;
    std::map<std::string, float> minimumTimeSinceLastPlayDictionary;
    std::map<std::string, float> lastPlayedDictionary;
    std::shared_ptr<Engine::AudioMixer> masterMixer;
    Engine::Ref<Engine::GameObject> sfxPoolObject;
    Engine::Ref<Engine::GameObject> musicPoolObject;
    std::vector<Engine::Ref<SfxComponent>> sfxPool;
    std::map<PlayKey, Engine::Ref<SfxComponent>> playingSfxDictionary;
    std::map<SfxCategory, std::vector<Engine::Ref<SfxComponent>>> playingSfxByCategory;
    std::map<MusicPriorityType, Engine::Ref<MusicTrackComponent>> musicDictionary;
    bool useDebugLogs = false;
    bool showMusicDebug = false;
    bool isQuitting = false;
    Engine::Ref<MusicTrackComponent> playingTrack;
    LocalConfig* localConfig = nullptr;
    static inline ISoundSettingsSource* settingsSource = nullptr;
    Engine::Subscription levelLeavingSubscription;
};

}  // namespace Quor::Audio
