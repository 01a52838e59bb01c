/*
 * Binds the room's content fields to members and, once they are read, checks and normalises them
 * in OnLoaded. A bad tile size or room size refuses the asset; faults in the text grid are only
 * reported, and whatever fits is still placed. The grid is turned into ordinary piece instances in
 * front of the listed ones, so later readers need to look only at the pieces.
 */
#include "levels/level_asset.h"

#include "engine/content/decode_context.h"
#include "engine/content/template.h"
#include "engine/content/type_builder.h"
#include "engine/render/material.h"
#include "levels/level_config.h"
#include "levels/piece_config.h"

#include <string>

namespace Quor::Levels {

void DescribeEnum(Engine::Content::EnumNames<LevelFloor::TilingMode>& names);
void DescribeEnum(Engine::Content::EnumNames<LevelFloor::TilingMode>& names) {
    names.Add("Stretch", LevelFloor::TilingMode::Stretch)
        .Add("GridAligned", LevelFloor::TilingMode::GridAligned)
        .Add("MirelAligned", LevelFloor::TilingMode::MirelAligned);
}

void LevelFloor::Describe(Engine::Content::TypeBuilder<LevelFloor>& type) {
    type.Field("isDisabled", &LevelFloor::isDisabled)
        .Field("floorMaterial", &LevelFloor::floorMaterial)
        .Field("tilingMode", &LevelFloor::tilingMode)
        .Field("floorTileSize", &LevelFloor::floorTileSize);
}

void PieceInstance::Describe(Engine::Content::TypeBuilder<PieceInstance>& type) {
    type.Field("prefab", &PieceInstance::prefab)
        .Field("position", &PieceInstance::position)
        .Field("config", &PieceInstance::config);
}

void LevelGridText::Describe(Engine::Content::TypeBuilder<LevelGridText>& type) {
    type.Field("rows", &LevelGridText::rows).Field("legend", &LevelGridText::legend);
}

void LevelAsset::Describe(Engine::Content::TypeBuilder<LevelAsset>& type) {
    type.Field("tileSize", &LevelAsset::tileSize)
        .Field("size", &LevelAsset::size)
        .Field("floor", &LevelAsset::floor)
        .Field("pieces", &LevelAsset::pieces)
        .Field("environmentPrefab", &LevelAsset::environmentPrefab)
        .Field("shouldCombineEnvironmentMeshes", &LevelAsset::shouldCombineEnvironmentMeshes)
        .Field("config", &LevelAsset::config)
        .Field("grid", &LevelAsset::grid);
}

std::string LevelAsset::DisplayName() const { return AssetPath().empty() ? std::string("level") : AssetPath(); }

bool LevelAsset::OnLoaded(Engine::Content::DecodeContext& context) {
    bool usable = true;
    // Written as a negated comparison so that NaN is refused too.
    if (!(tileSize > 0.0f)) {
        Engine::Content::FieldScope scope(context, "tileSize");
        context.Error("must be greater than zero; the level is left out");
        usable = false;
    }
    if (size.x < 1 || size.y < 1) {
        Engine::Content::FieldScope scope(context, "size");
        context.Error("must be at least 1 x 1; the level is left out");
        usable = false;
    }
    // Checked only after both tests, so one load reports a bad tile size and a bad room size
    // together. The grid code below relies on a valid size.
    if (!usable) return false;

    // The grid's pieces go before the listed ones, row by row from the far edge.
    std::vector<PieceInstance> placed;
    // The scopes nest, so an error in a row is reported under grid, rows and the row's index.
    Engine::Content::FieldScope gridScope(context, "grid");
    if (!grid.rows.empty() && static_cast<int>(grid.rows.size()) != size.y) {
        Engine::Content::FieldScope scope(context, "rows");
        context.Error("has " + std::to_string(grid.rows.size()) + " rows for a level " + std::to_string(size.y) +
                      " cells long");
    }
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        const std::string& row = grid.rows[r];
        Engine::Content::FieldScope rowsScope(context, "rows");
        Engine::Content::FieldScope rowScope(context, r);
        // Text runs from the far edge down while y counts up: with size.y 22, row 0 is y 21 and
        // row 21 is y 0. A row 22 would be y -1, which the loop below skips; with too few rows the
        // lowest cells get nothing from the grid.
        const int y = size.y - 1 - static_cast<int>(r);
        if (static_cast<int>(row.size()) > size.x) context.Error("is wider than the level's " + std::to_string(size.x) + " cells");
        // Characters past the room's width are dropped after the error above, and a short row
        // leaves its remaining cells empty.
        for (std::size_t x = 0; x < row.size() && static_cast<int>(x) < size.x && y >= 0; ++x) {
            const char cell = row[x];
            if (cell == '.' || cell == ' ') continue;
            // Legend keys are strings, so the character is looked up as a string of length one; a
            // longer key can never match.
            auto entry = grid.legend.find(std::string(1, cell));
            if (entry == grid.legend.end()) {
                context.Error(std::string("'") + cell + "' is not in the legend");
                continue;
            }
            // Grid pieces get no configuration record; a piece that needs one has to be listed in
            // pieces instead.
            placed.push_back(PieceInstance{entry->second, {static_cast<int>(x), y}, nullptr});
        }
    }
    if (!placed.empty()) {
        // Appending the listed pieces to the grid's and moving the result back puts the grid's
        // first, and the order within each group is kept.
        placed.insert(placed.end(), pieces.begin(), pieces.end());
        pieces = std::move(placed);
    }
    // The text has served its purpose once expanded, so it isn't kept in the loaded asset.
    grid = LevelGridText{};
    return true;
}

}  // namespace Quor::Levels
