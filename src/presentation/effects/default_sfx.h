#pragma once
// DefaultSfx: the game's fallback sounds and music, on the game controller's
// object for the whole process. A caller plays its own sound when set, else
// the one here when that is set.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "presentation/audio_data/music_config.h"
#include "presentation/audio/sfx_config.h"

#include <utility>

namespace Quor::Audio {

// How content writes an SfxConfig.
void Describe(Engine::Content::TypeBuilder<SfxConfig>& type);

class DefaultSfx : public Engine::Component {
public:
    // The live instance (the game controller's), or nullptr.
    static DefaultSfx* Instance();

    const SfxConfig& ProjectileWallImpactSfx() const { return projectileWallImpactSfx; }
    const SfxConfig& ProjectileEnergyBarrierImpactSfx() const { return projectileEnergyBarrierImpactSfx; }
    const SfxConfig& ProjectileEnemyImpactSfx() const { return projectileEnemyImpactSfx; }
    const SfxConfig& GenericButtonSfx() const { return genericButtonSfx; }
    const SfxConfig& EnemySpawnSfx() const { return enemySpawnSfx; }
    const MusicConfig& BossMusic() const { return bossMusic; }
    const MusicConfig& GameplayMusic() const { return gameplayMusic; }
    const SfxConfig& ProjectileClearSfx() const { return projectileClearSfx; }
    const SfxConfig& HazardClearSfx() const { return hazardClearSfx; }
    const SfxConfig& MortarClearSfx() const { return mortarClearSfx; }

    // For defaults set in code (tests build the game controller's set by hand).
    void SetHazardClearSfx(SfxConfig clear) { hazardClearSfx = std::move(clear); }

    static void Describe(Engine::Content::TypeBuilder<DefaultSfx>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    SfxConfig projectileWallImpactSfx;
    SfxConfig projectileEnergyBarrierImpactSfx;
    SfxConfig projectileEnemyImpactSfx;
    SfxConfig genericButtonSfx;
    SfxConfig enemySpawnSfx;
    MusicConfig bossMusic;
    MusicConfig gameplayMusic;
    SfxConfig projectileClearSfx;
    SfxConfig hazardClearSfx;
    SfxConfig mortarClearSfx;
};

}  // namespace Quor::Audio
