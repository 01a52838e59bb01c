#pragma once
// Level: what the game sees of a built room: the asset it came from, its root
// and floor objects, the placed pieces in placement order, an index from cell
// to the pieces covering it, and conversions between cells and world
// positions. Pieces and objects belong to the scene: the level holds them by
// Ref, so one destroyed (with the room or before) reads as none and typed
// lookups skip it; a Level kept after its room is gone stays safe to ask.

#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "levels/level_piece.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Quor::Levels {

class LevelAsset;
struct PieceInstance;

// A rectangle on the ground: x along world x, y along world z.
struct GroundRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class Level {
public:
    using PieceRef = Engine::Ref<LevelPiece>;

    // source must not be none.
    explicit Level(std::shared_ptr<const LevelAsset> source);

    Engine::GameObject* RootObject() const { return rootObject.Get(); }
    void SetRootObject(Engine::GameObject* value) { rootObject = value; }
    Engine::GameObject* FloorObject() const { return floorObject.Get(); }
    void SetFloorObject(Engine::GameObject* value) { floorObject = value; }
    const std::shared_ptr<const LevelAsset>& Source() const { return source; }

    glm::ivec2 TileDimensions() const;
    glm::vec2 WorldDimensions() const;
    float TileSize() const;
    // The root's world position; the origin once the root is gone.
    glm::vec3 RootPosition() const;
    GroundRect WorldBounds() const;

    void AddPieces(std::span<const std::pair<PieceInstance, LevelPiece*>> pieces);
    void RegisterPieceAtPosition(LevelPiece& piece, glm::ivec2 position, glm::ivec2 size);

    // The first piece registered on the cell (none when the cell has none, or it was destroyed).
    LevelPiece* GetPieceAtPosition(int x, int y) const;
    std::span<const PieceRef> GetPieces() const { return pieceComponents; }
    // Empty for a cell without pieces.
    std::span<const PieceRef> GetPiecesAtPosition(int x, int y) const;

    // For each live piece in placement order carrying a T, that component.
    template <class T>
    std::vector<T*> GetPieces() const {
        return Collect<T>(pieceComponents);
    }
    template <class T>
    T* GetPiece() const {
        return First<T>(pieceComponents);
    }
    template <class T>
    std::vector<T*> GetPiecesAtPosition(int x, int y) const {
        return Collect<T>(GetPiecesAtPosition(x, y));
    }
    template <class T>
    T* GetPieceAtPosition(int x, int y) const {
        return First<T>(GetPiecesAtPosition(x, y));
    }

    glm::ivec2 GridPosFromWorldPos(glm::vec3 position) const;
    glm::vec3 WorldPosFromGridPos(glm::ivec2 cell) const;
    void ClampGridPosToBounds(glm::ivec2& cell) const;
    glm::ivec2 ClampedGridPosFromWorldPos(glm::vec3 position) const;
    void ClampWorldPosToBounds(glm::vec3& position) const;
    glm::vec3 ClampedWorldPosFromGridPos(glm::ivec2 cell) const;

private:
    template <class T>
    static std::vector<T*> Collect(std::span<const PieceRef> pieces) {
        std::vector<T*> found;
        for (const PieceRef& piece : pieces)
            if (LevelPiece* live = piece.Get())
                if (T* component = live->GetComponent<T>()) found.push_back(component);
        return found;
    }
    template <class T>
    static T* First(std::span<const PieceRef> pieces) {
        for (const PieceRef& piece : pieces)
            if (LevelPiece* live = piece.Get())
                if (T* component = live->GetComponent<T>()) return component;
        return nullptr;
    }

    Engine::Ref<Engine::GameObject> rootObject;
    Engine::Ref<Engine::GameObject> floorObject;
    std::shared_ptr<const LevelAsset> source;
    std::vector<PieceRef> pieceComponents;
    std::map<std::pair<int, int>, std::vector<PieceRef>> levelGrid;
};

}  // namespace Quor::Levels
