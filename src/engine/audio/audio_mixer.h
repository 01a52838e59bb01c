#pragma once
// AudioMixer: the mixer's exposed parameters in decibels ("MasterVolume",
// "SfxVolume", "MusicVolume") and its two output groups. Without an audio
// device it only keeps the values a renderer would read.

#include <map>
#include <string>

namespace Quor::Audio {

class AudioMixer {
public:
    static constexpr const char* SoundGroup = "Sound";
    static constexpr const char* MusicGroup = "Music";

    void SetFloat(const std::string& parameter, float decibels) { parameters[parameter] = decibels; }
    // 0 dB for a parameter never set.
    float GetFloat(const std::string& parameter) const {
        auto found = parameters.find(parameter);
        return found == parameters.end() ? 0.0f : found->second;
    }

private:
    std::map<std::string, float> parameters;
};

}  // namespace Quor::Audio
