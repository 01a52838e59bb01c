/*
 * Plays sources through SDL_mixer by pairing voice ids with mixer channels. Start converts the
 * clip's samples to the device format or takes the cached copy, finds a channel and records the
 * pair in two tables: voices maps id to channel and samples, owners maps channel to id. Later
 * calls go through both, so an id whose channel has passed to another voice has no effect. Chunks
 * are shared pointers, which keeps the samples alive while a voice may still be read by the mixer.
 */
#include "engine/audio/sdl_audio_device.h"

#include "engine/log/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace Engine {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// At 44100 frames a second, 1024 frames last about 23 ms.
constexpr int kBufferFrames = 1024;
constexpr int kFirstChannelCount = 32;

// Samples in the device's format and the chunk SDL_mixer reads them through.
struct DeviceChunk {
    std::vector<Sint16> samples;
    // Points into the vector above, so the samples must not be resized once the chunk is set up.
    // Both live in one shared heap object, which keeps the chunk's address fixed while the
    // pointers to it are moved.
    Mix_Chunk chunk{};
};

// Linear resampling to the device's rate and channel count; `step` source
// frames are read per device frame (rate ratio x pitch).
std::shared_ptr<DeviceChunk> Convert(const PcmBuffer& pcm, double step) {
    auto converted = std::make_shared<DeviceChunk>();
    const std::size_t frames = pcm.Frames();
    if (frames > 0 && step > 0.0) {
        // Counts the steps that land at or before the last source frame. 100 frames at step 2 give
        // floor(99 / 2) + 1 = 50, the last read at frame 98; at step 0.5 they give 199, the last
        // read at frame 99.
        const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(frames - 1) / step)) + 1;
        converted->samples.resize(outFrames * kChannels);
        for (std::size_t i = 0; i < outFrames; ++i) {
            const double at = static_cast<double>(i) * step;
            const auto index = static_cast<std::size_t>(at);
            // At the last frame there is no next one, so it blends with itself instead of reading
            // past the end.
            const std::size_t next = std::min(index + 1, frames - 1);
            const double t = at - static_cast<double>(index);
            for (int c = 0; c < kChannels; ++c) {
                // Of a source with more than two channels, only the first two are heard.
                const int from = std::min(c, pcm.channels - 1);  // mono feeds both sides
                const double a = pcm.samples[index * pcm.channels + from];
                const double b = pcm.samples[next * pcm.channels + from];
                // The blend lies between two 16-bit samples, so the rounded value fits without
                // clamping.
                converted->samples[i * kChannels + c] = static_cast<Sint16>(std::lround(a + (b - a) * t));
            }
        }
    }
    converted->chunk.allocated = 0;  // the samples belong to the vector
    converted->chunk.abuf = reinterpret_cast<Uint8*>(converted->samples.data());
    converted->chunk.alen = static_cast<Uint32>(converted->samples.size() * sizeof(Sint16));
    converted->chunk.volume = MIX_MAX_VOLUME;
    return converted;
}

int MixVolume(float gain) {
    // Written as a negated test so that NaN also becomes silence. A gain of 0.5 gives 64 of
    // SDL_mixer's 128 steps.
    if (!(gain > 0.0f)) return 0;
    return static_cast<int>(std::lround(std::min(gain, 1.0f) * MIX_MAX_VOLUME));
}

