/*
 * Turns an authored clip asset into playable samples: the described fields are filled first, then
 * OnLoaded resolves the file under the content root, reads it, decodes it as WAV and stores the
 * result as a shared, read-only buffer.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/wav_decoder.h"
#include "engine/content/content_root.h"
#include "engine/content/decode_context.h"
#include "engine/content/type_builder.h"

#include <filesystem>

namespace Engine {

// Members initialise in the order the class declares them, length before pcm, so the length is
// read before samples is moved away. Swapping those declarations would leave the length at 0.
AudioClip::AudioClip(std::string clipName, PcmBufferRef samples)
    : name(std::move(clipName)), length(samples ? samples->LengthSeconds() : 0.0f), pcm(std::move(samples)) {}

void AudioClip::Describe(Content::TypeBuilder<AudioClip>& type) {
    type.Field("name", &AudioClip::name).Field("file", &AudioClip::file);
}

bool AudioClip::OnLoaded(Content::DecodeContext& context) {
    Content::FieldScope scope(context, "file");
    if (file.empty()) {
        context.Error("names no sound file; the clip is left out");
        return false;
    }
    const std::optional<std::filesystem::path> path = Content::ResolveDataFile(file);
    if (!path) {
        context.Error("\"" + file + "\" is not a path inside the content folder; the clip is left out");
        return false;
    }
    const std::optional<std::string> bytes = Content::ReadText(*path);
    if (!bytes) {
        context.Error("\"" + file + "\" cannot be read; the clip is left out");
        return false;
    }
    std::string problem;
    std::optional<PcmBuffer> decoded = DecodeWav(*bytes, problem);
    if (!decoded) {
        context.Error("\"" + file + "\" " + problem + "; the clip is left out");
        return false;
    }
    length = decoded->LengthSeconds();
    pcm = std::make_shared<const PcmBuffer>(std::move(*decoded));
    // An asset file ending in boss_roar.json gives the name "boss_roar".
    if (name.empty()) name = std::filesystem::path(context.File()).stem().string();
    return true;
}

}  // namespace Engine
