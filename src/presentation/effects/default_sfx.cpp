/*
 * Keeps one process-wide reference to the default sounds component and binds its fields, and those
 * of SfxConfig, to content names. Awake stores the component in Current(), Instance() reads it
 * from there, and OnDestroy or a runtime reset empties it. Callers therefore get nullptr before
 * the component wakes and after it goes.
 */
#include "presentation/effects/default_sfx.h"

#include "engine/content/type_builder.h"
#include "engine/object/ref.h"
#include "engine/runtime/runtime.h"
#include "presentation/audio_data/music_track_marker.h"

namespace Quor::Audio {

namespace {
Engine::Ref<DefaultSfx>& Current() {
    static Engine::Ref<DefaultSfx> current;
    // The comma expression adds the hook and then yields true, so the static's one-time
    // initialisation registers it once, on the first call of Current(). The lambda needs no
    // capture because current is static.
    static const bool hooked =
        (Engine::Runtime::Get().AddResetHook("DefaultSfx", [] { current.Reset(); }), true);
    (void)hooked;
    return current;
}
}  // namespace

void Describe(Engine::Content::TypeBuilder<SfxConfig>& type) {
    type.Field("sfxName", &SfxConfig::sfxName)
        .Field("sfxCategory", &SfxConfig::sfxCategory)
        .Field("sfxVolume", &SfxConfig::sfxVolume)
        .Field("sfxDelay", &SfxConfig::sfxDelay)
        .Field("looping", &SfxConfig::looping)
        .Field("forcePlay", &SfxConfig::forcePlay)
        .Field("ignoreLimits", &SfxConfig::ignoreLimits)
        .Field("usePitchRandomization", &SfxConfig::usePitchRandomization)
        .Field("pitchRandomizationMin", &SfxConfig::pitchRandomizationMin)
        .Field("pitchRandomizationMax", &SfxConfig::pitchRandomizationMax);
}

DefaultSfx* DefaultSfx::Instance() { return Current().Get(); }

// The last instance to wake wins, with no check for an earlier one.
void DefaultSfx::Awake() { Current() = this; }

void DefaultSfx::OnDestroy() {
    // If B woke after A, the reference holds B, and destroying A must not clear it.
    if (Current().Get() == this) Current().Reset();
}

void DefaultSfx::Describe(Engine::Content::TypeBuilder<DefaultSfx>& type) {
    type.Field("projectileWallImpactSfx", &DefaultSfx::projectileWallImpactSfx)
        .Field("projectileEnergyBarrierImpactSfx", &DefaultSfx::projectileEnergyBarrierImpactSfx)
        .Field("projectileEnemyImpactSfx", &DefaultSfx::projectileEnemyImpactSfx)
        .Field("genericButtonSfx", &DefaultSfx::genericButtonSfx)
        .Field("enemySpawnSfx", &DefaultSfx::enemySpawnSfx)
        .Field("bossMusic", &DefaultSfx::bossMusic)
        .Field("gameplayMusic", &DefaultSfx::gameplayMusic)
        .Field("projectileClearSfx", &DefaultSfx::projectileClearSfx)
        .Field("hazardClearSfx", &DefaultSfx::hazardClearSfx)
        .Field("mortarClearSfx", &DefaultSfx::mortarClearSfx);
}

}  // namespace Quor::Audio
