/*
 * Ties the hero's chainsaw mode to the ability's applied state: Apply and Remove run the base step
 * first, then start or end the mode on the owner's hero component.
 */
#include "abilities/kinds/chainsaw_ability.h"

#include "combat/combatant.h"
#include "combat/health.h"
#include "engine/object/game_object.h"
#include "hero/player/player_controller.h"

namespace Quor::Combat {

ChainsawAbility::ChainsawAbility(CombatAbilityType abilityType, Combatant& combatant)
    : BaseCombatAbility(abilityType, combatant) {}

// Looked up afresh on each call, so no pointer is kept that could outlive the hero component.
PlayerController* ChainsawAbility::OwnerHero() const {
    const Combatant* owner = Owner();
    return owner ? owner->GetGameObject().GetComponent<PlayerController>() : nullptr;
}

bool ChainsawAbility::CheckEquipmentRequirements() const { return OwnerHero() != nullptr; }

void ChainsawAbility::Apply() {
    BaseCombatAbility::Apply();
    if (PlayerController* hero = OwnerHero()) hero->StartChainsaw();
}

void ChainsawAbility::Remove() {
    BaseCombatAbility::Remove();
    if (PlayerController* hero = OwnerHero()) hero->EndChainsaw();
}

}  // namespace Quor::Combat
