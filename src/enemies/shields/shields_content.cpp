/*
 * Registers the shield component under the name that content uses for it.
 */
#include "enemies/shields/shields_content.h"

#include "enemies/shields/shield_controller.h"
#include "engine/content/registry.h"

namespace Quor::Combat {

void RegisterShieldsContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<ShieldController>("ShieldController");
}

}  // namespace Quor::Combat
