#pragma once
// NavigationGrid: the room's navigation surfaces, one per enemy size, baked
// when the room has been constructed and rebuilt shortly after a level piece
// is destroyed; and the room's tile centres in a shuffled order, from which
// movement and attack controllers choose destinations.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class Routine;
}
namespace Engine::Nav {
class NavMeshSurface;
}
namespace Quor::Levels {
class Level;
}
namespace Quor {
enum class GameplayState : int;
}

namespace Quor::AI::Pathfinding {

// The row and column orders an enumeration of tile centres walks. A caller
// that enumerates every few frames keeps one, so that its storage is reused.
struct ShuffledTileOrder {
    std::vector<int> rows;
    std::vector<int> columns;
};

// The centres of a level's tiles, row by row in a shuffled row order, the
// columns of every row in one shuffled column order, each at y 0.5. Lazy:
// the orders are drawn when an enumeration begins (into the range's own
// order, or the one handed in), each tile only when reached; a second
// begin() draws again, so one enumeration runs at a time.
class ShuffledTileCentres {
public:
    class Iterator {
    public:
        using value_type = glm::vec3;
        using difference_type = std::ptrdiff_t;
        glm::vec3 operator*() const;
        Iterator& operator++();
        bool operator==(const Iterator& other) const { return index == other.index; }

    private:
        friend class ShuffledTileCentres;
        const Levels::Level* level = nullptr;
        const ShuffledTileOrder* order = nullptr;
        std::size_t index = 0;
    };
    // The level (and a handed-in order) must outlive the enumeration (one
    // room's frame, as controllers use it).
    explicit ShuffledTileCentres(const Levels::Level& level) : level(&level), order(&ownOrder) {}
    ShuffledTileCentres(const Levels::Level& level, ShuffledTileOrder& reused) : level(&level), order(&reused) {}
    // Iterators point into the order: a copy would leave them on the original's.
    ShuffledTileCentres(const ShuffledTileCentres&) = delete;
    ShuffledTileCentres& operator=(const ShuffledTileCentres&) = delete;
    Iterator begin() const;
    Iterator end() const;

private:
    const Levels::Level* level;
    ShuffledTileOrder ownOrder;
    ShuffledTileOrder* order;
};

class NavigationGrid : public Engine::Component {
public:
    static constexpr int WalkableAreaId = 0;
    static constexpr int NotWalkableAreaId = 1;
    static inline const std::array<std::string, 2> NavMeshTypeKeys{"StandardEnemy", "BigEnemy"};
    // The layers whose colliders the surfaces are baked from: Default, Wall, Pit, Destructible, OuterWall.
    static constexpr std::uint32_t BakeLayerMask = (1u << 0) | (1u << 10) | (1u << 12) | (1u << 20) | (1u << 21);

    static ShuffledTileCentres GetShuffledGridLocationsInWorldSpace(const Levels::Level& level);
    // The same, drawing its orders into `reused` instead of fresh storage.
    static ShuffledTileCentres GetShuffledGridLocationsInWorldSpace(const Levels::Level& level,
                                                                    ShuffledTileOrder& reused);
    // A permutation of 0..n-1 that is a single cycle (no index keeps its place for n > 1).
    static std::vector<int> GetShuffledIntegers(int n);
    // The same permutation (the same draws), written over `into`.
    static void ShuffleIntegers(int n, std::vector<int>& into);

    // Bakes one surface per agent type for the level (the old ones destroyed
    // first); throws ProgrammingError when a type key is not a known agent type.
    void Bake(Levels::Level& level);
    // The agent type id of a type key; throws ProgrammingError for an unknown key.
    int AgentTypeId(const std::string& typeKey) const;
    // The surface baked for a type key, or nullptr.
    Engine::Nav::NavMeshSurface* Surface(const std::string& typeKey) const;
    bool IsRebuilding() const { return isRebuilding; }
    // Surface updates started since creation, for tools and tests.
    int UpdateCount() const { return updateCount; }
    float RebuildDelay() const { return rebuildDelay; }

    static void Describe(Engine::Content::TypeBuilder<NavigationGrid>& type);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnExitingState(GameplayState state);
    void OnLevelPieceDestroyed();
    Engine::Routine Rebuild();
    Engine::Routine UpdateSurfaces();

    std::map<std::string, Engine::Ref<Engine::Nav::NavMeshSurface>> navMeshSurfaces;
    std::map<std::string, int> agentTypeNameToId;
    float rebuildDelay = 0.5f;
    bool isRebuilding = false;
    Engine::RoutineHandle rebuild;
    int updateCount = 0;
    Engine::Subscription exitingState;
    Engine::Subscription pieceDestroyed;
};

}  // namespace Quor::AI::Pathfinding
