/*
 * Tells the content system under which names the music types are authored: the priorities of
 * MusicPriorityType, the fields of MusicConfig, and a marker's start stage and track.
 */
#include "engine/content/type_builder.h"
#include "presentation/audio/music_track_marker.h"

namespace Quor::Audio {

// The names are plain strings apart from the enumerators, so renaming an enumerator in code leaves
// its authored name as it was.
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
