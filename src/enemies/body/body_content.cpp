/*
 * Registers the two body components, each under a string equal to its class name, which is its key
 * in the registry.
 */
#include "enemies/body/body_content.h"

#include "enemies/body/overlap_avoidance.h"
#include "enemies/body/rigidbody_mover.h"
#include "engine/content/registry.h"

namespace Quor::AI {

void RegisterEnemyBodyContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<RigidbodyMover>("RigidbodyMover");
    registry.RegisterComponent<OverlapAvoidance>("OverlapAvoidance");
}

}  // namespace Quor::AI
