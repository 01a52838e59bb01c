#pragma once
// LocalConfig: the settings the device keeps and the server does not hold,
// stored in "LocalSettings.config" in the persistent data folder as one
// binary object graph. Loading upgrades older records and saves them at
// once; every other writer changes a member of Data() and calls Save().

#include <filesystem>
#include <memory>

namespace Quor {

class LocalConfig {
public:
    class LocalData;  // local_data.h

    static constexpr int CurrentVersion = 20;

    // Loads the file; a missing, unreadable or foreign file gives the defaults.
    LocalConfig();
    ~LocalConfig();
    LocalConfig(const LocalConfig&) = delete;
    LocalConfig& operator=(const LocalConfig&) = delete;

    LocalData& Data() { return *data; }
    const LocalData& Data() const { return *data; }

    // Replaces the file with the record (temporary file, then rename, so a
    // crash never leaves half a record). False, logged, when that failed.
    bool Save() const;

    // Deletes the file when it exists; the record in memory stays.
    static void Delete();

    // The data folder joined with "LocalSettings.config", fixed at first use.
    static const std::filesystem::path& LocalSettingsPath();

private:
    // Applies the upgrade steps to a record read from the file; true when
    // any ran.
    static bool Upgrade(LocalData& record);

    std::unique_ptr<LocalData> data;
};

}  // namespace Quor
