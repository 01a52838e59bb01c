#pragma once
// MortarAttackPhaseChange: the mortar attack of one later boss phase: the
// weapon by its attack tag, the timings, the shot sound, the turn rate, and
// optionally new shell, rising-shell and flash templates.

#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"
#include "presentation/audio/sfx_config.h"

#include <string>

namespace Quor::AI::PhaseChange {

// What a phase replaces of the attack's own timings.
struct MortarAttackTimings {
    float startDelay = 0.0f;  // seconds of gun-raise while turning
    int numberOfShots = 6;
    float timePerShot = 0.5f;  // seconds
    float cooldown = 0.0f;     // seconds
    Audio::SfxConfig fireSfx;
    float rotationSpeed = 1.0f;  // radians per second while the gun is raised
    static void Describe(Engine::Content::TypeBuilder<MortarAttackTimings>& type);
};

class MortarAttackPhaseChange : public Engine::DataAsset {
public:
    const std::string& AttackTag() const { return attackTag; }
    const MortarAttackTimings& Timings() const { return timings; }
    float StartDelay() const { return timings.startDelay; }
    int NumberOfShots() const { return timings.numberOfShots; }
    float TimePerShot() const { return timings.timePerShot; }
    float Cooldown() const { return timings.cooldown; }
    const Audio::SfxConfig& FireSfx() const { return timings.fireSfx; }
    float RotationSpeed() const { return timings.rotationSpeed; }

    static void Describe(Engine::Content::TypeBuilder<MortarAttackPhaseChange>& type);

    // Set by content, or by code building a phase.
    std::string attackTag = "default";
    MortarAttackTimings timings;
    bool replaceMortar = false;
    Engine::TemplateRef mortarPrefab;
    bool replaceMortarUp = false;
    Engine::TemplateRef mortarUpPrefab;
    bool replaceMuzzleFlash = false;
    Engine::TemplateRef muzzleFlashPrefab;
};

}  // namespace Quor::AI::PhaseChange
