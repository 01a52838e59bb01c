#pragma once
// The persistent data folder: where the game keeps files across runs.
// Chosen in this order: SetDataFolder, the environment variable
// QUOR_DATA_DIR, $XDG_DATA_HOME/quor, ~/.local/share/quor.

#include <filesystem>
#include <string_view>

namespace Engine::Storage {

// The folder, created when missing. A failure to create it is logged (again
// on every call until it succeeds) and the path is given all the same.
std::filesystem::path DataFolder();
// Overrides the folder for this process; an empty path drops the override.
void SetDataFolder(const std::filesystem::path& folder);
// DataFolder() joined with a file name; an absolute name replaces the folder
// and ".." is not refused, so names come from code, never from input.
std::filesystem::path DataPath(std::string_view fileName);

}  // namespace Engine::Storage
