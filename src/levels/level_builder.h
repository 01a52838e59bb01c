#pragma once
// LevelBuilder: turns a LevelAsset into the objects of a room under a "Root"
// object: the floor plane, the environment and a copy of every placed piece,
// each handed its configuration record. It announces the room through static
// events: PopulatedLevel before BuildLevel returns (every piece placed,
// configured and indexed), ConstructedLevel one frame later once the static
// meshes are merged, DestroyingLevel before the room goes. Pieces subscribe
// when they are enabled, which happens while they are copied, so each piece
// hears both events of its own room.
//
// Rooms are built at the world origin: the merged static meshes are in world
// space and drawn from roots at the origin, so a room root away from the
// origin (or a moved builder) is not supported.

#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
class Mesh;
}  // namespace Engine

namespace Quor::Levels {

class Level;
class LevelAsset;

class LevelBuilder : public Engine::Component {
public:
    using LevelEvent = Engine::MulticastEvent<const std::shared_ptr<Level>&>;
    static LevelEvent PopulatedLevel;
    static LevelEvent ConstructedLevel;
    // Raised with none when nothing is built.
    static LevelEvent DestroyingLevel;

    // Edge length of the engine's plane primitive.
    static constexpr float kMirelPlaneSize = 10.0f;
    // Children a static root may already hold when it takes another piece.
    static constexpr std::size_t kCombineObjectLimit = 100;

    // Builds levelAsset (warnings and nothing built without one or when a room stands).
    void BuildLevel();
    // Builds this asset; none throws Engine::ProgrammingError (parameter levelAsset).
    void BuildLevel(std::shared_ptr<LevelAsset> asset);
    // Announces and destroys the room, then releases every merged mesh once.
    void DestroyLevel();

    const std::shared_ptr<Level>& BuiltLevel() const { return builtLevel; }
    const std::shared_ptr<LevelAsset>& GetLevelAsset() const { return levelAsset; }
    void SetBuildOnAwake(bool value) { buildOnAwake = value; }
    void SetLevelParent(Engine::GameObject* value) { levelParent = value; }
    // The meshes this builder merged for the current room.
    const std::vector<std::shared_ptr<Engine::Mesh>>& CombinedMeshes() const { return combinedMeshRefs; }

    static void Describe(Engine::Content::TypeBuilder<LevelBuilder>& type);

protected:
    void Awake() override;

private:
    void BuildFloor(Engine::GameObject& root);
    Engine::GameObject& StaticRootFor(const Engine::TemplateRef& prefab, Engine::GameObject& root);
    Engine::Routine CompleteLevel();

    std::shared_ptr<LevelAsset> levelAsset;
    bool buildOnAwake = true;
    Engine::Ref<Engine::GameObject> levelParent;
    std::shared_ptr<Level> builtLevel;
    Engine::Ref<Engine::GameObject> staticLevelRoot;
    // Static roots of combined pieces per template, in the order the templates were met; newest last.
    std::vector<std::pair<Engine::TemplateRef, std::vector<Engine::Ref<Engine::GameObject>>>> staticLevelPiecesRoots;
    std::vector<std::shared_ptr<Engine::Mesh>> combinedMeshRefs;
    Engine::RoutineHandle completion;
};

}  // namespace Quor::Levels
