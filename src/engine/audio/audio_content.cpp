/*
 * Ties the type names written in content files to the asset classes the registry builds for them.
 */
#include "engine/audio/audio_content.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/content/registry.h"

namespace Engine {

void RegisterAudioContent(Content::Registry& registry) {
    registry.RegisterAsset<AudioClip>("AudioClip");
    registry.RegisterAsset<AudioMixer>("AudioMixer");
}

}  // namespace Engine
