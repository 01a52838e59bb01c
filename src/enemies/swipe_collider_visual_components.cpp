/*
 * Binds three authored reference lists to their content keys and, at wake, joins two of them into
 * one combined list. That list is a copy, so later changes to either source do not reach it.
 */
#include "enemies/swipe_collider_visual_components.h"

#include "engine/content/type_builder.h"
#include "weapons/colliders/collision_trigger_delegator.h"
#include "weapons/colliders/combat_collider.h"

namespace Quor {

void SwipeColliderVisualComponents::Describe(Engine::Content::TypeBuilder<SwipeColliderVisualComponents>& type) {
    type.Inherit<VisualComponents>()
        .Field("triggerDelegators", &SwipeColliderVisualComponents::triggerDelegators)
        .Field("leftTriggers", &SwipeColliderVisualComponents::leftTriggers)
        .Field("rightTriggers", &SwipeColliderVisualComponents::rightTriggers);
}

void SwipeColliderVisualComponents::Awake() {
    VisualComponents::Awake();
    // Emptying first keeps a repeated call from doubling the entries.
    allTriggers.clear();
    allTriggers.insert(allTriggers.end(), leftTriggers.begin(), leftTriggers.end());
    allTriggers.insert(allTriggers.end(), rightTriggers.begin(), rightTriggers.end());
}

}  // namespace Quor
