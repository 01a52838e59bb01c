#pragma once
// AudioClip: a sound asset as the sound service sees it. There is no audio
// device, so a clip is its name, its length and whether its audio data is
// held in memory.

#include <memory>
#include <string>

namespace Quor::Audio {

class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds) : name(std::move(name)), length(lengthSeconds) {}

    const std::string& Name() const { return name; }
    float Length() const { return length; }

    bool AudioDataLoaded() const { return audioDataLoaded; }
    void LoadAudioData() { audioDataLoaded = true; }
    void UnloadAudioData() { audioDataLoaded = false; }

private:
    std::string name;
    float length = 0.0f;
    bool audioDataLoaded = false;
};

using AudioClipRef = std::shared_ptr<AudioClip>;

}  // namespace Quor::Audio
