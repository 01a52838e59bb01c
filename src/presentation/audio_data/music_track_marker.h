#pragma once
// MusicTrackMarker: a chapter plays the track of the last marker whose start
// stage is at most the room number; tutorial inserts carry their own.

#include "engine/content/content_fwd.h"
#include "presentation/audio_data/music_config.h"

namespace Quor::Audio {

struct MusicTrackMarker {
    int startStage = 0;
    MusicConfig track;

    // A new marker with the same two values.
    MusicTrackMarker Copy() const { return MusicTrackMarker{startStage, track}; }
    static void Describe(Engine::Content::TypeBuilder<MusicTrackMarker>& type);
};

// The authored form of a music track (found next to the type by the decoders).
void Describe(Engine::Content::TypeBuilder<MusicConfig>& type);
void DescribeEnum(Engine::Content::EnumNames<MusicPriorityType>& names);

}  // namespace Quor::Audio
