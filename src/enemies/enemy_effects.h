#pragma once
// EnemyFx: an enemy's hit, death and spawn effects, leased from the pool at
// the enemy's pose. EnemySfx: its sounds, played with the enemy as source.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "presentation/audio/sfx_config.h"

#include <memory>
#include <vector>

namespace Quor::Audio {
class AudioKvpsConfig;
}

namespace Quor::AI {

class EnemyFx : public Engine::Component {
public:
    const Engine::TemplateRef& SpawnFx() const { return spawnFx; }
    // How long a spawner shows the spawn effect before it places the enemy.
    float SpawnDelayForFx() const { return spawnDelayForFx; }
    void PlayHitFx();
    void PlayDeathFx();
    // The instant-death effect, else the death effect.
    void PlayInstantDeathFx();

    static void Describe(Engine::Content::TypeBuilder<EnemyFx>& type);

protected:
    void Awake() override;

private:
    // Nothing for an absent template (its absence was logged at creation).
    void Play(const Engine::TemplateRef& effect);

    Engine::TemplateRef bloodFx;
    Engine::TemplateRef deathFx;
    Engine::TemplateRef instantDeathFx;
    Engine::TemplateRef spawnFx;
    float spawnDelayForFx = 0.2f;
};

class EnemySfx : public Engine::Component {
public:
    // The enemy's sound tables, preloaded by rooms that spawn it.
    const std::vector<std::shared_ptr<Audio::AudioKvpsConfig>>& AudioConfigs() const { return audioConfigs; }
    const Audio::SfxConfig& SpawnSfx() const { return spawnSfx; }
    // The sounds for enemies built in code.
    void SetSounds(Audio::SfxConfig hit, Audio::SfxConfig death, Audio::SfxConfig spawn);
    void PlayHitSound();
    void PlayDeathSound();

    static void Describe(Engine::Content::TypeBuilder<EnemySfx>& type);

private:
    void Play(const Audio::SfxConfig& config);

    std::vector<std::shared_ptr<Audio::AudioKvpsConfig>> audioConfigs;
    Audio::SfxConfig hitSfx;
    Audio::SfxConfig deathSfx;
    Audio::SfxConfig spawnSfx;
};

}  // namespace Quor::AI
