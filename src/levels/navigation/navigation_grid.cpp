/*
 * Bakes and refreshes a room's navigation surfaces and supplies its tile centres in random order.
 * Leaving the LevelConstruction state bakes one surface per type key on the level's root object. A
 * destroyed piece later starts a delayed routine that updates those surfaces in place. The tile
 * ranges are independent of the baking: begin() shuffles row and column orders, and the iterator
 * turns a running index into a tile. Awake must have filled the agent type table before Bake looks
 * up its ids.
 */
#include "levels/navigation/navigation_grid.h"

#include "core/gameplay_events.h"
#include "engine/content/type_builder.h"
#include "engine/nav/nav_agent_types.h"
#include "engine/nav/nav_area_modifier.h"
#include "engine/nav/nav_surface.h"
#include "engine/object/game_object.h"
#include "engine/object/programming_error.h"
#include "engine/random/random.h"
#include "engine/routine/routine.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "levels/level.h"
#include "levels/level_piece.h"

#include <memory>
#include <vector>

namespace Quor::AI::Pathfinding {

// --- Shuffled tile centres ---------------------------------------------------

ShuffledTileCentres::Iterator ShuffledTileCentres::begin() const {
    Iterator it;
    it.level = level;
    const glm::ivec2 tiles = level->TileDimensions();
    // A level without tiles gives begin and end the same index 0, so the loop body never runs and
    // nothing is drawn.
    if (tiles.y <= 0 || tiles.x <= 0) return end();
    // Although begin() is const, it rewrites the lists behind the order pointer. Rows are drawn
    // before columns; swapping the two calls would change the result for the same random sequence.
    NavigationGrid::ShuffleIntegers(tiles.y, order->rows);
    NavigationGrid::ShuffleIntegers(tiles.x, order->columns);
    it.order = order;
    return it;
}

ShuffledTileCentres::Iterator ShuffledTileCentres::end() const {
    // Comparison looks at the index alone, so the end iterator carries no level or order and must
    // not be dereferenced.
    Iterator it;
    const glm::ivec2 tiles = level->TileDimensions();
    it.index = tiles.x > 0 && tiles.y > 0 ? static_cast<std::size_t>(tiles.x) * static_cast<std::size_t>(tiles.y) : 0;
    return it;
}

glm::vec3 ShuffledTileCentres::Iterator::operator*() const {
    const std::size_t columnCount = order->columns.size();
    // Quotient and remainder split the index into places in the two orders. With 3 columns, index
    // 7 reads rows[2] and columns[1].
    const int row = order->rows[index / columnCount];
    const int column = order->columns[index % columnCount];
    glm::vec3 position = level->ClampedWorldPosFromGridPos({column, row});
    position.y = 0.5f;
    return position;
}

ShuffledTileCentres::Iterator& ShuffledTileCentres::Iterator::operator++() {
    ++index;
    return *this;
}

ShuffledTileCentres NavigationGrid::GetShuffledGridLocationsInWorldSpace(const Levels::Level& level) {
    return ShuffledTileCentres(level);
}

ShuffledTileCentres NavigationGrid::GetShuffledGridLocationsInWorldSpace(const Levels::Level& level,
                                                                         ShuffledTileOrder& reused) {
    return ShuffledTileCentres(level, reused);
}

std::vector<int> NavigationGrid::GetShuffledIntegers(int n) {
    std::vector<int> a;
    ShuffleIntegers(n, a);
    return a;
}

void NavigationGrid::ShuffleIntegers(int n, std::vector<int>& into) {
    // Refilling with assign lets a reused vector keep its storage. A negative n is treated as 0
    // and gives an empty list.
    into.assign(static_cast<std::size_t>(std::max(n, 0)), 0);
    // Sattolo's variant: k itself is never drawn, so the result is one cycle.
    for (int k = 1; k < n; ++k) {
        const int j = Engine::Random::Range(0, k);
        // The value at j moves to the new place k, and k takes its place at j. For n = 3, k = 1
        // gives [1, 0, 0]; k = 2 then gives [2, 0, 1] if j is 0, or [1, 2, 0] if j is 1. An n of 1
        // draws nothing and stays [0].
        into[k] = into[j];
        into[j] = k;
    }
}

// --- Baking --------------------------------------------------------------------

void NavigationGrid::Describe(Engine::Content::TypeBuilder<NavigationGrid>& type) {
    type.Field("rebuildDelay", &NavigationGrid::rebuildDelay);
}

void NavigationGrid::Awake() {
    // Cleared first so that filling the table again does not trip the duplicate check below.
    agentTypeNameToId.clear();
    for (const Engine::Nav::AgentType& agent : Engine::Nav::AgentTypes()) {
        // emplace keeps the first entry on a repeated name, which would silently drop the second
        // id; hence the throw.
        if (!agentTypeNameToId.emplace(agent.name, agent.id).second)
            throw Engine::ProgrammingError("NavigationGrid: agent type name \"" + agent.name +
                                           "\" is listed twice (Parameter 'agentTypes')");
    }
}

void NavigationGrid::Start() {
    if (GameplayController* gameplay = GameplayController::Instance())
        gameplay->SetNavGrid(Engine::InterfaceRef<NavigationGrid>(this));
}

void NavigationGrid::OnEnable() {
    // The handlers capture this, so the subscriptions are held only while the component is enabled
    // and are reset in OnDisable.
    exitingState = GameplayController::ExitingState.Subscribe([this](GameplayState state) { OnExitingState(state); });
    pieceDestroyed = GameplayEvents::OnLevelPieceDestroyed.Subscribe([this] { OnLevelPieceDestroyed(); });
}

void NavigationGrid::OnDisable() {
    exitingState = {};
    pieceDestroyed = {};
    // A deactivated object stops its routines: a pending rebuild must not
    // stay marked, or no destruction would rebuild again.
    StopRoutine(rebuild);
    isRebuilding = false;
}

int NavigationGrid::AgentTypeId(const std::string& typeKey) const {
    auto it = agentTypeNameToId.find(typeKey);
    if (it == agentTypeNameToId.end())
        throw Engine::ProgrammingError("NavigationGrid: no navigation agent type named \"" + typeKey +
                                       "\" (Parameter 'typeKey')");
    return it->second;
}

Engine::Nav::NavMeshSurface* NavigationGrid::Surface(const std::string& typeKey) const {
    auto it = navMeshSurfaces.find(typeKey);
    return it == navMeshSurfaces.end() ? nullptr : it->second.Get();
}

void NavigationGrid::OnExitingState(GameplayState state) {
    // Baking waits until construction is left, because Bake reads the level's list of pieces.
    if (state != GameplayState::LevelConstruction) return;
    GameplayController* gameplay = GameplayController::Instance();
    if (Levels::Level* level = gameplay ? gameplay->CurrentLevel() : nullptr) Bake(*level);
}

void NavigationGrid::Bake(Levels::Level& level) {
    for (auto& [name, surface] : navMeshSurfaces)
        if (Engine::Nav::NavMeshSurface* live = surface.Get()) {
            // Old surfaces are disabled as well as destroyed, before any new one is added.
            live->SetEnabled(false);
            Engine::Destroy(*live);
        }
    navMeshSurfaces.clear();

    for (const Levels::Level::PieceRef& ref : level.GetPieces()) {
        Levels::LevelPiece* piece = ref.Get();
        if (!piece || !piece->BlocksNavigation()) continue;
        // A piece that brings its own area modifier keeps it. This also stops a second Bake from
        // adding another modifier to the same piece.
        if (piece->GetComponent<Engine::Nav::NavAreaModifier>()) continue;
        piece->GetGameObject().AddComponent<Engine::Nav::NavAreaModifier>().SetArea(NotWalkableAreaId);
    }

    Engine::GameObject* root = level.RootObject();
    // The old surfaces are already gone at this point, so without a root object Surface() returns
    // nullptr for every key.
    if (!root) return;
    for (const std::string& name : NavMeshTypeKeys) {
        // Looked up before the component is added, so an unknown key throws without leaving a
        // surface that was never set up.
        const int agentTypeId = AgentTypeId(name);
        auto& surface = root->AddComponent<Engine::Nav::NavMeshSurface>();
        surface.SetAgentTypeId(agentTypeId);
        surface.SetDefaultArea(NotWalkableAreaId);
        surface.SetLayerMask(BakeLayerMask);
        surface.BuildNavMesh();
        navMeshSurfaces[name] = &surface;
    }
}

// --- Rebuild after a destruction -------------------------------------------------

void NavigationGrid::OnLevelPieceDestroyed() {
    // A pending rebuild covers every destruction before it runs.
    if (isRebuilding) return;
    // Stays set through the delay and the updates. With the default delay of 0.5 s, pieces
    // destroyed at 0 s and 0.3 s share one rebuild that starts at about 0.5 s.
    isRebuilding = true;
    rebuild = StartRoutine(Rebuild());
}

Engine::Routine NavigationGrid::Rebuild() {
    co_await Engine::Seconds{rebuildDelay};
    co_await UpdateSurfaces();
    isRebuilding = false;
}

Engine::Routine NavigationGrid::UpdateSurfaces() {
    std::vector<std::shared_ptr<const Engine::Nav::NavUpdateOperation>> operations;
    // Updates the existing surfaces rather than baking anew, and starts all of them before waiting
    // on any. Destroyed surfaces are skipped.
    for (auto& [name, surface] : navMeshSurfaces)
        if (Engine::Nav::NavMeshSurface* live = surface.Get()) operations.push_back(live->UpdateNavMesh());
    // Counts passes, not surfaces: two surfaces updated together raise it by one.
    ++updateCount;
    for (;;) {
        // With no operations this stays true and the routine ends without waiting a frame.
        bool done = true;
        for (const auto& operation : operations) done = done && operation->IsDone();
        if (done) co_return;
        co_await Engine::NextFrame{};
    }
}

}  // namespace Quor::AI::Pathfinding
