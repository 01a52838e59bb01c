/*
 * Turns the bytes of a WAV file into 16-bit samples in two stages: DecodeWav first walks the chunk
 * list, noting the format and where the sample bytes lie, then checks the format and converts. The
 * format's values are judged after the walk, so the format and data chunks may come in either
 * order. The samples are written into the returned buffer, which keeps no view of the input. On
 * refusal, error receives a phrase without a subject, such as "has no data chunk".
 */
#include "engine/audio/wav_decoder.h"

#include <cstdint>
#include <cstring>

namespace Engine {

namespace {

// Builds the value from single bytes, lowest first, so neither the machine's byte order nor the
// alignment of the data matters. There is no bounds check here: the caller must already know that
// four bytes exist from at onwards.
std::uint32_t ReadU32(std::string_view bytes, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t ReadU16(std::string_view bytes, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

struct Format {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
};

constexpr std::uint16_t kPcmTag = 1;
// Far above any clip's, and low enough that an int frame count never overflows.
constexpr std::uint32_t kMaxSampleRate = 384000;

}  // namespace

std::optional<PcmBuffer> DecodeWav(std::string_view bytes, std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "is not a RIFF/WAVE file";
        return std::nullopt;
    }
    std::optional<Format> format;
    std::string_view data;
    bool haveData = false;
    std::size_t at = 12;
    // Chunks are walked with sizes checked against what is left, so a size
    // field that lies can never read past the end.
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees body <= bytes.size(), so this subtraction cannot wrap,
        // whereas body + size could where size_t has 32 bits.
        if (size > bytes.size() - body) {
            error = "has a chunk running past the end of the file";
            return std::nullopt;
        }
        if (id == "fmt ") {
            if (size < 16) {
                error = "has a format chunk too short";
                return std::nullopt;
            }
            // Bytes 8 to 13 of the chunk and anything after byte 16 are passed over. A second
            // format chunk replaces the first, as a second data chunk does.
            Format f;
            f.tag = ReadU16(bytes, body);
            f.channels = ReadU16(bytes, body + 2);
            f.sampleRate = ReadU32(bytes, body + 4);
            f.bitsPerSample = ReadU16(bytes, body + 14);
            format = f;
        } else if (id == "data") {
            data = bytes.substr(body, size);
            haveData = true;
        }
        // A 5-byte chunk whose body starts at 20 puts the next header at 26. If the file ends
        // without the pad byte, at lands one past the end and the loop stops.
        at = body + size + (size & 1u);  // chunks are padded to even sizes
    }
    if (!format) {
        error = "has no format chunk";
        return std::nullopt;
    }
    if (!haveData) {
        error = "has no data chunk";
        return std::nullopt;
    }
    if (format->tag != kPcmTag) {
        error = "is not uncompressed PCM";
        return std::nullopt;
    }
    if (format->channels != 1 && format->channels != 2) {
        error = "has " + std::to_string(format->channels) + " channels (1 or 2 are read)";
        return std::nullopt;
    }
    if (format->bitsPerSample != 8 && format->bitsPerSample != 16) {
        error = "has " + std::to_string(format->bitsPerSample) + "-bit samples (8 or 16 are read)";
        return std::nullopt;
    }
    if (format->sampleRate == 0 || format->sampleRate > kMaxSampleRate) {
        error = "has a sample rate of " + std::to_string(format->sampleRate);
        return std::nullopt;
    }

    PcmBuffer pcm;
    pcm.sampleRate = static_cast<int>(format->sampleRate);
    pcm.channels = format->channels;
    // The checks above leave 1, 2 or 4 here, so the division below is never by zero. Ten data
    // bytes of 16-bit stereo give 2 frames, hence 4 samples.
    const std::size_t bytesPerFrame = std::size_t(format->channels) * (format->bitsPerSample / 8);
    const std::size_t frames = data.size() / bytesPerFrame;  // a trailing partial frame is dropped
    pcm.samples.resize(frames * format->channels);
    // Both branches fill the 16-bit range: an 8-bit 0 becomes -32768, 128 becomes 0 and 255
    // becomes 32512.
    if (format->bitsPerSample == 16) {
        for (std::size_t i = 0; i < pcm.samples.size(); ++i)
            pcm.samples[i] = static_cast<std::int16_t>(ReadU16(data, i * 2));
    } else {
        // 8-bit WAV samples are unsigned around 128.
        for (std::size_t i = 0; i < pcm.samples.size(); ++i)
            pcm.samples[i] = static_cast<std::int16_t>((static_cast<int>(static_cast<unsigned char>(data[i])) - 128) * 256);
    }
    return pcm;
}

}  // namespace Engine
