#include "levels/hazards/hazards_content.h"

#include "engine/content/registry.h"
#include "levels/hazards/crush_trap.h"
#include "levels/hazards/delayed_despawn.h"
#include "levels/hazards/destructible_piece.h"
#include "levels/hazards/environmental_hazard.h"
#include "levels/hazards/saw_hazard.h"
#include "levels/hazards/trap_button.h"

namespace Quor {

void RegisterHazardsContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<LevelPieces::EnvironmentalHazard>("EnvironmentalHazard");
    registry.RegisterComponent<LevelPieces::SawHazard>("SawHazard");
    registry.RegisterComponent<LevelPieces::CrushTrap>("CrushTrap");
    registry.RegisterComponent<LevelPieces::TrapButton>("TrapButton");
    registry.RegisterComponent<LevelPieces::DestructiblePiece>("DestructiblePiece");
    registry.RegisterComponent<DelayedDespawn>("DelayedDespawn");
}

}  // namespace Quor
