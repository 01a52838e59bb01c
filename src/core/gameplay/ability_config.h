#pragma once
// AbilityConfig: the run-ability tuning data asset held by the gameplay
// controller. Only the values the combat model reads so far are here; the
// abilities bring the rest of their tuning with them.

#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"

#include <memory>

namespace Engine {
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Quor {

class AbilityConfig : public Engine::DataAsset {
public:
    // Seconds between two damage-over-time ticks of each kind.
    float magicTickLength = 0.5f;
    float fireTickLength = 0.5f;
    // Visuals attached to a fighter while magic or fire damage over time runs.
    Engine::TemplateRef damageOverTimeVfxPrefab;
    Engine::TemplateRef fireDamageVfxPrefab;
    // Push of a splash on the enemies it hits.
    float explosiveDeathKnockback = 1.0f;
    // Seconds from a shot to a full power-shot charge.
    float TimeToMaxPower = 5.0f;
    // Shown on a fighter holding the power shot while its weapon is in hand,
    // made anew at every shot (may be absent).
    Engine::TemplateRef powerShotVfxPrefab;
    // Shown on an enemy while it is stunned (may be absent).
    Engine::TemplateRef stunVfxPrefab;
    // Seconds of invulnerability after a revive.
    float reviveInvulnerableTime = 2.0f;

    static void Describe(Engine::Content::TypeBuilder<AbilityConfig>& type);
};

}  // namespace Quor
