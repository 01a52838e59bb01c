/*
 * Plays an enemy's visual effects and sounds on request from its controller. EnemyFx leases
 * effects from the shared pool at the enemy's position, rotation and local scale, while EnemySfx
 * passes its configs to the sound manager with the enemy's object as source. Both send their play
 * calls through a private Play that ignores an unset entry, so callers need no check of their own.
 */
#include "enemies/enemy_effects.h"

#include "core/pool_manager.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/audio_data/audio_kvps_config.h"
#include "presentation/effects/default_sfx.h"

#include <glm/gtc/quaternion.hpp>

namespace Quor::AI {

void EnemyFx::Describe(Engine::Content::TypeBuilder<EnemyFx>& type) {
    type.Field("bloodFx", &EnemyFx::bloodFx)
        .Field("deathFx", &EnemyFx::deathFx)
        .Field("instantDeathFx", &EnemyFx::instantDeathFx)
        .Field("spawnFx", &EnemyFx::spawnFx)
        .Field("spawnDelayForFx", &EnemyFx::spawnDelayForFx);
}

// A missing blood or death effect is only logged, and the enemy keeps working without it. The
// instant-death effect is not reported because it has a fallback.
void EnemyFx::Awake() {
    if (!bloodFx) Engine::Log::Error("Blood Fx has not been set on {0}", Name());
    if (!deathFx) Engine::Log::Error("Death Fx has not been set on {0}", Name());
}

void EnemyFx::PlayHitFx() { Play(bloodFx); }
void EnemyFx::PlayDeathFx() { Play(deathFx); }
void EnemyFx::PlayInstantDeathFx() { Play(instantDeathFx ? instantDeathFx : deathFx); }

void EnemyFx::Play(const Engine::TemplateRef& effect) {
    if (!effect) return;
    const Engine::Transform& own = GetTransform();
    Utils::PoolManager::Instance().LeasePooledObj(effect, own.Position(), own.Rotation(), own.LocalScale());
}

void EnemySfx::Describe(Engine::Content::TypeBuilder<EnemySfx>& type) {
    type.Field("audioConfigs", &EnemySfx::audioConfigs)
        .Field("hitSfx", &EnemySfx::hitSfx)
        .Field("deathSfx", &EnemySfx::deathSfx)
        .Field("spawnSfx", &EnemySfx::spawnSfx);
}

// Replaces all three configs at once, so a default-constructed argument clears the sound that was
// there.
void EnemySfx::SetSounds(Audio::SfxConfig hit, Audio::SfxConfig death, Audio::SfxConfig spawn) {
    hitSfx = std::move(hit);
    deathSfx = std::move(death);
    spawnSfx = std::move(spawn);
}

void EnemySfx::PlayHitSound() { Play(hitSfx); }
void EnemySfx::PlayDeathSound() { Play(deathSfx); }

void EnemySfx::Play(const Audio::SfxConfig& config) {
    if (config.IsSet()) Audio::SoundManager::Instance().PlaySfx(&config, GetGameObject());
}

}  // namespace Quor::AI
