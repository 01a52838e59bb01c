/*
 * Answers questions about a built room from its source asset, its root's current position and a
 * map from cell to pieces. Sizes come from the asset, while world positions are worked out from
 * the root on each call, so they follow it if it moves. AddPieces fills both the placement list
 * and the cell map, and the lookups read from them.
 */
#include "levels/level.h"

#include "engine/object/programming_error.h"
#include "levels/level_asset.h"
#include "levels/level_grid_utility.h"

#include <algorithm>

namespace Quor::Levels {

Level::Level(std::shared_ptr<const LevelAsset> source) : source(std::move(source)) {
    // The member is tested because the parameter of the same name has already been moved from.
    if (!this->source) throw Engine::ProgrammingError("Value cannot be null. (Parameter 'source')");
}

glm::ivec2 Level::TileDimensions() const { return source->size; }

glm::vec2 Level::WorldDimensions() const {
    return {static_cast<float>(source->size.x) * source->tileSize, static_cast<float>(source->size.y) * source->tileSize};
}

float Level::TileSize() const { return source->tileSize; }

glm::vec3 Level::RootPosition() const {
    Engine::GameObject* root = rootObject.Get();
    return root ? root->GetTransform().Position() : glm::vec3(0.0f);
}

GroundRect Level::WorldBounds() const {
    const glm::vec3 root = RootPosition();
    // The root is the centre of the first tile, not the room's corner. With the root at 0, tiles
    // of 2 and 11 columns, x runs from -1 to 21.
    const float half = TileSize() * 0.5f;
    const glm::vec2 dimensions = WorldDimensions();
    return {root.x - half, root.z - half, dimensions.x, dimensions.y};
}

void Level::AddPieces(std::span<const std::pair<PieceInstance, LevelPiece*>> pieces) {
    for (const auto& [instance, piece] : pieces) {
        pieceComponents.emplace_back(piece);
        // The placed cell is the piece's lowest; its own Size gives the reach from there.
        RegisterPieceAtPosition(*piece, instance.position, piece->Size());
    }
}

void Level::RegisterPieceAtPosition(LevelPiece& piece, glm::ivec2 position, glm::ivec2 size) {
    // A piece at (3, 4) of size (2, 1) is entered under (3, 4) and (4, 4). Pieces sharing a cell
    // keep the order they were registered in.
    for (int x = position.x; x < position.x + size.x; ++x)
        for (int y = position.y; y < position.y + size.y; ++y) levelGrid[{x, y}].emplace_back(piece);
}

LevelPiece* Level::GetPieceAtPosition(int x, int y) const {
    std::span<const PieceRef> cell = GetPiecesAtPosition(x, y);
    return cell.empty() ? nullptr : cell.front().Get();
}

std::span<const Level::PieceRef> Level::GetPiecesAtPosition(int x, int y) const {
    auto it = levelGrid.find({x, y});
    if (it == levelGrid.end()) return {};
    // The span views the map's own list, so registering another piece on this cell can invalidate
    // it.
    return it->second;
}

glm::ivec2 Level::GridPosFromWorldPos(glm::vec3 position) const {
    return LevelGridUtility::GridFromReal(position, TileSize(), RootPosition());
}

glm::vec3 Level::WorldPosFromGridPos(glm::ivec2 cell) const {
    return LevelGridUtility::RealFromGrid(cell, TileSize(), RootPosition());
}

void Level::ClampGridPosToBounds(glm::ivec2& cell) const {
    // std::clamp needs an upper bound no lower than 0, which holds for sizes of at least 1 x 1, as
    // LevelAsset::OnLoaded demands.
    cell.x = std::clamp(cell.x, 0, source->size.x - 1);
    cell.y = std::clamp(cell.y, 0, source->size.y - 1);
}

glm::ivec2 Level::ClampedGridPosFromWorldPos(glm::vec3 position) const {
    glm::ivec2 cell = GridPosFromWorldPos(position);
    ClampGridPosToBounds(cell);
    return cell;
}

void Level::ClampWorldPosToBounds(glm::vec3& position) const {
    const glm::vec3 root = RootPosition();
    const float half = TileSize() * 0.5f;
    const glm::vec2 dimensions = WorldDimensions();
    // The same edges as WorldBounds, both included; the height y is left as it is.
    position.x = std::clamp(position.x, root.x - half, root.x + dimensions.x - half);
    position.z = std::clamp(position.z, root.z - half, root.z + dimensions.y - half);
}

glm::vec3 Level::ClampedWorldPosFromGridPos(glm::ivec2 cell) const {
    glm::vec3 position = WorldPosFromGridPos(cell);
    ClampWorldPosToBounds(position);
    return position;
}

}  // namespace Quor::Levels
