#pragma once
// RunningEffectAbility: the shape the timed power-ups share. Applied (when
// the requirements hold) it does its kind's own action, shows the kind's
// effect template as a child of the owner and plays the kind's sound on a
// small child object named for the kind; removed it undoes the action, stops
// the sound and destroys both objects. The objects exist exactly between
// Apply and Remove.

#include "combat/base_combat_ability.h"

#include "engine/object/ref.h"

#include <memory>

namespace Engine {
class GameObject;
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine
namespace Quor {
class AbilityConfig;
}
namespace Quor::Audio {
struct SfxConfig;
}

namespace Quor::Combat {

class RunningEffectAbility : public BaseCombatAbility {
public:
    void Apply() override;
    void Remove() override;

    // The effect copy and the sound object while applied, else nullptr.
    Engine::GameObject* RunningEffect() const { return runningEffect.Get(); }
    Engine::GameObject* RunningSfx() const { return runningSfx.Get(); }

protected:
    // sfxTrackerName: the name of the object the sound plays on.
    RunningEffectAbility(CombatAbilityType abilityType, Combatant& combatant, const char* sfxTrackerName);

    // The kind's own action and its reverse.
    virtual void StartAction() = 0;
    virtual void EndAction() = 0;
    virtual const Engine::TemplateRef& EffectTemplate(const AbilityConfig& tuning) const = 0;
    virtual const Audio::SfxConfig& Sound(const AbilityConfig& tuning) const = 0;

private:
    const char* sfxTrackerName;
    Engine::Ref<Engine::GameObject> runningEffect;
    Engine::Ref<Engine::GameObject> runningSfx;
};

}  // namespace Quor::Combat
