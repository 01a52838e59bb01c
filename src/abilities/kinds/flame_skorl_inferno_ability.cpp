/*
 * Gives the hero's launcher the inferno responder while the ability is applied and takes it off
 * again on removal. The launcher is looked up for each call rather than kept, and an owner without
 * a matching one leaves just the base steps to run.
 */
#include "abilities/kinds/flame_skorl_inferno_ability.h"

#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/hit_responder_type.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "hero/player/player_controller.h"
#include "weapons/launcher/flame_skorler_launcher.h"

namespace Quor::Combat {

FlameSkorlInfernoAbility::FlameSkorlInfernoAbility(CombatAbilityType abilityType, Combatant& combatant)
    : BaseCombatAbility(abilityType, combatant) {
    // Only logs: the ability is still created for such an owner.
    if (!combatant.GetGameObject().GetComponent<PlayerController>())
        Engine::Log::Error("FlameSkorlAreaInferno should only be applied to the Brakk, trying to add to {0}",
                           combatant.GetGameObject().Name());
}

Weapons::Launchers::FlameSkorlerLauncher* FlameSkorlInfernoAbility::OwnerFlameLauncher() const {
    const Combatant* owner = Owner();
    const auto* hero = owner ? owner->GetGameObject().GetComponent<PlayerController>() : nullptr;
    return hero ? dynamic_cast<Weapons::Launchers::FlameSkorlerLauncher*>(hero->GetLauncher()) : nullptr;
}

void FlameSkorlInfernoAbility::Apply() {
    BaseCombatAbility::Apply();
    if (!CheckEquipmentRequirements()) return;
    if (auto* launcher = OwnerFlameLauncher()) launcher->AddHitResponder(HitResponderType::FlameSkorlInferno);
}

void FlameSkorlInfernoAbility::Remove() {
    BaseCombatAbility::Remove();
    // The requirements are not asked again here, as they may have changed since Apply and the
    // responder must still come off.
    if (auto* launcher = OwnerFlameLauncher()) launcher->RemoveHitResponder(HitResponderType::FlameSkorlInferno);
}

}  // namespace Quor::Combat
