/*
 * Registers the curse controller under the name content uses for it.
 */
#include "weapons/curses/curses_content.h"

#include "engine/content/registry.h"
#include "weapons/curses/curse_controller.h"

namespace Quor::Combat::Curses {

void RegisterCursesContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<CurseController>("CurseController");
}

}  // namespace Quor::Combat::Curses
