#pragma once

#include "engine/content/content_fwd.h"

namespace Quor::AI {

// The enemy body's components: RigidbodyMover and OverlapAvoidance.
void RegisterEnemyBodyContent(Engine::Content::Registry& registry);

}  // namespace Quor::AI
