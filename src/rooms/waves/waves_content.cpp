/*
 * Registers both room components by name; content that refers to either one must use exactly the
 * string given here.
 */
#include "rooms/waves/waves_content.h"

#include "engine/content/registry.h"
#include "rooms/waves/radiation_controller.h"
#include "rooms/waves/wave_controller.h"

namespace Quor {

void RegisterWavesContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<LevelPieces::WaveController>("WaveController");
    registry.RegisterComponent<LevelPieces::RadiationController>("RadiationController");
}

}  // namespace Quor
