#include "weapons/curses/curses_content.h"

#include "engine/content/registry.h"
#include "ui_run/buff_icon/buff_icon_animator.h"
#include "weapons/curses/curse_config.h"
#include "weapons/curses/curse_controller.h"

namespace Quor::Combat::Curses {

void RegisterCursesContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<CurseController>("CurseController");
    registry.RegisterAsset<CurseConfig>("CurseConfig");
    // The icon the controller shows over a strengthened enemy.
    UI::RegisterBuffIconContent(registry);
}

}  // namespace Quor::Combat::Curses
