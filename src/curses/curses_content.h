#pragma once
// The curses' content registration. The gameplay flow makes a level's plain
// curse controller from the component registered here as "CurseController".

namespace Engine::Content {
class Registry;
}

namespace Quor::Combat::Curses {

void RegisterCursesContent(Engine::Content::Registry& registry);

}  // namespace Quor::Combat::Curses
