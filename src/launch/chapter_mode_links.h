#pragma once
// The chapter mode's host: the running GameController answers what the mode
// needs of the application (queue, inventory, settings, registries,
// tutorial rooms, the way to the menu). Installed once with the other links.

namespace Quor {

void LinkChapterModeToGameController();

}  // namespace Quor
