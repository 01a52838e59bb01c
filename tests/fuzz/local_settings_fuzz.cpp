// Fuzzes the local settings file: the record reader, then the whole load
// (reading, upgrading older records and saving them) on a real file in a
// scratch data folder. Beyond not crashing: a record the reader accepts must
// write and read back member for member.

#include "core/local_config/local_config.h"
#include "core/local_config/local_data.h"
#include "core/local_config/local_settings_file.h"
#include "engine/storage/data_folder.h"
#include "fuzz_support.h"

#include <bit>
#include <cstdio>
#include <cstdlib>

namespace {

using Quor::LocalConfig;

// Floats by their bits, so a NaN read from a file compares equal to itself.
bool Same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool SameRecord(const LocalConfig::LocalData& a, const LocalConfig::LocalData& b) {
    auto samePairs = [](const auto& x, const auto& y) {
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (x[i].first != y[i].first) return false;
            if constexpr (std::is_same_v<decltype(x[i].second), const float&>) {
                if (!Same(x[i].second, y[i].second)) return false;
            } else if (x[i].second != y[i].second) {
                return false;
            }
        }
        return true;
    };
    return a.isMuted == b.isMuted && a.isMusicMuted == b.isMusicMuted && a.isSfxMuted == b.isSfxMuted &&
           Same(a.volume, b.volume) && Same(a.musicVolume, b.musicVolume) && Same(a.sfxVolume, b.sfxVolume) &&
           a.weaponSwapButtonPos == b.weaponSwapButtonPos && a.currentBrakkSkinIndex == b.currentBrakkSkinIndex &&
           a.selectedChapterId == b.selectedChapterId && samePairs(a.talents, b.talents) && a.version == b.version &&
           a.clientVersion == b.clientVersion && a.performanceMode == b.performanceMode &&
           a.confirmCrystalSpend == b.confirmCrystalSpend &&
           samePairs(a.sfxCategoryVolumeScalars, b.sfxCategoryVolumeScalars) &&
           a.newEquipmentFlagged == b.newEquipmentFlagged && a.completedTutorials == b.completedTutorials;
}

}  // namespace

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
        File::ReadOutcome second = File::Read(File::Write(*first.record));
        if (!second.record) {
            std::fprintf(stderr, "a record written from an accepted file does not read: %s\n", second.error.c_str());
            std::abort();
        }
        if (!SameRecord(*first.record, *second.record)) {
            std::fprintf(stderr, "a settings record does not read back as it was written\n");
            std::abort();
        }
    }
    Quor::Fuzz::WriteFileOrDie(LocalConfig::LocalSettingsPath(), bytes);
    LocalConfig loaded;
    return 0;
}
