#pragma once
// AudioClip: a sound asset as the sound service sees it. There is no audio
// device, so a clip is its name, the sound file it stands for, its length and
// whether its audio data is held in memory. Authored as a data asset:
//   {"type": "AudioClip", "name": "boss_roar", "file": "sounds/boss_roar.ogg", "length": 2.5}

#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"

#include <memory>
#include <string>

namespace Quor::Audio {

class AudioClip : public Engine::DataAsset {
public:
    AudioClip() = default;
    AudioClip(std::string name, float lengthSeconds) : name(std::move(name)), length(lengthSeconds) {}

    const std::string& Name() const { return name; }
    const std::string& File() const { return file; }
    float Length() const { return length; }

    bool AudioDataLoaded() const { return audioDataLoaded; }
    void LoadAudioData() { audioDataLoaded = true; }
    void UnloadAudioData() { audioDataLoaded = false; }

    static void Describe(Engine::Content::TypeBuilder<AudioClip>& type);

protected:
    // A clip without a sound file or with a negative length is refused; a
    // clip without a name takes the last part of its asset path.
    bool OnLoaded(Engine::Content::DecodeContext& context) override;

private:
    std::string name;
    std::string file;
    float length = 0.0f;
    bool audioDataLoaded = false;
};

using AudioClipRef = std::shared_ptr<AudioClip>;

}  // namespace Quor::Audio
