#pragma once
// SwipeAttackController: a multi-swing melee attack. After a wind-up the
// enemy plays one swipe animation holding several swings; each swing, at its
// own time from the start of the swipe, opens the damage colliders on the
// limbs named for it (closing the earlier swings'), plays its sound and
// effect and steps the enemy towards where the hero stood when the attack
// began, so the steps together end a set distance short of that spot. The
// first swing that touches the hero deals the weapon's melee damage and
// closes every swing. The limbs are found by key in the model's references
// and found again after a model swap.
//
// Leaving the state early (a stun or a stagger) closes every swing, so a
// stunned swiper does not hurt by touch.

#include "enemies/controllers/attack_controller.h"
#include "engine/event/subscription.h"
#include "combat/line_of_sight.h"
#include "presentation/audio/sfx_config.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Collider;
}
namespace Quor {
class VisualComponents;
}
namespace Quor::Combat {
class CollisionTriggerDelegator;
}
namespace Quor::AI {
class RigidbodyMover;
}

namespace Quor::AI::Controllers {

struct SwipeAttackTuning {
    // The distance from the hero at which the swings' steps end.
    float endSwipeDistanceFromTarget = 1.0f;
    // Wind-up before the swipe, scaled by AttackSpeedModifier.
    float preAttackWaitTime = 0.0f;
    // Wait after the last swing, scaled by AttackSpeedModifier.
    float postAttackCooldownSeconds = 0.0f;
    // Width of the box swept by the ground-path test.
    float collisionBodyWidth = 1.0f;
    bool requireLineOfSight = true;
    static void Describe(Engine::Content::TypeBuilder<SwipeAttackTuning>& type);
};

// One swing: the limbs it opens, when, and what it sounds and shows.
class SwipeCollisionTimer {
public:
    std::vector<std::string> armTags{std::string()};
    float activationTime = 0.0f;  // seconds from the start of the swipe
    Audio::SfxConfig swipeSfx;
    Engine::TemplateRef swipeVfx;

    // Binds the delegators of the limbs found under the keys in the model.
    void Init(const VisualComponents* visualComponents);
    const std::vector<Engine::Ref<Combat::CollisionTriggerDelegator>>& Delegators() const { return delegators; }
    // Opens / closes every limb of this swing.
    void Activate();
    void Deactivate();
    std::size_t DelegatorCount() const { return delegators.size(); }

    static void Describe(Engine::Content::TypeBuilder<SwipeCollisionTimer>& type);

private:
    std::vector<Engine::Ref<Combat::CollisionTriggerDelegator>> delegators;
};

class SwipeAttackController : public AttackController {
public:
    enum class SwipeState : std::int32_t { PreAttack = 0, Swiping = 1, Cooldown = 2, Done = 3 };

    SwipeState State() const { return static_cast<SwipeState>(sequencer.Value()); }
    SwipeAttackTuning& Tuning() { return tuning; }
    std::vector<SwipeCollisionTimer>& Swings() { return swipeCollisionTimers; }
    int SwipesCompleted() const { return swipesCompleted; }
    float SwipeStepDistance() const { return swipeStepDistance; }

    static void Describe(Engine::Content::TypeBuilder<SwipeAttackController>& type);

protected:
    std::string AttackingAnimName() const override { return "SwipeAttacking"; }
    void OnAwake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void AttackStart() override;
    void AttackUpdate() override { sequencer.Update(); }
    void AttackStop() override { DeactivateAll(); }
    bool ShouldTransitionOutWhenSetUp() const override { return State() == SwipeState::Done; }
    bool CanTransitionInWhenSetUp() const override;

private:
    void Swipe();
    void OpenSwing(int index);
    void DeactivateAll();
    void BindSwings();
    void SubscribeSwings();
    void UnsubscribeSwings();
    void OnMeshSwap();
    void OnSwingTouched(Engine::Collider& other);

    SwipeAttackTuning tuning;
    Engine::Ref<RigidbodyMover> bodyMover;
    std::vector<SwipeCollisionTimer> swipeCollisionTimers;
    Audio::SfxConfig preSwipeSfx;

    float swipeTimer = 0.0f;
    glm::vec3 swipeDirection{0.0f};
    float swipeStepDistance = 0.0f;
    int swipesCompleted = 0;
    int currentSwipe = 0;
    bool hasStartedAttackAnim = false;
    glm::vec3 halfExtents{0.5f};
    Combat::GroundRect levelBounds{};
    bool started = false;
    Engine::Subscription meshSwapped;
    // One subscription per limb, however many swings open it.
    std::vector<const Combat::CollisionTriggerDelegator*> subscribedLimbs;
    std::vector<Engine::Subscription> limbSubscriptions;
};

}  // namespace Quor::AI::Controllers
