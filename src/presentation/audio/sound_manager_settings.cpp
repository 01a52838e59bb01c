// The sound manager's stored settings (volumes, mutes, category scalars) and
// its clip tables.

#include "engine/log/log.h"
#include "engine/routine/routine.h"
#include "presentation/audio_data/audio_kvps_config.h"
#include "presentation/audio/i_sound_settings_source.h"
#include "presentation/audio/sfx_component.h"
#include "presentation/audio/sound_manager.h"
#include "core/local_config/local_config.h"
#include "core/local_config/local_data.h"

#include <algorithm>
#include <cmath>

namespace Quor::Audio {

void SoundManager::UseSettingsSource(ISoundSettingsSource* source) { settingsSource = source; }

// A localConfig set on the manager takes precedence over the source. The source is asked again on
// each call, so a changed record is picked up. With neither the result is null: the setters then
// still drive the mixer but store nothing.
LocalConfig* SoundManager::Settings() {
    if (localConfig) return localConfig;
    return settingsSource ? settingsSource->CurrentSettings() : nullptr;
}

void SoundManager::SaveSettings() {
    if (LocalConfig* settings = Settings()) settings->Save();
}

Engine::Routine SoundManager::ApplySavedSettingsNextFrame() {
    co_await Engine::NextFrame{};
    // Looked up after the wait, so the record is the one current in the new frame.
    LocalConfig* settings = Settings();
    if (!settings) co_return;
    // Copied first: every call below saves and writes back into the record.
    const LocalConfig::LocalData saved = settings->Data();
    // Volumes come before mutes because UnMute and its siblings reapply the volume fields. With a
    // saved volume of 0.5 and the mute set, SetVolume keeps 0.5, then Mute lowers the mixer, and a
    // later UnMute returns to 0.5.
    SetVolume(saved.volume);
    SetSfxVolume(saved.sfxVolume);
    SetMusicVolume(saved.musicVolume);
    saved.isMuted ? Mute() : UnMute();
    saved.isSfxMuted ? MuteSfx() : UnMuteSfx();
    saved.isMusicMuted ? MuteMusic() : UnMuteMusic();
}

// --- Volumes ------------------------------------------------------------------------------

// Linear volume to decibels with the natural logarithm: 1 is 0 dB and the
// floor (also the mute level) is about -230.26 dB.
void SoundManager::ApplyMixerLevel(const char* parameter, bool muted, float value, float max) {
    const float floor = VolumeZeroEquivalent;
    // The lower clamp keeps zero and negative values away from the logarithm, which has no finite
    // result there. A muted channel ignores value altogether. A max above 1 lets a channel be
    // raised over 0 dB.
    const float level = VolumeLogScalar * std::log(muted ? floor : std::clamp(value, floor, max));
    masterMixer->SetFloat(parameter, level);
}

void SoundManager::SetVolume(float value) {
    volume = value;
    // While muted, the mixer stays at the floor and the new volume is only remembered; UnMute
    // makes it audible.
    ApplyMixerLevel(MasterVol, isMuted, value, 1.0f);
    if (LocalConfig* settings = Settings()) settings->Data().volume = value;
    SaveSettings();
}

void SoundManager::SetSfxVolume(float value) {
    sfxVolume = std::clamp(value, 0.0f, MaxSfxVolume);
    // The unclamped value is fine here, since ApplyMixerLevel applies the same upper limit. The
    // field and the record get the clamped one, with 0 as their lowest value, whereas the mixer
    // stops at its own floor.
    ApplyMixerLevel(SfxVol, isSfxMuted, value, MaxSfxVolume);
    if (LocalConfig* settings = Settings()) settings->Data().sfxVolume = sfxVolume;
    SaveSettings();
}

void SoundManager::SetMusicVolume(float value) {
    musicVolume = std::clamp(value, 0.0f, MaxMusicVolume);
    ApplyMixerLevel(MusicVol, isMusicMuted, value, MaxMusicVolume);
    if (LocalConfig* settings = Settings()) settings->Data().musicVolume = musicVolume;
    SaveSettings();
}

// Leaves the volume field and the stored volume alone, as UnMute needs them to restore the level.
void SoundManager::Mute() {
    isMuted = true;
    ApplyMixerLevel(MasterVol, true, 0.0f, 1.0f);
    if (LocalConfig* settings = Settings()) settings->Data().isMuted = true;
    SaveSettings();
}

void SoundManager::UnMute() {
    // The flag must be cleared before SetVolume, which reads it and would otherwise write the mute
    // level again.
    isMuted = false;
    SetVolume(volume);
    if (LocalConfig* settings = Settings()) settings->Data().isMuted = false;
    // SetVolume has already saved, but at that point the record still held the old mute flag; this
    // second save stores the cleared one.
    SaveSettings();
}

void SoundManager::MuteSfx() {
    isSfxMuted = true;
    ApplyMixerLevel(SfxVol, true, 0.0f, MaxSfxVolume);
    if (LocalConfig* settings = Settings()) settings->Data().isSfxMuted = true;
    SaveSettings();
}

void SoundManager::UnMuteSfx() {
    // Cleared first for the same reason as in UnMute: SetSfxVolume picks the mixer level by this
    // flag.
    isSfxMuted = false;
    SetSfxVolume(sfxVolume);
    if (LocalConfig* settings = Settings()) settings->Data().isSfxMuted = false;
    SaveSettings();
}

void SoundManager::MuteMusic() {
    isMusicMuted = true;
    // The 0 passed here has no effect, as the muted argument selects the floor.
    ApplyMixerLevel(MusicVol, true, 0.0f, MaxMusicVolume);
    if (LocalConfig* settings = Settings()) settings->Data().isMusicMuted = true;
    SaveSettings();
}

void SoundManager::UnMuteMusic() {
    // Has to precede SetMusicVolume, or the music would stay at the mute level.
    isMusicMuted = false;
    SetMusicVolume(musicVolume);
    if (LocalConfig* settings = Settings()) settings->Data().isMusicMuted = false;
    SaveSettings();
}

// --- Category scalars -------------------------------------------------------------------------

float SoundManager::GetCategoryVolumeScalar(SfxCategory category) {
    // Without a record a category plays at the neutral scalar 1.
    LocalConfig* settings = Settings();
    return settings ? settings->Data().GetSfxVolumeScalar(category) : 1.0f;
}

void SoundManager::SetCategoryVolumeScalar(float newValue, SfxCategory category) {
    LocalConfig* settings = Settings();
    // When the record returns false for the new value, playing sounds keep their scalar and
    // nothing is saved.
    if (!settings || !settings->Data().SetSfxVolumeScalar(category, newValue)) return;
    // Sounds already playing took their scalar earlier, so they are updated one by one; references
    // that no longer resolve are passed over.
    if (auto list = playingSfxByCategory.find(category); list != playingSfxByCategory.end())
        for (const Engine::Ref<SfxComponent>& ref : list->second)
            if (SfxComponent* comp = ref.Get()) comp->SetVolumeScalar(newValue);
    SaveSettings();
}

void SoundManager::SetCategoryVolumeScalar(float newValue, const std::vector<SfxCategory>& categories) {
    LocalConfig* settings = Settings();
    if (!settings) return;
    bool changed = false;
    for (SfxCategory category : categories) {
        if (!settings->Data().SetSfxVolumeScalar(category, newValue)) continue;
        changed = true;
        if (auto list = playingSfxByCategory.find(category); list != playingSfxByCategory.end())
            for (const Engine::Ref<SfxComponent>& ref : list->second)
                if (SfxComponent* comp = ref.Get()) comp->SetVolumeScalar(newValue);
    }
    // One save covers the whole list, and none happens if the record returned false for each
    // category.
    if (changed) SaveSettings();
}

// --- Clip tables ------------------------------------------------------------------------------

void SoundManager::LoadAudioConfig(const AudioKvpsConfig* newConfig, bool clearList, bool checkIfEmpty) {
    if (!newConfig) return;
    if (clearList) {
        clipsListDictionary.clear();
        concurrentMaxesDictionary.clear();
        minimumTimeSinceLastPlayDictionary.clear();
    }
    for (const ClipKvp& entry : newConfig->clipKvps) {
        // With checkIfEmpty off, an entry without a clip still enters the tables, which is why the
        // preload below tests the clip again.
        if (checkIfEmpty && !entry.clip) {
            LogWarning("No clip for key " + entry.key);
            continue;
        }
        if (checkIfEmpty && entry.key.empty()) {
            LogWarning("No Key for clip");
            continue;
        }
        // Entries for one key overwrite each other here but add up in the clip list. If a key
        // comes first with a cap of 3 and then with 0, both clips are listed and the default cap
        // applies.
        concurrentMaxesDictionary[entry.key] = entry.maxSimultaneous == 0 ? DefaultMaxConcurrentSfx : entry.maxSimultaneous;
        minimumTimeSinceLastPlayDictionary[entry.key] = entry.minTimeBetweenPlay;
        if (entry.preloadAudio && entry.clip) entry.clip->LoadAudioData();
        // Loading an asset twice doubles its clips' weight in the draw.
        clipsListDictionary[entry.key].push_back(entry.clip);
    }
}

void SoundManager::LoadAudioConfigs(const std::vector<const AudioKvpsConfig*>* newConfigs, bool clearList,
                                    bool checkIfEmpty) {
    if (!newConfigs) return;
    // Order matters: for a key found in several configs, the cap and interval of the last one
    // remain. Null elements are ignored by LoadAudioConfig.
    for (const AudioKvpsConfig* config : *newConfigs) LoadAudioConfig(config, clearList, checkIfEmpty);
}

void SoundManager::UnloadAudioConfig(const AudioKvpsConfig* config) {
    if (!config) return;
    for (const ClipKvp& entry : config->clipKvps) {
        auto list = clipsListDictionary.find(entry.key);
        if (list == clipsListDictionary.end()) continue;
        std::vector<Engine::AudioClipRef>& clips = list->second;
        // Removes a single occurrence, mirroring the single push_back per entry when loading. A
        // clip listed twice therefore stays in the list once.
        if (auto found = std::find(clips.begin(), clips.end(), entry.clip); found != clips.end()) clips.erase(found);
        if (entry.clip) entry.clip->UnloadAudioData();
        // Must come last, because erasing the key destroys the vector that clips refers to. The
        // key's cap and interval stay in their own tables.
        if (clips.empty()) clipsListDictionary.erase(list);
    }
}

void SoundManager::UnloadAudioConfigs(const std::vector<const AudioKvpsConfig*>* configs) {
    if (!configs) return;
    for (const AudioKvpsConfig* config : *configs) UnloadAudioConfig(config);
}

}  // namespace Quor::Audio