class SdlAudioDevice final : public AudioDevice {
public:
    // Sized by the count SDL_mixer returns, so each index in owners is a channel that exists.
    SdlAudioDevice() : owners(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannelCount)), 0) {}

    ~SdlAudioDevice() override {
        // Halts every channel before the audio closes. The chunks are members, freed only after
        // this body has run, so the mixer is done with them by then.
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Sounds() const override { return true; }

    VoiceId Start(const PcmBufferRef& pcm, float gain, float pitch, bool loop) override {
        // An empty buffer takes no channel and gets no voice.
        if (!pcm || pcm->Frames() == 0) return 0;
        std::shared_ptr<DeviceChunk> chunk = ChunkFor(pcm, pitch);
        const int channel = FreeChannel();
        if (channel < 0) return 0;
        // The volume first, so the first buffer mixed is already at the gain.
        Mix_Volume(channel, MixVolume(gain));
        // A loop count of -1 repeats without end; 0 plays the samples once.
        if (Mix_PlayChannel(channel, &chunk->chunk, loop ? -1 : 0) < 0) {
            Log::Warning("Audio: a channel could not start ({0})", Mix_GetError());
            return 0;
        }
        // Ids count up from 1 and are not reused, so 0 stays free to mean no voice and an old id
        // cannot name a newer sound.
        const VoiceId id = nextVoice++;
        voices[id] = Voice{channel, std::move(chunk)};
        owners[static_cast<std::size_t>(channel)] = id;
        return id;
    }

    void SetGain(VoiceId voice, float gain) override {
        if (const Voice* found = Find(voice)) Mix_Volume(found->channel, MixVolume(gain));
    }
    void Pause(VoiceId voice) override {
        if (const Voice* found = Find(voice)) Mix_Pause(found->channel);
    }
    void Resume(VoiceId voice) override {
        if (const Voice* found = Find(voice)) Mix_Resume(found->channel);
    }
    void Stop(VoiceId voice) override {
        auto found = voices.find(voice);
        if (found == voices.end()) return;
        const int channel = found->second.channel;
        // The channel is halted only if this voice still owns it, so stopping an old id cannot cut
        // off another sound.
        if (owners[static_cast<std::size_t>(channel)] == voice) {
            // Synchronous: the mixer no longer reads the chunk once it returns.
            Mix_HaltChannel(channel);
            owners[static_cast<std::size_t>(channel)] = 0;
        }
        voices.erase(found);
    }
    bool IsActive(VoiceId voice) const override {
        const Voice* found = Find(voice);
        // Mix_Playing also counts a paused channel as playing, so a paused voice stays active and
        // Update does not reclaim it.
        return found && Mix_Playing(found->channel) != 0;
    }

    void Update() override {
        // Voices that played out give their channel and samples back.
        for (auto it = voices.begin(); it != voices.end();) {
            if (Mix_Playing(it->second.channel) == 0) {
                owners[static_cast<std::size_t>(it->second.channel)] = 0;
                it = voices.erase(it);
            } else {
                ++it;
            }
        }
        // Samples whose clip is gone and that no voice plays any more.
        std::erase_if(converted, [](const auto& entry) { return entry.second.owner.expired(); });
    }

private:
    struct Voice {
        int channel;
        std::shared_ptr<DeviceChunk> chunk;
    };
    struct Converted {
        // Weak, so the cache does not keep a clip's samples alive. Once they are gone Update drops
        // the entry, while a voice still playing holds its own reference to the converted chunk.
        std::weak_ptr<const PcmBuffer> owner;
        std::shared_ptr<DeviceChunk> chunk;
    };

    const Voice* Find(VoiceId voice) const {
        auto found = voices.find(voice);
        if (found == voices.end()) return nullptr;
        // A channel that played out may carry another voice now.
        return owners[static_cast<std::size_t>(found->second.channel)] == voice ? &found->second : nullptr;
    }

    std::shared_ptr<DeviceChunk> ChunkFor(const PcmBufferRef& pcm, float pitch) {
        // A 22050 Hz clip gives 0.5, so each source frame spans two device frames; at pitch 2 the
        // step becomes 1.
        const double rateStep = static_cast<double>(pcm->sampleRate) / kRate;
        // The floor of 0.01 keeps the step above zero for a pitch of zero or less, for which
        // Convert would produce no samples. These copies bypass the cache.
        if (pitch != 1.0f) return Convert(*pcm, rateStep * std::max(pitch, 0.01f));
        Converted& entry = converted[pcm.get()];
        // The address may be a new clip's where an old one was.
        if (entry.owner.lock() != pcm || !entry.chunk) entry = Converted{pcm, Convert(*pcm, rateStep)};
        return entry.chunk;
    }

    int FreeChannel() {
        for (std::size_t i = 0; i < owners.size(); ++i) {
            const int channel = static_cast<int>(i);
            if (Mix_Playing(channel) != 0) continue;
            // The finished voice must leave the table before its channel is handed on, as Update
            // would otherwise find it on a busy channel and keep it.
            if (owners[i] != 0) voices.erase(owners[i]);  // played out since the last update
            owners[i] = 0;
            return channel;
        }
        const int first = static_cast<int>(owners.size());
        // Doubles the channels, 32 to 64 at first, and hands out the first new one. If SDL_mixer
        // grants no more than before, the caller gets -1 and starts no voice.
        const int allocated = Mix_AllocateChannels(first * 2);
        owners.resize(static_cast<std::size_t>(allocated), 0);
        return allocated > first ? first : -1;
    }

    std::vector<VoiceId> owners;  // per channel, the voice on it (0: none)
    std::map<VoiceId, Voice> voices;
    std::map<const PcmBuffer*, Converted> converted;
    VoiceId nextVoice = 1;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudioDevice(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
        error = Mix_GetError();
        // Undoes the initialisation above, since no device object exists yet whose destructor
        // would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SdlAudioDevice>();
}

bool UseSdlAudio() {
    std::string error;
    std::unique_ptr<AudioDevice> device = OpenSdlAudioDevice(error);
    if (!device) {
        Log::Warning("Audio: no sound device ({0}); playing without sound", error);
        return false;
    }
    // Reached only with an opened device, so a failure leaves the one in use untouched.
    AudioOutput::Use(std::move(device));
    return true;
}

}  // namespace Engine
