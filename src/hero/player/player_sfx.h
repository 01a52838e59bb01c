#pragma once
// PlayerSfx: the hero's own sounds, played on its object: footsteps (a run
// clip event), hits with the half-health and critical-health warnings on
// the hit that crosses each line, death (final and delayed), and the
// ultimate's start and end.

#include "engine/anim/animation_events.h"
#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "presentation/audio/sfx_config.h"

#include <string>
#include <vector>

namespace Quor::Combat {
class Health;
class CombatDamageResult;
}  // namespace Quor::Combat

namespace Quor {

class PlayerSfx : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    // Animation event of the run clip.
    void FootstepFx();
    void OnAnimationEvent(const std::string& function) override;

    static void Describe(Engine::Content::TypeBuilder<PlayerSfx>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHit(const Combat::CombatDamageResult& hit);
    void OnFinalDeath();
    void Play(const Audio::SfxConfig& sound);

    Engine::Ref<Combat::Health> health;
    Audio::SfxConfig footstepSfx;
    Audio::SfxConfig hitSfx;
    Audio::SfxConfig brakkHealthZeroSfx;
    Audio::SfxConfig brakkDeathSfx;
    Audio::SfxConfig brakkDeathDelayedSfx;
    Audio::SfxConfig brakkEliminated;
    Audio::SfxConfig brakkInjuredSfx;
    Audio::SfxConfig brakkHealthCriticalSfx;
    Audio::SfxConfig ultimateStartSfx;
    Audio::SfxConfig ultimateEndSfx;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Quor
