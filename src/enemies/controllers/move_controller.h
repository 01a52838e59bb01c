#pragma once
// MoveController: the base of every move state. At creation it finds the
// enemy's collaborators and adds its own moveSpeed to the fighter's flat
// MovementSpeed, so an enemy moves with the sum over its move controllers.
// While enabled it follows the fighter's attribute changes.
//
// Like the attack base, a controller whose set-up failed is inert: it may
// not be entered and asks to be left.

#include "enemies/controllers/sub_state_sequencer.h"
#include "enemies/state_machine/i_machine_parts.h"
#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <glm/vec3.hpp>

#include <optional>

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine
namespace Quor {
class VisualController;
}
namespace Quor::Combat {
class Combatant;
}
namespace Quor::Levels {
class Level;
}
namespace Quor::Weapons {
class Weapon;
}
namespace Quor::AI {
class EnemyController;
}

namespace Quor::AI::Controllers {

class MoveController : public Engine::Component, public States::ITransitionState {
public:
    static const int MovingAnimId;

    void StateEnter() final;
    void StateUpdate() final;
    void StateExit() final;
    States::EnemyStateValue StateValue() const final { return States::EnemyStateValue::Moving; }

    bool CanTransitionIn() const final { return isSetUp && CanTransitionInWhenSetUp(); }
    // The hero is nearer than the fighter's WeaponRange with its current weapon.
    bool ShouldTransitionOut() const final { return !isSetUp || ShouldTransitionOutWhenSetUp(); }
    // The hero is nearer than the given range.
    virtual bool ShouldTransitionOut(float nextAttackRange) const;
    // The hero is nearer than the WeaponRange combined with that weapon.
    bool ShouldTransitionOut(Weapons::Weapon& weapon) const;
    bool IsSetUp() const { return isSetUp; }
    // Between the state's enter and its exit. A contact of the enemy's own
    // colliders hurts only then: a stunned or staggered enemy harms no one.
    bool IsCurrent() const { return isCurrent; }
    float OwnMoveSpeed() const { return moveSpeed; }

    static void Describe(Engine::Content::TypeBuilder<MoveController>& type);

protected:
    MoveController();

    virtual void MoveStart() = 0;
    virtual void MoveUpdate() = 0;
    virtual void MoveStop() = 0;
    virtual void OnAwake() = 0;
    virtual void OnStart() {}
    virtual void OnAttributesUpdated() {}
    virtual bool ShouldTransitionOutWhenSetUp() const;
    virtual bool CanTransitionInWhenSetUp() const { return true; }

    // The fighter's MovementSpeed with its current weapon.
    float MoveSpeed() const;
    float DistanceToPlayer() const;
    // 1 / the fighter's AttackSpeed with its current weapon; 1 when not above 0.
    float AttackSpeedModifier() const;
    void SetSubState(int value) { subStates.SetSubState(value); }
    void FailSetUp() { isSetUp = false; }
    Engine::Animator* Animator() const;
    // Finds the hero and keeps it as the target; without one ("Failed to find
    // the PlayerController") the set-up fails. Whether it was found.
    bool TargetPlayerOrFail();
    // Where a search of the level's tiles around the hero starts: the level,
    // the hero's position and its sight point 0.5 above the floor. Nothing
    // without a hero or a level: the search then keeps the enemy's own spot.
    struct HeroTileSearch {
        const Levels::Level* level;
        glm::vec3 hero;
        glm::vec3 sightPoint;
    };
    std::optional<HeroTileSearch> TileSearchAroundHero() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<VisualController> visualController;
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<EnemyController> enemyController;
    Engine::Ref<Combat::Combatant> combatant;
    States::SubStateSwitch subStates;
    SubStateSequencer sequencer;

private:
    float moveSpeed = 1.0f;
    bool isSetUp = true;
    bool isCurrent = false;
    Engine::Subscription attributesChanged;
};

}  // namespace Quor::AI::Controllers
