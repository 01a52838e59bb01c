#pragma once
// ClipKvp and AudioKvpsConfig: the data asset that maps sound keys to clips
// with their limits. Several entries may share a key; each adds its clip to
// the key's list, and the last entry of a key sets its cap and interval.

#include "presentation/audio/audio_clip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quor::Audio {

struct ClipKvp {
    std::string key;
    AudioClipRef clip;  // may be empty in authored data
    bool preloadAudio = false;
    std::uint32_t maxSimultaneous = 0;  // 0 means the default cap
    float minTimeBetweenPlay = 0.0f;    // seconds; 0 means none
};

struct AudioKvpsConfig {
    std::vector<ClipKvp> clipKvps;
};

}  // namespace Quor::Audio
