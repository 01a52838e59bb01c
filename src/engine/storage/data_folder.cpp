#include "engine/storage/data_folder.h"

#include "engine/log/log.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace Engine::Storage {
namespace {

std::mutex folderMutex;
std::filesystem::path overrideFolder;
std::filesystem::path lastCreated;

std::filesystem::path FromEnvironment() {
    if (const char* explicitDir = std::getenv("QUOR_DATA_DIR"); explicitDir && *explicitDir)
        return explicitDir;
    // Relative values of XDG_DATA_HOME are invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "quor";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "quor";
    Log::Warning("No HOME set; keeping data in the working directory");
    return std::filesystem::current_path() / "quor-data";
}

}  // namespace

std::filesystem::path DataFolder() {
    std::lock_guard lock(folderMutex);
    std::filesystem::path folder = overrideFolder.empty() ? FromEnvironment() : overrideFolder;
    if (folder != lastCreated) {
        std::error_code error;
        // The folder holds the account's credentials and the local server's
        // database: a folder made here is the owner's alone. One that already
        // exists keeps the permissions its owner gave it.
        if (std::filesystem::create_directories(folder, error))
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::replace, error);
        if (error) Log::Error("Cannot create the data folder {0}: {1}", folder.string(), error.message());
        else lastCreated = folder;
    }
    return folder;
}

void SetDataFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(folderMutex);
    overrideFolder = folder;
}

std::filesystem::path DataPath(std::string_view fileName) { return DataFolder() / std::filesystem::path(fileName); }

}  // namespace Engine::Storage
