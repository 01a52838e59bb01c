#pragma once
// WAV files built in memory for the audio tests.

#include <cstdint>
#include <string>
#include <vector>

namespace AudioTesting {

inline void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

// A RIFF/WAVE file of the given format around `data` (raw sample bytes).
inline std::string WavWithData(const std::string& data, int rate, int channels, int bits, int formatTag = 1) {
    std::string fmt;
    PutLe(fmt, static_cast<std::uint32_t>(formatTag), 2);
    PutLe(fmt, static_cast<std::uint32_t>(channels), 2);
    PutLe(fmt, static_cast<std::uint32_t>(rate), 4);
    PutLe(fmt, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    PutLe(fmt, static_cast<std::uint32_t>(channels * bits / 8), 2);
    PutLe(fmt, static_cast<std::uint32_t>(bits), 2);
    std::string body = "WAVEfmt ";
    PutLe(body, static_cast<std::uint32_t>(fmt.size()), 4);
    body += fmt;
    body += "data";
    PutLe(body, static_cast<std::uint32_t>(data.size()), 4);
    body += data;
    if (data.size() % 2) body.push_back('\0');
    std::string file = "RIFF";
    PutLe(file, static_cast<std::uint32_t>(body.size()), 4);
    return file + body;
}

// 16-bit PCM from samples (interleaved when stereo).
inline std::string Wav16(const std::vector<std::int16_t>& samples, int rate = 8000, int channels = 1) {
    std::string data;
    for (std::int16_t s : samples) PutLe(data, static_cast<std::uint16_t>(s), 2);
    return WavWithData(data, rate, channels, 16);
}

// A square wave of ±amplitude at 100 Hz (every frame is at full level, so the
// mean absolute level equals the amplitude).
inline std::vector<std::int16_t> Square(int frames, int rate, std::int16_t amplitude) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames));
    const int half = rate / 200;
    for (int i = 0; i < frames; ++i) samples[static_cast<std::size_t>(i)] = (i / half) % 2 ? static_cast<std::int16_t>(-amplitude) : amplitude;
    return samples;
}

}  // namespace AudioTesting
