/*
 * Both lookups share one cast helper and hand back a pointer into the asset's record rather than a
 * copy, so a caller that needs the settings for longer must copy them, as WaveController does.
 */
#include "rooms/waves/room_config.h"

#include "levels/level_asset.h"
#include "levels/level_config.h"

namespace Quor::LevelPieces {

namespace {
const Levels::QuorLevelConfig* QuorConfig(const Levels::LevelAsset* asset) {
    return asset ? dynamic_cast<const Levels::QuorLevelConfig*>(asset->Config().get()) : nullptr;
}
}  // namespace

const Levels::WaveConfig* EnabledWaves(const Levels::LevelAsset* asset) {
    // The null test runs first, so a null asset or a record of another type yields nullptr before
    // Waves() is reached.
    const Levels::QuorLevelConfig* config = QuorConfig(asset);
    return config && config->Waves().WavesEnabled() ? &config->Waves() : nullptr;
}

const Levels::RadiationConfig* EnabledRadiation(const Levels::LevelAsset* asset) {
    const Levels::QuorLevelConfig* config = QuorConfig(asset);
    return config && config->Radiation().RadiationEnabled() ? &config->Radiation() : nullptr;
}

}  // namespace Quor::LevelPieces
