#pragma once
// CombatLayers: which layers each side's shots ignore, authored once and put
// on every fighter. A side's projectile mask is every layer except those.

#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"

namespace Quor::Combat {

enum class CombatLayerType : int { Undefined = 0, Player = 1, Enemy = 2 };

class CombatLayers : public Engine::DataAsset {
public:
    int allIgnoreLayers = 0;
    int playerIgnoreLayers = 0;
    int enemyIgnoreLayers = 0;

    int PlayerProjectileIgnoreLayerMask() const { return ~(allIgnoreLayers | playerIgnoreLayers); }
    int EnemyProjectileIgnoreLayerMask() const { return ~(allIgnoreLayers | enemyIgnoreLayers); }
    static constexpr int PlayerCombatEffectLayer = 15;
    static constexpr int EnemyCombatEffectLayer = 14;

    static void Describe(Engine::Content::TypeBuilder<CombatLayers>& type);
};

}  // namespace Quor::Combat
