#pragma once
// SfxComponent: a pooled effect source that plays one effect at a time for
// the sound manager. A limited play attaches the source to the requesting
// object so it lives and dies with it; a forced play stays in the pool.
// Timers run on unscaled time, so effects keep time while the game is paused;
// pausing is explicit (by category or by key).

#include "core/sfx_category.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class AudioSource;
class GameObject;
}

namespace Quor::Audio {

class SoundManager;

class SfxComponent : public Engine::Component {
public:
    using EndCallback = std::function<void()>;
    // Flags values, as the state is stored and logged as a number.
    enum class SfxState : int { Idle = 1, WaitingOnDelay = 2, Playing = 4, Paused = 8, Destroyed = 16 };

    // The limited play: attached to requestingObj, counted by the manager.
    void PlaySfx(const std::string& group, Engine::AudioClipRef clip, const std::string& clipName,
                 Engine::GameObject& requestingObj, float vol, bool looping, float delay, EndCallback cb,
                 SfxCategory category, float pitch);
    // The forced play: source id 0, never looping, counted unless ignoreLimits.
    void ForcePlaySfx(const std::string& group, Engine::AudioClipRef clip, const std::string& clipName, float vol, float delay,
                      bool ignoreLimits, EndCallback cb, SfxCategory category, float pitch);
    // Ends the play at once without its callback.
    void StopSfx();
    void Pause();
    void Unpause();
    void SetVolumeScalar(float newScalar);

    Engine::AudioSource& Source();
    const std::string& SfxName() const { return sfxName; }
    std::int32_t RequestingObjHash() const { return requestingObjHash; }
    bool IsBusy() const { return isBusy; }
    void SetBusy(bool busy) { isBusy = busy; }
    bool IgnoreLimits() const { return ignoreLimits; }
    SfxCategory Category() const { return category; }
    SfxState State() const { return state; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Prepare(const std::string& group, Engine::AudioClipRef clip, const std::string& clipName, float vol, bool looping,
                 float delay, EndCallback cb, SfxCategory category, float pitch);
    void StartPlaying();
    void Finish();
    float ClipLength() const;

    Engine::Ref<Engine::AudioSource> source;
    std::string sfxName;
    std::int32_t requestingObjHash = 0;
    bool isBusy = false;
    bool ignoreLimits = false;
    EndCallback callback;
    float sfxDelayTimer = 0.0f;
    float sfxTimer = 0.0f;
    SfxState state = SfxState::Idle;
    Engine::Ref<SoundManager> sm;
    float targetVolume = 1.0f;
    SfxCategory category = SfxCategory::Generic;
};

}  // namespace Quor::Audio
