#pragma once
// Start-up of the game: registers the content types of the core, the UI root,
// the presentation, the services, the enemies, the curses and the engine's
// physics components, links the layers below the application controller to
// it, applies the command-line options, and loads scene 0.

namespace Engine::Content {
class Registry;
}

namespace Quor {

struct StartupOptions;

void RegisterCoreContent(Engine::Content::Registry& registry);
// Registers the content, applies the options and asks for scene 0 (the
// switch happens at the end of the first frame). False when scene 0 cannot
// be read (logged).
bool StartGame(const StartupOptions& options);

}  // namespace Quor
