// Fuzzes the local settings file: the record reader, then the whole load
// (reading, upgrading older records and saving them) on a real file in a
// scratch data folder. Beyond not crashing: a record the reader accepts must
// write, read back, and write to the very same bytes.

#include "engine/storage/data_folder.h"
#include "fuzz_support.h"
#include "server/local_config/local_config.h"
#include "server/local_config/local_settings_file.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Quor::Fuzz::QuietLogs();
    Engine::Storage::SetDataFolder(Quor::Fuzz::ScratchFolder("settings"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace File = Quor::LocalSettingsFile;
    const std::span<const std::uint8_t> bytes(data, size);
    File::ReadOutcome first = File::Read(bytes);
    if (first.record) {
        std::vector<std::uint8_t> written = File::Write(*first.record);
        File::ReadOutcome second = File::Read(written);
        if (!second.record) {
            std::fprintf(stderr, "a record written from an accepted file does not read: %s\n", second.error.c_str());
            std::abort();
        }
        if (File::Write(*second.record) != written) {
            std::fprintf(stderr, "rewriting a settings record is not stable\n");
            std::abort();
        }
    }
    Quor::Fuzz::WriteFileOrDie(Quor::LocalConfig::LocalSettingsPath(), bytes);
    Quor::LocalConfig loaded;
    return 0;
}
