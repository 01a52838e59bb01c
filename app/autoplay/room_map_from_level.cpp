/*
 * Walks each tile of a level and marks the matching cell of the bot's map from the pieces found
 * there, while a tile without a blocking or harmful piece gets no mark at all.
 */
#include "room_map_from_level.h"

#include "engine/object/game_object.h"
#include "levels/level.h"
#include "levels/level_piece.h"
#include "rooms/hazards/environmental_hazard.h"
#include "rooms/hazards/saw_hazard.h"
#include "rooms/hazards/trap.h"

namespace QuorApp::Autoplay {
namespace {

bool Harmful(const Quor::Levels::LevelPiece& piece) {
    const Engine::GameObject& object = piece.GetGameObject();
    // The search covers the piece's child objects, so a hazard mounted on a nested part counts for
    // the whole piece.
    return object.GetComponentInChildren<Quor::LevelPieces::EnvironmentalHazard>() ||
           object.GetComponentInChildren<Quor::LevelPieces::SawHazard>() ||
           object.GetComponentInChildren<Quor::LevelPieces::Trap>();
}

}  // namespace

RoomMap ReadRoomMap(const Quor::Levels::Level& level) {
    const glm::ivec2 size = level.TileDimensions();
    RoomMap map(size, level.TileSize(), level.WorldPosFromGridPos({0, 0}));
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
            for (const Quor::Levels::Level::PieceRef& ref : level.GetPiecesAtPosition(x, y)) {
                const Quor::Levels::LevelPiece* piece = ref.Get();
                if (!piece) continue;
                // Blocking is tested first, so a piece that both blocks and carries a hazard is
                // marked blocked.
                if (piece->BlocksNavigation()) map.Mark({x, y}, CellKind::Blocked);
                else if (Harmful(*piece)) map.Mark({x, y}, CellKind::Harmful);
            }
    return map;
}

}  // namespace QuorApp::Autoplay
