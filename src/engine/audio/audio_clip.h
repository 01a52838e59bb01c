#pragma once
// AudioClip: a sound asset. Its file (a WAV under the content root) is
// decoded once when the clip loads; the length is the file's, and every
// device plays the same samples. Authored as a data asset:
//   {"type": "AudioClip", "name": "boss_roar", "file": "sounds/boss_roar.wav"}
//
// A clip made in code from a name and a length has no samples: it keeps time
// for the sound service and plays as silence.

#include "engine/audio/pcm_buffer.h"
#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"

#include <memory>
#include <string>

namespace Engine {

class AudioClip : public DataAsset {
public:
    AudioClip() = default;
    AudioClip(std::string name, float lengthSeconds) : name(std::move(name)), length(lengthSeconds) {}
    AudioClip(std::string name, PcmBufferRef samples);

    const std::string& Name() const { return name; }
    const std::string& File() const { return file; }
    float Length() const { return length; }
    // The decoded samples; empty for a clip made from a length alone.
    const PcmBufferRef& Pcm() const { return pcm; }

    // Whether the sound service asked for the data to be held ready. The
    // samples are decoded at load either way; the flag is what callers see.
    bool AudioDataLoaded() const { return audioDataLoaded; }
    void LoadAudioData() { audioDataLoaded = true; }
    void UnloadAudioData() { audioDataLoaded = false; }

    static void Describe(Content::TypeBuilder<AudioClip>& type);

protected:
    // A clip without a sound file, or whose file cannot be read or decoded,
    // is refused; a clip without a name takes the last part of its asset path.
    bool OnLoaded(Content::DecodeContext& context) override;

private:
    std::string name;
    std::string file;
    float length = 0.0f;
    PcmBufferRef pcm;
    bool audioDataLoaded = false;
};

using AudioClipRef = std::shared_ptr<AudioClip>;

}  // namespace Engine
