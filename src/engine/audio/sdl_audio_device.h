#pragma once
// The SDL_mixer audio device: 44.1 kHz stereo, one mixer channel per playing
// source (more are allocated when all are taken), the channel's volume set
// from the source's gain. A clip's samples are converted to the device's
// format once and shared by every voice that plays them at pitch 1; another
// pitch plays a resampled copy owned by its voice.

#include "engine/audio/audio_device.h"

#include <memory>
#include <string>

namespace Engine {

// Opens the default output; nothing, with `error` saying why, when there is none.
std::unique_ptr<AudioDevice> OpenSdlAudioDevice(std::string& error);

// Installs the SDL device, or logs a warning naming SDL's error and keeps the
// null device. True when sound is on.
bool UseSdlAudio();

}  // namespace Engine
