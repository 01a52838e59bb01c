/*
 * Runs the timed damage window shared by the collider kinds. Initialize finds the collider and the
 * owner, then OnFixedUpdate compares detectionTimer with the start and end times, switches the
 * collider and advances the timer. RestartWindow resets that state for reuse, and OnWindowEnded is
 * the hook a kind overrides to do something other than destroy the object.
 */
#include "weapons/colliders/combat_collider.h"

#include "combat/combatant.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"

namespace Quor::Combat {

void CombatCollider::Initialize() {
    detectionCollider = Engine::Ref<Engine::Collider>(GetComponent<Engine::Collider>());
    if (Engine::Collider* own = detectionCollider.Get()) own->SetEnabled(false);
    combatant = Engine::Ref<Combatant>(GetGameObject().GetComponentInParent<Combatant>());
}

void CombatCollider::RestartWindow() {
    detectionTimer = 0.0f;
    if (Engine::Collider* own = detectionCollider.Get()) own->SetEnabled(false);
    restartFrame = Engine::Time::FrameCount();
    restarted = true;
}

void CombatCollider::OnWindowEnded() { Engine::Destroy(GetGameObject()); }

void CombatCollider::OnFixedUpdate() {
    // Physics steps in the restart's own frame return without advancing the timer; the first step
    // of another frame clears the flag and counts normally.
    if (restarted) {
        if (Engine::Time::FrameCount() == restartFrame) return;
        restarted = false;
    }
    Engine::Collider* own = detectionCollider.Get();
    // The end is tested before the start, and the timer advances last. With the defaults 0 and
    // 0.01 and a step of 0.02, the first step enables the collider and the second closes it, so
    // this window opens although it is shorter than a step. One lying wholly between two steps,
    // such as 0.005 to 0.01, never opens.
    if (detectionTimer >= collisionDetectionEndTime) {
        if (own) own->SetEnabled(false);
        if (destroyAtEndTime) OnWindowEnded();
    } else if (detectionTimer >= collisionDetectionStartTime) {
        if (own) own->SetEnabled(true);
    }
    detectionTimer += static_cast<float>(Engine::Time::FixedDeltaTime());
}

Engine::Collider* CombatCollider::DetectionCollider() const { return detectionCollider.Get(); }

Combatant* CombatCollider::Owner() const { return combatant.Get(); }

void CombatCollider::SetCombatant(Combatant* owner) { combatant = Engine::Ref<Combatant>(owner); }

void CombatCollider::SetWindow(float startTime, float endTime, bool destroyAtEnd) {
    collisionDetectionStartTime = startTime;
    collisionDetectionEndTime = endTime;
    destroyAtEndTime = destroyAtEnd;
}

int CombatCollider::OwnerEntityId() const {
    const Combatant* owner = combatant.Get();
    return owner ? owner->EntityId() : 0;
}

Combatant* CombatCollider::HeroCombatant() {
    GameplayController* controller = GameplayController::Instance();
    Engine::GameObject* hero = controller ? controller->PlayerObject() : nullptr;
    return hero ? hero->GetComponent<Combatant>() : nullptr;
}

void CombatCollider::Describe(Engine::Content::TypeBuilder<CombatCollider>& type) {
    type.Field("collisionDetectionStartTime", &CombatCollider::collisionDetectionStartTime)
        .Field("collisionDetectionEndTime", &CombatCollider::collisionDetectionEndTime)
        .Field("destroyAtEndTime", &CombatCollider::destroyAtEndTime)
        .Field("effectType", &CombatCollider::effectType)
        .Field("EffectAmount", &CombatCollider::effectAmount);
}

}  // namespace Quor::Combat
