#include "curses/curses_content.h"

#include "curses/buff_icon/buff_icon_animator.h"
#include "curses/curse_config.h"
#include "curses/curse_controller.h"
#include "engine/content/registry.h"

namespace Quor::Combat::Curses {

void RegisterCursesContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<CurseController>("CurseController");
    registry.RegisterAsset<CurseConfig>("CurseConfig");
    // The icon the controller shows over a strengthened enemy.
    UI::RegisterBuffIconContent(registry);
}

}  // namespace Quor::Combat::Curses
