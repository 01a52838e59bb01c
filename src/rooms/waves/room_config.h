#pragma once
// The wave and radiation settings of a room, read from its asset's
// configuration record. A room whose record is missing, is not a
// QuorLevelConfig, or has the mechanic turned off has none.

namespace Quor::Levels {
class LevelAsset;
struct WaveConfig;
struct RadiationConfig;
}  // namespace Quor::Levels

namespace Quor::LevelPieces {

// The room's waves while they are enabled, else nullptr.
const Levels::WaveConfig* EnabledWaves(const Levels::LevelAsset* asset);
// The room's radiation while it is enabled, else nullptr.
const Levels::RadiationConfig* EnabledRadiation(const Levels::LevelAsset* asset);

}  // namespace Quor::LevelPieces
