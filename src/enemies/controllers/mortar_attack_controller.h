#pragma once
// MortarAttackController: the enemy raises its gun, turns towards the hero
// and fires a fixed number of mortar shells, one per interval, each from the
// next muzzle with a rising-shell effect flying up out of it, then lowers
// the gun and cools down. The shell that hurts is a pooled Mortar that picks
// and marks its own landing point; this attack gives it the weapon's
// damage, splash radius and fall speed. It does not turn while firing, and
// each attack starts again at the first muzzle.
//
// Whether a rising shell and a flash are played is fixed at creation by the
// templates present then; a boss phase changes which ones, never whether.
// With no muzzle found on the model the shells still fall, without rising
// shell, flash or muzzle trigger (reported once).

#include "enemies/controllers/attack_controller.h"
#include "enemies/controllers/attack_phase_list.h"
#include "enemies/controllers/mortar_attack_phase_change.h"
#include "enemies/controllers/muzzle_list.h"
#include "enemies/controllers/pooled_shot.h"
#include "engine/event/subscription.h"
#include "presentation/audio/sfx_config.h"

#include <string>
#include <vector>

namespace Quor::AI {
class RigidbodyMover;
}

namespace Quor::AI::Controllers {

class MortarAttackController : public AttackController {
public:
    enum SubStateValues { Start = 0, Firing = 1, Cooldown = 2, Finish = 3 };

    void AdvancePhase() override;

    int SubStateValue() const { return sequencer.Value(); }
    PhaseChange::MortarAttackTimings& Tuning() { return tuning; }
    int ShotsFired() const { return shotsFired; }
    bool GunRaised() const { return gunRaised; }
    const MuzzleList& Muzzles() const { return muzzles; }
    Engine::GameObject* FiringFx() const { return firingFx.Get(); }
    int PhaseIndex() const { return phases.PhaseIndex(); }
    const Engine::TemplateRef& MortarPrefab() const { return mortarPrefab; }

    static void Describe(Engine::Content::TypeBuilder<MortarAttackController>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void AttackStart() override { sequencer.Begin(Start); }
    void AttackUpdate() override { sequencer.Update(); }
    void AttackStop() override {}
    bool ShouldTransitionOutWhenSetUp() const override { return sequencer.Value() == Finish; }

private:
    void BuildSubStates();
    void ResolveModel(bool showFiringFx);
    void TurnTowardsTarget();
    void FireShell();
    void PlayRisingShell(const MuzzleCache& muzzle);
    void LowerGun();

    PhaseChange::MortarAttackTimings tuning;
    std::vector<MuzzleInformation> muzzleInformation;
    Engine::TemplateRef mortarPrefab;
    Engine::TemplateRef mortarUpPrefab;
    Engine::TemplateRef muzzleFlashPrefab;
    bool hasFiringFx = false;
    std::string firingFxTag;
    Audio::SfxConfig firingSfx;
    std::vector<std::shared_ptr<PhaseChange::MortarAttackPhaseChange>> phaseChanges;
    AttackPhaseList phases;
    Engine::Ref<RigidbodyMover> bodyMover;

    bool mortarUpSet = false;
    bool muzzleFlashSet = false;
    bool gunRaised = false;
    bool loggedNoMuzzle = false;
    int shotsFired = 0;
    float fireTimer = 0.0f;
    Engine::Ref<Engine::GameObject> firingFx;
    MuzzleList muzzles;
    PooledShots shots;
    Engine::Subscription modelSwapped;
};

}  // namespace Quor::AI::Controllers
