#pragma once
// AttackController: the base of every attack state. At creation it finds the
// enemy's EnemyController, Combatant and VisualController; at its first
// frame it takes the enemy's weapon whose attack tag is its own. Entering the
// state makes that weapon current, then runs the attack's start.
//
// A controller that could not set itself up (no hero at creation) may not be
// entered: it answers CanTransitionIn false and ShouldTransitionOut true and
// does nothing if a machine enters it anyway, so no machine waits on it.

#include "enemies/controllers/sub_state_sequencer.h"
#include "enemies/state_machine/i_machine_parts.h"
#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <optional>
#include <string>

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine
namespace Quor {
class VisualController;
}
namespace Quor::Combat {
class CombatDamage;
class Combatant;
class Health;
}  // namespace Quor::Combat
namespace Quor::Weapons {
class Weapon;
}

namespace Quor::AI {
class EnemyController;
}

namespace Quor::AI::Controllers {

class AttackController : public Engine::Component, public States::ITransitionState {
public:
    static const int MovingAnimId;

    void StateEnter() final;
    void StateUpdate() final;
    void StateExit() final;
    States::EnemyStateValue StateValue() const final { return States::EnemyStateValue::Attacking; }

    bool CanTransitionIn() const final { return isSetUp && CanTransitionInWhenSetUp(); }
    bool ShouldTransitionOut() const final { return !isSetUp || ShouldTransitionOutWhenSetUp(); }
    // Boss machines call it when the boss changes phase.
    virtual void AdvancePhase() {}

    // The weapon chosen by the tag; nullptr when none matched.
    Weapons::Weapon* Weapon() const;
    const std::string& AttackTag() const { return attackTag; }
    void SetAttackTag(std::string tag) { attackTag = std::move(tag); }
    // False once the set-up failed; the controller then stays inert.
    bool IsSetUp() const { return isSetUp; }
    // Between the state's enter and its exit. A contact of the enemy's own
    // colliders hurts only then: a stunned or staggered enemy harms no one.
    bool IsCurrent() const { return isCurrent; }

    // 1 / the combined AttackSpeed; 1 (logged once) when that is not above 0.
    // Without a weapon, from the fighter's own totals.
    float AttackSpeedModifier() const;
    // The combined WeaponRange (the fighter's own without a weapon).
    float AttackRange() const;

    static void Describe(Engine::Content::TypeBuilder<AttackController>& type);

protected:
    AttackController();

    virtual std::string AttackingAnimName() const { return "Attacking"; }
    virtual void AttackStart() = 0;
    virtual void AttackUpdate() = 0;
    virtual void AttackStop() = 0;
    // The end of creation.
    virtual void OnAwake() = 0;
    // The end of the first frame.
    virtual void OnStart() {}
    // The hero is farther than AttackRange.
    virtual bool ShouldTransitionOutWhenSetUp() const;
    virtual bool CanTransitionInWhenSetUp() const { return true; }

    int AttackingAnimId() const;
    float DistanceToPlayer() const;
    // Whether a ray of `distance` from this enemy toward its target meets no
    // blocker its fighter does not ignore; false without a target or fighter.
    bool SeesTarget(float distance) const;
    void SetSubState(int value) { subStates.SetSubState(value); }
    // Makes the enemy's weapon of that tag this attack's weapon (a boss's
    // phase change); without one, logs the lookup's error and keeps the weapon.
    void UseWeaponWithTag(const std::string& tag);
    // Marks the set-up failed: the controller becomes inert.
    void FailSetUp() { isSetUp = false; }
    Engine::Animator* Animator() const;
    // The weapon's melee hit from this enemy (its damage, none without a
    // weapon) dealt to `victim`: through its fighter with the dodge roll, or
    // straight to the health of a victim without one.
    void DealMeleeHit(Combat::Combatant& victim) const;
    void DealMeleeHit(Combat::Health& victim) const;

    void Awake() override;
    void Start() override;

    Engine::Ref<VisualController> visualController;
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Combat::Combatant> combatant;
    Engine::Ref<EnemyController> enemyController;
    States::SubStateSwitch subStates;
    SubStateSequencer sequencer;

private:
    float Combined(int attribute) const;
    Combat::CombatDamage MeleeHit() const;

    mutable std::optional<int> attackingAnimId;
    std::string attackTag = "default";
    Engine::Ref<Weapons::Weapon> weapon;
    bool isSetUp = true;
    bool isCurrent = false;
    mutable bool loggedAttackSpeed = false;
};

}  // namespace Quor::AI::Controllers
