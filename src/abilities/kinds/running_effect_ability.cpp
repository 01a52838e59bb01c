/*
 * Surrounds a kind's own action with an effect copy and a sound tied to its owner. Apply runs the
 * base step, then the action, then builds both objects; Remove goes through the same stages to
 * undo them. The two references are the only record of what Apply made.
 */
#include "abilities/kinds/running_effect_ability.h"

#include "combat/ability_tuning.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "engine/content/instantiate.h"
#include "engine/object/game_object.h"
#include "gameplay/ability_config.h"
#include "presentation/audio/sound_manager.h"

namespace Quor::Combat {

// The name is kept as a bare pointer, so its text must outlive the ability, as a string literal
// does.
RunningEffectAbility::RunningEffectAbility(CombatAbilityType abilityType, Combatant& combatant,
                                           const char* sfxTrackerName)
    : BaseCombatAbility(abilityType, combatant), sfxTrackerName(sfxTrackerName) {}

void RunningEffectAbility::Apply() {
    BaseCombatAbility::Apply();
    if (!CheckEquipmentRequirements()) return;
    StartAction();
    Combatant* owner = Owner();
    if (!owner) return;
    const AbilityConfig& tuning = AbilityTuning();
    Engine::Transform& holder = owner->GetTransform();
    // A second Apply without a Remove between would orphan the first copies.
    if (Engine::GameObject* old = runningEffect.Get()) Engine::Destroy(*old);
    if (Engine::GameObject* old = runningSfx.Get()) Engine::Destroy(*old);
    // A kind without an effect template leaves this reference null and still gets its sound.
    runningEffect = EffectTemplate(tuning) ? Engine::Instantiate(EffectTemplate(tuning), &holder) : nullptr;
    Engine::GameObject& tracker = Engine::GameObject::Create(sfxTrackerName, &holder);
    runningSfx = &tracker;
    Audio::SoundManager::Instance().PlaySfx(&Sound(tuning), tracker);
}

void RunningEffectAbility::Remove() {
    BaseCombatAbility::Remove();
    // Runs even when Apply stopped at the requirements, so a kind's EndAction has to cope with
    // nothing having been started.
    EndAction();
    if (Engine::GameObject* effect = runningEffect.Get()) Engine::Destroy(*effect);
    runningEffect.Reset();
    if (Combatant* owner = Owner()) {
        if (auto* sound = Audio::SoundManager::Existing()) sound->StopSfx(Sound(AbilityTuning()), owner->GetGameObject());
    }
    // The sound's source sits on the tracker and ends with it.
    if (Engine::GameObject* tracker = runningSfx.Get()) {
        if (auto* sound = Audio::SoundManager::Existing()) sound->StopSfx(Sound(AbilityTuning()), *tracker);
        Engine::Destroy(*tracker);
    }
    runningSfx.Reset();
}

}  // namespace Quor::Combat
