/*
 * Ties the names used in authored audio data to the members they fill. AudioKvpsConfig is the
 * asset type registered by name, and its entries are read through ClipKvp's description.
 * MusicTrackMarker nests a MusicConfig, whose priority is written as one of the enum names. The
 * quoted strings are the data format, so changing one breaks existing content, while a C++ member
 * can be renamed freely.
 */
#include "presentation/audio_data/audio_data_content.h"

#include "engine/audio/audio_content.h"
#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "presentation/audio_data/audio_kvps_config.h"
#include "presentation/audio_data/music_track_marker.h"

namespace Quor::Audio {

void RegisterAudioDataContent(Engine::Content::Registry& registry) {
    Engine::RegisterAudioContent(registry);
    registry.RegisterAsset<AudioKvpsConfig>("AudioKvpsConfig");
}

void ClipKvp::Describe(Engine::Content::TypeBuilder<ClipKvp>& type) {
    type.Field("key", &ClipKvp::key)
        .Field("clip", &ClipKvp::clip)
        .Field("preloadAudio", &ClipKvp::preloadAudio)
        .Field("maxSimultaneous", &ClipKvp::maxSimultaneous)
        .Field("minTimeBetweenPlay", &ClipKvp::minTimeBetweenPlay);
}

void AudioKvpsConfig::Describe(Engine::Content::TypeBuilder<AudioKvpsConfig>& type) {
    type.Field("clipKvps", &AudioKvpsConfig::clipKvps);
}

// A new priority needs an entry here, in kAllMusicPriorities and in GetSortValue; without a case
// in the last it ranks level with BaseTrack.
void DescribeEnum(Engine::Content::EnumNames<MusicPriorityType>& names) {
    names.Add("BaseTrack", MusicPriorityType::BaseTrack)
        .Add("BossMusic", MusicPriorityType::BossMusic)
        .Add("NpcMusic", MusicPriorityType::NpcMusic)
        .Add("PowerupMusic", MusicPriorityType::PowerupMusic)
        .Add("MenuMusic", MusicPriorityType::MenuMusic)
        .Add("BossIntro", MusicPriorityType::BossIntro);
}

void Describe(Engine::Content::TypeBuilder<MusicConfig>& type) {
    type.Field("trackName", &MusicConfig::trackName)
        .Field("trackVolume", &MusicConfig::trackVolume)
        .Field("looping", &MusicConfig::looping)
        .Field("crossFadeTime", &MusicConfig::crossFadeTime)
        .Field("priority", &MusicConfig::priority);
}

void MusicTrackMarker::Describe(Engine::Content::TypeBuilder<MusicTrackMarker>& type) {
    type.Field("startStage", &MusicTrackMarker::startStage).Field("track", &MusicTrackMarker::track);
}

}  // namespace Quor::Audio
