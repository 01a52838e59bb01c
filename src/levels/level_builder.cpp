/*
 * Builds a room in one pass and finishes it a frame later. BuildLevel checks the asset, creates
 * the roots, adds the floor and environment, then copies, places and configures each piece before
 * raising PopulatedLevel. CompleteLevel runs as a routine on the next frame and merges whatever
 * was gathered under the static roots. builtLevel marks that a room stands: it blocks a second
 * build until DestroyLevel resets it.
 */
#include "levels/level_builder.h"

#include "engine/object/programming_error.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/content/template.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "levels/i_configurable_piece.h"
#include "levels/level.h"
#include "levels/level_asset.h"
#include "levels/level_piece.h"
#include "levels/mesh_combiner.h"

#include <algorithm>
#include <cmath>
#include <typeindex>

namespace Quor::Levels {

// Static, so shared by all builders; a handler tells rooms apart by the Level it is handed.
LevelBuilder::LevelEvent LevelBuilder::PopulatedLevel;
LevelBuilder::LevelEvent LevelBuilder::ConstructedLevel;
LevelBuilder::LevelEvent LevelBuilder::DestroyingLevel;

namespace {

// Whether the template's root carries a LevelPiece, asked without copying it.
bool HasLevelPiece(const Engine::Template& prefab) {
    // Only the first node, the root, is searched, and the type must match exactly: a class derived
    // from LevelPiece does not count.
    const auto& nodes = prefab.Tree().nodes;
    if (nodes.empty()) return false;
    for (const Engine::Content::ComponentPlan* plan : nodes.front().components)
        if (plan->kind && plan->kind->type == std::type_index(typeid(LevelPiece))) return true;
    return false;
}

// The texture placement of a floor material copy; false leaves it stretched.
void TileFloorMaterial(Engine::Material& material, const LevelAsset& asset) {
    const LevelFloor& floor = asset.Floor();
    const glm::vec2 tile = floor.FloorTileSize();
    const float fx = tile.x, fy = tile.y;
    const float sx = static_cast<float>(asset.Size().x), sy = static_cast<float>(asset.Size().y);
    const float tileSize = asset.TileSize();
    switch (floor.FloorTilingMode()) {
        case LevelFloor::TilingMode::Stretch:
            return;
        case LevelFloor::TilingMode::MirelAligned:
        case LevelFloor::TilingMode::GridAligned:
            // Negated comparisons, so that NaN is refused too; both values are divisors below.
            if (!(fx > 0.0f) || !(fy > 0.0f)) {
                Engine::Log::Warning("Floor tile size ({0}, {1}) of {2} must be greater than zero; the floor is stretched",
                                     fx, fy, asset.DisplayName());
                return;
            }
            break;
    }
    // The floor tile size is in world units for MirelAligned and in cells for GridAligned, so only
    // the former multiplies by the cell's edge length.
    const float scale = floor.FloorTilingMode() == LevelFloor::TilingMode::MirelAligned ? tileSize : 1.0f;
    const float width = scale * sx, length = scale * sy;
    // Example: MirelAligned, tile size 2, 5 cells along x and fx 4 give width 10, so the texture
    // repeats 2.5 times. The remainder of 10 / 4 is 2, which makes the offset 1 - 2 / 4 = 0.5.
    material.SetMainTextureScale({width / fx, length / fy});
    material.SetMainTextureOffset({1.0f - std::fmod(width, fx) / fx, 1.0f - std::fmod(length, fy) / fy});
}

}  // namespace

void LevelBuilder::Awake() {
    // levelAsset has to be set by now, or BuildLevel only logs a warning.
    if (buildOnAwake) BuildLevel();
}

void LevelBuilder::BuildLevel(std::shared_ptr<LevelAsset> asset) {
    if (!asset) throw Engine::ProgrammingError("Value cannot be null. (Parameter 'levelAsset')");
    // Checked before the assignment, so levelAsset keeps naming the standing room's asset;
    // CompleteLevel still reads it a frame later.
    if (builtLevel) {
        Engine::Log::Warning("The level has already been built");
        return;
    }
    levelAsset = std::move(asset);
    BuildLevel();
}

void LevelBuilder::BuildLevel() {
    if (!levelAsset) {
        Engine::Log::Warning("No Level specified, set one in the Inspector before building the level");
        return;
    }
    if (builtLevel) {
        Engine::Log::Warning("The level has already been built");
        return;
    }
    const LevelAsset& asset = *levelAsset;
    // Files like this are refused at load; one made in code is refused here.
    if (!(asset.TileSize() > 0.0f) || asset.Size().x < 1 || asset.Size().y < 1) {
        Engine::Log::Error("Level {0} has no usable cells (tile size {1}, size {2} x {3}); nothing is built",
                           asset.DisplayName(), asset.TileSize(), asset.Size().x, asset.Size().y);
        return;
    }

    // Set before anything is instantiated, so callbacks that run during copying already find a
    // built level, and a nested BuildLevel is refused.
    builtLevel = std::make_shared<Level>(levelAsset);
    Engine::GameObject& root = Engine::GameObject::Create("Root");
    Engine::GameObject& staticRoot = Engine::GameObject::Create("StaticRoot(Level)");
    staticRoot.GetTransform().SetParent(&root.GetTransform(), true);
    staticLevelRoot = staticRoot;
    staticLevelPiecesRoots.clear();
    Engine::GameObject* parent = levelParent.Get();
    // Without a live levelParent the room hangs under the builder's own object.
    root.GetTransform().SetParent(parent ? &parent->GetTransform() : &GetTransform(), false);
    builtLevel->SetRootObject(&root);

    if (!asset.Floor().IsDisabled()) BuildFloor(root);
    if (const Engine::TemplateRef& environment = asset.EnvironmentPrefab())
        Engine::Instantiate(*environment,
                            asset.ShouldCombineEnvironmentMeshes() ? &staticRoot.GetTransform() : &root.GetTransform());

    std::vector<std::pair<PieceInstance, LevelPiece*>> placed;
    placed.reserve(asset.Pieces().size());
    for (const PieceInstance& instance : asset.Pieces()) {
        if (!instance.prefab) continue;
        // Asked of the template first, so that an unsuitable prefab never gets a copy whose
        // callbacks would run.
        if (!HasLevelPiece(*instance.prefab)) {
            Engine::Log::Warning("Prefab missing required LevelPiece component. ({0})", instance.prefab->Path());
            continue;
        }
        Engine::GameObject& copy = Engine::Instantiate(*instance.prefab, &root.GetTransform());
        LevelPiece* piece = copy.GetComponent<LevelPiece>();
        if (!piece) {  // the copy's own callbacks removed it
            Engine::Log::Warning("Prefab missing required LevelPiece component. ({0})", instance.prefab->Path());
            continue;
        }
        // Moved before the position is set, because the local position below is relative to the
        // final parent.
        if (piece->ShouldCombineMesh())
            copy.GetTransform().SetParent(&StaticRootFor(instance.prefab, root).GetTransform(), true);
        piece->Initialize(instance);
        const glm::ivec2 size = piece->Size();
        const float tile = asset.TileSize();
        // A piece stands at the centre of its cells, and instance.position is its lowest cell.
        // Example: size 3 x 1 at (4, 2) with tile size 2 gives x = (1 + 4) * 2 = 10, the middle of
        // the cells centred on 8, 10 and 12, and z = (0 + 2) * 2 = 4.
        copy.GetTransform().SetLocalPosition({((size.x - 1) * 0.5f + static_cast<float>(instance.position.x)) * tile, 0.0f,
                                              ((size.y - 1) * 0.5f + static_cast<float>(instance.position.y)) * tile});
        // Only the first configurable component in component order receives the record.
        for (std::size_t i = 0; i < copy.ComponentCount(); ++i)
            if (auto* configurable = dynamic_cast<IConfigurablePiece*>(copy.GetComponentAt(i))) {
                configurable->ReceiveConfig(instance.config);
                break;
            }
        placed.emplace_back(instance, piece);
    }
    builtLevel->AddPieces(placed);
    Engine::Log::Info("Level {0} built: {1} pieces", asset.DisplayName(), placed.size());

    // A local reference keeps the level alive even if a handler destroys the room during the
    // event.
    std::shared_ptr<Level> populated = builtLevel;
    PopulatedLevel.Raise(populated);
    // A handler may have destroyed this room or built another. In that case no merge is started
    // here, and the handle of a newer room's routine is not overwritten.
    if (builtLevel == populated) completion = StartRoutine(CompleteLevel());
}

// Finds the newest static root of the template and starts another when that one is full or gone.
// With the limit at 100, a root holding 100 children still takes one more, so 250 pieces of one
// template spread over roots of 101, 101 and 48.
Engine::GameObject& LevelBuilder::StaticRootFor(const Engine::TemplateRef& prefab, Engine::GameObject& root) {
    auto entry = std::find_if(staticLevelPiecesRoots.begin(), staticLevelPiecesRoots.end(),
                              [&](const auto& candidate) { return candidate.first == prefab; });
    if (entry == staticLevelPiecesRoots.end()) {
        staticLevelPiecesRoots.emplace_back(prefab, std::vector<Engine::Ref<Engine::GameObject>>{});
        entry = std::prev(staticLevelPiecesRoots.end());
    }
    // Taken only after the possible emplace_back above, which may reallocate the vector and would
    // leave an earlier reference dangling.
    auto& stack = entry->second;
    Engine::GameObject* top = stack.empty() ? nullptr : stack.back().Get();
    if (!top || top->GetTransform().ChildCount() > kCombineObjectLimit) {
        top = &Engine::GameObject::Create("StaticRoot(" + prefab->Name() + ")");
        stack.emplace_back(top);
        top->GetTransform().SetParent(&root.GetTransform(), true);
    }
    return *top;
}

void LevelBuilder::BuildFloor(Engine::GameObject& root) {
    const LevelAsset& asset = *levelAsset;
    const float tile = asset.TileSize();
    const glm::ivec2 size = asset.Size();
    Engine::GameObject& floor = Engine::CreatePrimitive(Engine::PrimitiveType::Plane, "Floor");
    // Cell (0, 0) is centred on the origin, so the middle lies at half of size - 1. Example: 5
    // cells of size 2 reach from -1 to 9, with the centre at 4 and a scale of 2 * 5 / 10 = 1.
    floor.GetTransform().SetPosition({(size.x - 1) * 0.5f * tile, 0.0f, (size.y - 1) * 0.5f * tile});
    floor.GetTransform().SetLocalScale(
        {tile * static_cast<float>(size.x) / kMirelPlaneSize, 1.0f, tile * static_cast<float>(size.y) / kMirelPlaneSize});
    // Relies on BuildLevel having set staticLevelRoot before it calls this.
    Engine::GameObject* parent = asset.ShouldCombineEnvironmentMeshes() ? staticLevelRoot.Get() : &root;
    floor.GetTransform().SetParent(&parent->GetTransform(), false);
    builtLevel->SetFloorObject(&floor);

    const std::shared_ptr<Engine::Material>& authored = asset.Floor().FloorMaterial();
    if (!authored) return;
    // The tiling depends on this room's size, so it is written to a copy and the asset's own
    // material stays unchanged.
    std::shared_ptr<Engine::Material> material = authored->Copy();
    TileFloorMaterial(*material, asset);
    floor.GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

Engine::Routine LevelBuilder::CompleteLevel() {
    co_await Engine::NextFrame{};
    for (auto& [prefab, stack] : staticLevelPiecesRoots) {
        // Roots are taken newest first and removed as they are merged; those destroyed since the
        // build are skipped.
        while (!stack.empty()) {
            Engine::Ref<Engine::GameObject> pieceRoot = stack.back();
            stack.pop_back();
            if (Engine::GameObject* live = pieceRoot.Get()) combinedMeshRefs.push_back(MeshCombiner::CombineMesh(*live));
        }
    }
    if (Engine::GameObject* staticRoot = staticLevelRoot.Get())
        combinedMeshRefs.push_back(MeshCombiner::CombineMesh(*staticRoot));
    Engine::Log::Info("Level {0} constructed: {1} merged meshes", levelAsset->DisplayName(), combinedMeshRefs.size());
    ConstructedLevel.Raise(builtLevel);
}

void LevelBuilder::DestroyLevel() {
    // Holds the level through the event and the destruction. It is none when nothing is built, and
    // the remaining steps allow for that.
    std::shared_ptr<Level> leaving = builtLevel;
    DestroyingLevel.Raise(leaving);
    // A room destroyed before its next frame is thus neither merged nor announced as constructed.
    StopRoutine(completion);
    if (leaving)
        if (Engine::GameObject* root = leaving->RootObject()) Engine::Destroy(*root);
    // Opens the way for the next build. levelAsset is kept, so BuildLevel without an argument
    // builds the same room again.
    builtLevel.reset();
    staticLevelPiecesRoots.clear();
    // Each merged mesh is released once here; the room's filters let go of
    // theirs when the room's objects are destroyed at the end of the frame.
    combinedMeshRefs.clear();
}

void LevelBuilder::Describe(Engine::Content::TypeBuilder<LevelBuilder>& type) {
    type.Field("levelAsset", &LevelBuilder::levelAsset)
        .Field("buildOnAwake", &LevelBuilder::buildOnAwake)
        .Field("levelParent", &LevelBuilder::levelParent);
}

}  // namespace Quor::Levels
