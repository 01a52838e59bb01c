#pragma once
// LevelGridUtility: conversions between grid cells and world positions. Grid
// x runs along world x, grid y along world z; cell (0, 0) is centred on the
// room's root; world height is never derived from the grid (always 0). A
// piece of several cells stands at the centre of its cells.
//
// A tile size <= 0 or a piece size below 1 x 1 is the caller's error and throws.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Quor::Levels {

class LevelGridUtility {
public:
    LevelGridUtility() = delete;

    // Halves away from zero (2.5 -> 3, -2.5 -> -3), in double precision.
    static int RoundToInt(float value);
    static glm::ivec2 GridFromReal(glm::vec3 position, float tileSize, glm::vec3 rootPos);
    static glm::vec3 RealFromGrid(glm::ivec2 gridPos, float tileSize, glm::vec3 rootPos);
    // The lowest cell of a piece of pieceSize standing at position.
    static glm::ivec2 GridFromPiecePosition(glm::vec3 position, glm::ivec2 pieceSize, float tileSize, glm::vec3 rootPos);
    // The centre of a piece of pieceSize whose lowest cell is gridPos.
    static glm::vec3 PiecePositionFromGrid(glm::ivec2 gridPos, glm::ivec2 pieceSize, float tileSize, glm::vec3 rootPos);
};

}  // namespace Quor::Levels
