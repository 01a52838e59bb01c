/*
 * Makes the hub's play button known to the content registry under its class name.
 */
#include "ui/menus/menus_content.h"

#include "engine/content/registry.h"
#include "ui/menus/game_mode_button.h"

namespace Quor::UI {

void RegisterMenusContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<GameModeButton>("GameModeButton");
}

}  // namespace Quor::UI
