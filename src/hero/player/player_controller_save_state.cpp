// The hero's side of a chapter run's save: the resumed state it applies, and
// the abilities and stat modifiers it records as the run grants them.
#include "combat/base_combat_ability.h"
#include "combat/combatant.h"
#include "engine/log/log.h"
#include "hero/player/player_controller.h"
#include "server/data/combatant_attributes.h"

#include <algorithm>

namespace Quor {

void PlayerController::ApplyChapterSaveState(const GameApi::DataObjects::Chapters::ChapterRun& run) {
    const auto& progress = run.Progress;
    ApplySavedProgress(progress.Health, progress.Armor, progress.UltimatePoints);
}

int PlayerController::GainAbility(Combat::CombatAbilityType type) {
    Combat::Combatant* fighter = combatant.Get();
    if (!fighter) {
        Engine::Log::Warning("{0} has no combatant to gain ability {1}", Name(), static_cast<int>(type));
        return -1;
    }
    if (type == Combat::CombatAbilityType::None) {
        fighter->AddCombatAbility(type, 0.0f, false);  // the fighter logs the refusal
        return -1;
    }
    fighter->AddCombatAbility(type, 0.0f, false);
    gainedAbilities.push_back(GainedAbility{type, 0});
    return static_cast<int>(gainedAbilities.size()) - 1;
}

void PlayerController::SetGainedAbilityRewardCount(int index, int rewardCount) {
    if (index < 0 || static_cast<std::size_t>(index) >= gainedAbilities.size()) return;
    GainedAbility& record = gainedAbilities[static_cast<std::size_t>(index)];
    record.rewardCount = rewardCount;
    // The save gives a kind's reward count to its first gain and 0 to the
    // later ones, so a later record never lowers what the ability has.
    if (Combat::Combatant* fighter = combatant.Get())
        if (Combat::BaseCombatAbility* ability = fighter->FindCombatAbility(record.type))
            ability->SetRewardCount(std::max(ability->RewardCount(), rewardCount));
}

void PlayerController::GainStatModifier(const GameApi::DataObjects::StatModifier& modifier) {
    gainedModifiers.push_back(modifier);
    if (Combat::Combatant* fighter = combatant.Get())
        fighter->IncreaseCombatAttribute(static_cast<Combat::CombatantAttributes>(modifier.statType),
                                         static_cast<Combat::CombatantAttributeModType>(modifier.modType), modifier.amount);
}

}  // namespace Quor
