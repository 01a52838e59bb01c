/*
 * Converts between cells and world positions in both directions, for single cells and for pieces
 * covering several. Each conversion checks its sizes first, then works relative to rootPos; the
 * way to the grid divides in double precision and rounds to the nearest cell.
 */
#include "levels/level_grid_utility.h"

#include "engine/object/programming_error.h"
#include "core/quor_math.h"

namespace Quor::Levels {

namespace {
void CheckTileSize(float tileSize) {
    // Negated so that NaN is refused as well.
    if (!(tileSize > 0.0f)) throw Engine::ProgrammingError("Tile size must be greater than zero (Parameter 'tileSize')");
}
void CheckPieceSize(glm::ivec2 pieceSize) {
    if (pieceSize.x <= 0 || pieceSize.y <= 0) throw Engine::ProgrammingError("Piece dimensions must be greater than zero (Parameter 'pieceSize')");
}
int Round(double value) { return Utils::QuorMath::RoundToInt(value); }
}  // namespace

int LevelGridUtility::RoundToInt(float value) { return Round(static_cast<double>(value)); }

// Example: x = 7.2 with the root at 1 and tile size 2 gives 3.1, so cell 3.
glm::ivec2 LevelGridUtility::GridFromReal(glm::vec3 position, float tileSize, glm::vec3 rootPos) {
    CheckTileSize(tileSize);
    return {Round((static_cast<double>(position.x) - rootPos.x) / tileSize),
            Round((static_cast<double>(position.z) - rootPos.z) / tileSize)};
}

glm::vec3 LevelGridUtility::RealFromGrid(glm::ivec2 gridPos, float tileSize, glm::vec3 rootPos) {
    CheckTileSize(tileSize);
    return {rootPos.x + static_cast<float>(gridPos.x) * tileSize, 0.0f,
            rootPos.z + static_cast<float>(gridPos.y) * tileSize};
}

// Takes half the piece's extent off before rounding, since the centre of an even-sized piece lies
// between two cells. Example: size 2 at x = 9 with tile size 2 and the root at 0 gives 4.5 - 0.5 =
// 4.
glm::ivec2 LevelGridUtility::GridFromPiecePosition(glm::vec3 position, glm::ivec2 pieceSize, float tileSize,
                                                   glm::vec3 rootPos) {
    CheckTileSize(tileSize);
    CheckPieceSize(pieceSize);
    return {Round((static_cast<double>(position.x) - rootPos.x) / tileSize - (pieceSize.x - 1) * 0.5),
            Round((static_cast<double>(position.z) - rootPos.z) / tileSize - (pieceSize.y - 1) * 0.5)};
}

// The inverse of GridFromPiecePosition; LevelBuilder places pieces by the same formula, relative
// to their parent.
glm::vec3 LevelGridUtility::PiecePositionFromGrid(glm::ivec2 gridPos, glm::ivec2 pieceSize, float tileSize,
                                                  glm::vec3 rootPos) {
    CheckTileSize(tileSize);
    CheckPieceSize(pieceSize);
    return {rootPos.x + ((pieceSize.x - 1) * 0.5f + static_cast<float>(gridPos.x)) * tileSize, 0.0f,
            rootPos.z + ((pieceSize.y - 1) * 0.5f + static_cast<float>(gridPos.y)) * tileSize};
}

}  // namespace Quor::Levels
