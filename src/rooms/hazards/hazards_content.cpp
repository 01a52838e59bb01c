/*
 * Ties each component type of the room hazards to the string name it is registered under.
 */
#include "rooms/hazards/hazards_content.h"

#include "engine/content/registry.h"
#include "rooms/hazards/crush_trap.h"
#include "rooms/hazards/delayed_despawn.h"
#include "rooms/hazards/destructible_piece.h"
#include "rooms/hazards/environmental_hazard.h"
#include "rooms/hazards/saw_hazard.h"
#include "rooms/hazards/trap_button.h"

namespace Quor {

void RegisterHazardsContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<LevelPieces::EnvironmentalHazard>("EnvironmentalHazard");
    registry.RegisterComponent<LevelPieces::SawHazard>("SawHazard");
    // Trap has a pure virtual Activate and cannot be instantiated, so it has no entry of its own
    // here.
    registry.RegisterComponent<LevelPieces::CrushTrap>("CrushTrap");
    registry.RegisterComponent<LevelPieces::TrapButton>("TrapButton");
    registry.RegisterComponent<LevelPieces::DestructiblePiece>("DestructiblePiece");
    // This type sits directly in Quor, not in LevelPieces.
    registry.RegisterComponent<DelayedDespawn>("DelayedDespawn");
}

}  // namespace Quor
