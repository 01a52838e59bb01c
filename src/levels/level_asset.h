#pragma once
// LevelAsset: an authored room: a rectangle of square cells, a floor, an
// optional environment template and the placed pieces, each a template on
// its lowest cell with an optional configuration record.
//
// Content form (content/levels/README.md): fields by these members' names,
// integer pairs as [x, y], plus an optional readable "grid" whose pieces are
// placed before the listed ones. A file whose tile size is <= 0 or whose size
// is below 1 x 1 is refused (an error naming file and field; it loads as none).

#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"

#include <glm/vec2.hpp>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {
class Material;
}

namespace Quor::Levels {

class LevelConfig;
class PieceConfig;

struct LevelFloor {
    enum class TilingMode { Stretch = 0, GridAligned = 1, MirelAligned = 2 };

    bool isDisabled = false;
    std::shared_ptr<Engine::Material> floorMaterial;
    TilingMode tilingMode = TilingMode::GridAligned;
    // Cells (GridAligned) or world units (MirelAligned) one texture repeat covers.
    glm::vec2 floorTileSize{1.0f, 1.0f};

    bool IsDisabled() const { return isDisabled; }
    const std::shared_ptr<Engine::Material>& FloorMaterial() const { return floorMaterial; }
    TilingMode FloorTilingMode() const { return tilingMode; }
    glm::vec2 FloorTileSize() const { return floorTileSize; }
    static void Describe(Engine::Content::TypeBuilder<LevelFloor>& type);
};

struct PieceInstance {
    Engine::TemplateRef prefab;
    glm::ivec2 position{0, 0};  // the piece's lowest cell
    std::shared_ptr<PieceConfig> config;
    static void Describe(Engine::Content::TypeBuilder<PieceInstance>& type);
};

// The readable form of placed pieces: rows of characters, the first row the
// far edge of the room (highest y), each character the lowest cell of a piece
// of the template its legend entry names; '.' and ' ' are empty cells.
struct LevelGridText {
    std::vector<std::string> rows;
    std::map<std::string, Engine::TemplateRef> legend;
    static void Describe(Engine::Content::TypeBuilder<LevelGridText>& type);
};

class LevelAsset : public Engine::DataAsset {
public:
    float tileSize = 1.0f;
    glm::ivec2 size{11, 22};  // x = columns, y = rows along world z
    LevelFloor floor;
    std::vector<PieceInstance> pieces;
    Engine::TemplateRef environmentPrefab;
    bool shouldCombineEnvironmentMeshes = false;
    std::shared_ptr<LevelConfig> config;

    float TileSize() const { return tileSize; }
    glm::ivec2 Size() const { return size; }
    const LevelFloor& Floor() const { return floor; }
    std::span<const PieceInstance> Pieces() const { return pieces; }
    const Engine::TemplateRef& EnvironmentPrefab() const { return environmentPrefab; }
    bool ShouldCombineEnvironmentMeshes() const { return shouldCombineEnvironmentMeshes; }
    const std::shared_ptr<LevelConfig>& Config() const { return config; }
    // The room's name for messages: its content path, or "level" for one made in code.
    std::string DisplayName() const;

    static void Describe(Engine::Content::TypeBuilder<LevelAsset>& type);

protected:
    bool OnLoaded(Engine::Content::DecodeContext& context) override;

private:
    LevelGridText grid;
};

}  // namespace Quor::Levels
