#pragma once
// PcmBuffer: decoded sound data, interleaved signed 16-bit samples. A clip
// decodes its file once into one of these; every device plays from it.

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

struct PcmBuffer {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;  // frames x channels, interleaved

    std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    float LengthSeconds() const {
        return sampleRate > 0 ? static_cast<float>(static_cast<double>(Frames()) / sampleRate) : 0.0f;
    }
};

using PcmBufferRef = std::shared_ptr<const PcmBuffer>;

}  // namespace Engine
