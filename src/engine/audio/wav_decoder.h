#pragma once
// Reads a RIFF/WAVE file held in memory: uncompressed PCM of 8 or 16 bits,
// one or two channels. Anything else is refused with a reason.

#include "engine/audio/pcm_buffer.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The decoded samples, or nothing with `error` saying what is wrong.
std::optional<PcmBuffer> DecodeWav(std::string_view bytes, std::string& error);

}  // namespace Engine
