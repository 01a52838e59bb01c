#pragma once
// LocalConfig::LocalData: the stored settings record. Members keep the names
// and order of the stored class; a new record carries the defaults below.

#include "core/local_config/local_config.h"
#include "core/local_config/talent_type.h"
#include "core/sfx_category.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Quor {

class LocalConfig::LocalData {
public:
    using TalentPair = std::pair<Talents::TalentType, std::int32_t>;
    using SfxScalarPair = std::pair<Audio::SfxCategory, float>;

    // The ten pairs Generic to Level at 1.0 (what records before the music
    // stinger category held).
    static std::vector<SfxScalarPair> DefaultSfxCategoryVolumeScalars();

    // A new record with the defaults; its category map stays empty until
    // RebuildSfxCategoryMap (the load does that).
    LocalData();
    // A record with every member zero, false or empty, as one read from a
    // file starts before the file's members are applied.
    static LocalData Blank();

    // The category's scale; 1 with a warning when the map lacks it.
    float GetSfxVolumeScalar(Audio::SfxCategory category) const;
    // Sets the scale in the map and the list; true when an existing entry
    // changed to a value not approximately equal to the old one.
    bool SetSfxVolumeScalar(Audio::SfxCategory category, float value);
    // Rebuilds the map from the list, then the list from the map: every
    // category in declared order, missing ones at 1.0. When the list names a
    // category twice, its first pair wins.
    void RebuildSfxCategoryMap();

    bool isMuted = false;
    bool isMusicMuted = false;
    bool isSfxMuted = false;
    float volume = 1.0f;
    float musicVolume = 1.0f;
    float sfxVolume = 1.0f;
    std::int32_t weaponSwapButtonPos = 3;
    std::int32_t currentBrakkSkinIndex = 0;
    std::int32_t selectedChapterId = 0;
    std::vector<TalentPair> talents;
    std::int32_t version = CurrentVersion;
    std::string clientVersion;
    bool performanceMode = true;
    bool confirmCrystalSpend = true;
    std::vector<SfxScalarPair> sfxCategoryVolumeScalars;
    std::vector<std::int64_t> newEquipmentFlagged;
    std::vector<std::string> completedTutorials;

private:
    struct BlankTag {};
    explicit LocalData(BlankTag) {}

    // Not stored: rebuilt from the list at every load.
    std::map<Audio::SfxCategory, float> sfxCategoryVolumeScalarDictionary;
};

}  // namespace Quor
