#pragma once
// The persistent data folder: where the game keeps files across runs.
// Chosen in this order: SetDataFolder, the environment variable
// QUOR_DATA_DIR, $XDG_DATA_HOME/quor, ~/.local/share/quor.

#include <filesystem>
#include <string_view>

namespace Engine::Storage {

// The folder, created when missing (a failure to create it is logged).
std::filesystem::path DataFolder();
// Overrides the folder for this process; an empty path drops the override.
void SetDataFolder(const std::filesystem::path& folder);
// DataFolder() joined with a file name.
std::filesystem::path DataPath(std::string_view fileName);

}  // namespace Engine::Storage
