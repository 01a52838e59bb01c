#pragma once
// SwipeColliderVisualComponents: the model reference of a character whose
// model carries swipe-attack colliders: the left and right ones, all of them
// (left first, then right, gathered at creation) and the delegators that
// pass their trigger contacts on.

#include "engine/content/content_fwd.h"
#include "engine/object/ref.h"
#include "presentation/visual/visual_components.h"

#include <vector>

namespace Quor::Combat {
class CollisionTriggerDelegator;
class CombatCollider;
}  // namespace Quor::Combat

namespace Quor {

class SwipeColliderVisualComponents : public VisualComponents {
public:
    const std::vector<Engine::Ref<Combat::CollisionTriggerDelegator>>& TriggerDelegators() const {
        return triggerDelegators;
    }
    const std::vector<Engine::Ref<Combat::CombatCollider>>& LeftTriggers() const { return leftTriggers; }
    const std::vector<Engine::Ref<Combat::CombatCollider>>& RightTriggers() const { return rightTriggers; }
    const std::vector<Engine::Ref<Combat::CombatCollider>>& AllTriggers() const { return allTriggers; }

    static void Describe(Engine::Content::TypeBuilder<SwipeColliderVisualComponents>& type);

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<Combat::CollisionTriggerDelegator>> triggerDelegators;
    std::vector<Engine::Ref<Combat::CombatCollider>> leftTriggers;
    std::vector<Engine::Ref<Combat::CombatCollider>> rightTriggers;
    std::vector<Engine::Ref<Combat::CombatCollider>> allTriggers;
};

}  // namespace Quor
