#pragma once
// ClipKvp and AudioKvpsConfig: the data asset that maps sound keys to clips
// with their limits. Several entries may share a key; each adds its clip to
// the key's list, and the last entry of a key sets its cap and interval.
// Sets are compared by identity (the content cache shares one per file).

#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quor::Audio {

struct ClipKvp {
    std::string key;
    Engine::AudioClipRef clip;  // {"asset": PATH}; may be empty in authored data
    bool preloadAudio = false;
    std::uint32_t maxSimultaneous = 0;  // 0 means the default cap
    float minTimeBetweenPlay = 0.0f;    // seconds; 0 means none

    static void Describe(Engine::Content::TypeBuilder<ClipKvp>& type);
};

// {"type": "AudioKvpsConfig", "clipKvps": [{"key", "clip": {"asset": PATH}, ...}]}
class AudioKvpsConfig : public Engine::DataAsset {
public:
    std::vector<ClipKvp> clipKvps;

    static void Describe(Engine::Content::TypeBuilder<AudioKvpsConfig>& type);
};

}  // namespace Quor::Audio
