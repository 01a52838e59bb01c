#pragma once
// Content registration of the audio assets, so files can be "AudioClip" or
// "AudioMixer".

#include "engine/content/content_fwd.h"

namespace Engine {

// Registers AudioClip and AudioMixer (idempotent).
void RegisterAudioContent(Content::Registry& registry);

}  // namespace Engine
