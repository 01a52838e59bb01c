/*
 * Stores the cell a piece was placed on and registers its fields as content.
 */
#include "levels/level_piece.h"

#include "engine/content/type_builder.h"
#include "levels/level_asset.h"

namespace Quor::Levels {

// Replaces any gridPosition from content; the instance's configuration is not read here, as
// LevelBuilder hands it over separately.
void LevelPiece::Initialize(const PieceInstance& instance) { gridPosition = instance.position; }

void LevelPiece::Describe(Engine::Content::TypeBuilder<LevelPiece>& type) {
    type.Field("size", &LevelPiece::size)
        .Field("blocksNavigation", &LevelPiece::blocksNavigation)
        .Field("shouldCombineMesh", &LevelPiece::shouldCombineMesh)
        .Field("themeKey", &LevelPiece::themeKey)
        .Field("gridPosition", &LevelPiece::gridPosition);
}

}  // namespace Quor::Levels
