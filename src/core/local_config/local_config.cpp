/*
 * Loads the device's settings record at construction, brings it up to the current version and
 * writes it back on request. The constructor ends with a record in every case, which is what lets
 * Data() dereference without a check. The path from file to use is read, upgrade, rebuild of the
 * category map, then a save if an upgrade step ran.
 */
#include "core/local_config/local_config.h"

#include "core/local_config/local_data.h"
#include "core/local_config/local_settings_file.h"
#include "engine/log/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_io.h"

#include <exception>
#include <system_error>

namespace Quor {

const std::filesystem::path& LocalConfig::LocalSettingsPath() {
    static const std::filesystem::path path = Engine::Storage::DataPath("LocalSettings.config");
    return path;
}

LocalConfig::LocalConfig() {
    const std::filesystem::path& path = LocalSettingsPath();
    bool upgraded = false;
    // ReadFile logs what it refuses (too large, not a regular file); a
    // missing file is the first run.
    if (auto bytes = Engine::Storage::ReadFile(path, LocalSettingsFile::kMaxFileBytes)) {
        LocalSettingsFile::ReadOutcome outcome = LocalSettingsFile::Read(*bytes);
        if (outcome.record) {
            data = std::make_unique<LocalData>(std::move(*outcome.record));
            upgraded = Upgrade(*data);
        } else {
            Engine::Log::Error("Local settings {0} could not be read, starting from defaults: {1}", path.string(),
                               outcome.error);
        }
    }
    if (!data) data = std::make_unique<LocalData>();
    data->RebuildSfxCategoryMap();
    // Saved after the rebuild, so the file receives the completed category list along with the
    // upgraded members.
    if (upgraded) Save();
}

LocalConfig::~LocalConfig() = default;

// The steps run in ascending order and each raises the version, so an old record falls through all
// later ones. A record at version 12 skips the first four, loses its completed tutorials (14),
// gets performance mode switched on (18) and ends at 20. A new step belongs before the final
// catch-all, with CurrentVersion raised to match.
bool LocalConfig::Upgrade(LocalData& record) {
    bool changed = false;
    if (record.version < 2) {
        record.sfxCategoryVolumeScalars = LocalData::DefaultSfxCategoryVolumeScalars();
        record.version = 2;
        changed = true;
    }
    if (record.version <= 8) {
        record.talents.clear();
        record.version = 9;
        changed = true;
    }
    if (record.version <= 10) {
        record.newEquipmentFlagged.clear();
        record.version = 11;
        changed = true;
    }
    if (record.version <= 11) {
        record.selectedChapterId = 0;
        record.version = 12;
        changed = true;
    }
    if (record.version <= 13) {
        record.completedTutorials.clear();
        record.version = 14;
        changed = true;
    }
    if (record.version <= 17) {
        record.performanceMode = true;
        record.version = 18;
        changed = true;
    }
    if (record.version < CurrentVersion) {
        record.version = CurrentVersion;
        changed = true;
    }
    return changed;
}

bool LocalConfig::Save() const {
    const std::filesystem::path& path = LocalSettingsPath();
    std::vector<std::uint8_t> bytes;
    // A record that cannot be serialised stops here, before the existing file is touched.
    try {
        bytes = LocalSettingsFile::Write(*data);
    } catch (const std::exception& error) {
        Engine::Log::Error("Local settings could not be written: {0}", error.what());
        return false;
    }
    // A failure to create the folder is not reported here; it shows up as the write failing.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    return Engine::Storage::WriteFileAtomically(path, bytes);
}

void LocalConfig::Delete() {
    const std::filesystem::path& path = LocalSettingsPath();
    std::error_code error;
    // Removing a file that does not exist is not an error, so nothing is logged then.
    std::filesystem::remove(path, error);
    if (error) Engine::Log::Error("Cannot delete {0}: {1}", path.string(), error.message());
}

}  // namespace Quor
