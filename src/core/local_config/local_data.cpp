/*
 * Keeps the sound-effect volume scales in two forms: a list, which is what gets stored, and a map,
 * which answers lookups. Setting a scale updates both, and the rebuild after loading fills the map
 * from the list and then completes the list. The code also provides the two starting states of a
 * record, defaults and blank.
 */
#include "core/local_config/local_data.h"

#include "engine/log/log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quor {
namespace {

// Equal within a millionth of the larger magnitude, or within a few of the
// smallest positive float near zero.
bool Approximately(float a, float b) {
    // For 1.0 and 0.5 the tolerance is 0.000001, so they differ. The floor matters when both are
    // 0: the relative part is then 0, and the strict comparison below would call them unequal.
    float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                               std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

}  // namespace

std::vector<LocalConfig::LocalData::SfxScalarPair> LocalConfig::LocalData::DefaultSfxCategoryVolumeScalars() {
    std::vector<SfxScalarPair> pairs;
    for (Audio::SfxCategory category : Audio::kAllSfxCategories) {
        // The stinger is left out here and joins at 1.0 when RebuildSfxCategoryMap completes the
        // list.
        if (category == Audio::SfxCategory::MusicStinger) continue;
        pairs.emplace_back(category, 1.0f);
    }
    return pairs;
}

LocalConfig::LocalData::LocalData() : sfxCategoryVolumeScalars(DefaultSfxCategoryVolumeScalars()) {}

// Resets just the members whose initialisers are not already zero, false or empty; a new member
// with another default needs a line here too.
LocalConfig::LocalData LocalConfig::LocalData::Blank() {
    LocalData record{BlankTag{}};
    record.volume = 0.0f;
    record.musicVolume = 0.0f;
    record.sfxVolume = 0.0f;
    record.weaponSwapButtonPos = 0;
    record.version = 0;
    record.performanceMode = false;
    record.confirmCrystalSpend = false;
    return record;
}

float LocalConfig::LocalData::GetSfxVolumeScalar(Audio::SfxCategory category) const {
    auto found = sfxCategoryVolumeScalarDictionary.find(category);
    if (found != sfxCategoryVolumeScalarDictionary.end()) return found->second;
    Engine::Log::Warning("Unable to find volume entry for category {0}", Audio::SfxCategoryName(category));
    return 1.0f;
}

bool LocalConfig::LocalData::SetSfxVolumeScalar(Audio::SfxCategory category, float value) {
    bool changed = false;
    // A category new to the map is stored but leaves the result false, since there was no old
    // value to differ from.
    auto [entry, added] = sfxCategoryVolumeScalarDictionary.try_emplace(category, value);
    if (!added) {
        changed = !Approximately(entry->second, value);
        entry->second = value;
    }
    // The list is what gets stored, so it must follow the map or the change would be lost at the
    // next load.
    auto pair = std::find_if(sfxCategoryVolumeScalars.begin(), sfxCategoryVolumeScalars.end(),
                             [category](const SfxScalarPair& p) { return p.first == category; });
    if (pair != sfxCategoryVolumeScalars.end()) pair->second = value;
    else sfxCategoryVolumeScalars.emplace_back(category, value);
    return changed;
}

void LocalConfig::LocalData::RebuildSfxCategoryMap() {
    sfxCategoryVolumeScalarDictionary.clear();
    for (const auto& [category, scale] : sfxCategoryVolumeScalars) sfxCategoryVolumeScalarDictionary.try_emplace(category, scale);

    std::vector<SfxScalarPair> rebuilt;
    rebuilt.reserve(Audio::kAllSfxCategories.size());
    for (Audio::SfxCategory category : Audio::kAllSfxCategories) {
        // Keeps a scale already in the map and otherwise inserts 1.0, so afterwards the map also
        // covers every declared category.
        float scale = sfxCategoryVolumeScalarDictionary.try_emplace(category, 1.0f).first->second;
        rebuilt.emplace_back(category, scale);
    }
    sfxCategoryVolumeScalars = std::move(rebuilt);
}

}  // namespace Quor
