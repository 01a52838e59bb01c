#pragma once
// An authored room built from content/levels with the floor slab and outer
// walls every mode adds (floor walkable, walls not), a gameplay controller
// whose mode reports that room, and the room's NavigationGrid; and a body
// that records the movement it is given.

#include "core/gameplay_events.h"
#include "curses/curses_content.h"
#include "enemies/enemies_content.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/nav/nav_area_modifier.h"
#include "engine/nav/nav_surface.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_content.h"
#include "engine/scene/scene_manager.h"
#include "gameplay/test_game_mode.h"
#include "levels/level.h"
#include "levels/level_asset.h"
#include "levels/level_builder.h"
#include "levels/levels_content.h"
#include "levels/navigation/i_body_mover.h"
#include "levels/navigation/navigation_grid.h"
#include "levels/room_boundaries.h"

#include <string>

namespace NavTesting {

// The body of an enemy, standing in for its RigidbodyMover: the movement of
// a step is kept until the test applies it.
class RecordingBody : public Engine::Component, public Quor::AI::IBodyMover {
public:
    glm::vec3 BodyPosition() const override { return GetTransform().Position(); }
    void AddMovement(glm::vec3 displacement) override {
        pending += displacement;
        ++moves;
    }
    void RotateTowardsDirection(glm::vec3 direction, float) override { lastTurn = direction; }
    // The body's physics step: applies what was added, flat on the ground.
    void Step() {
        GetTransform().Translate({pending.x, 0.0f, pending.z});
        pending = glm::vec3(0.0f);
    }
    glm::vec3 pending{0.0f};
    glm::vec3 lastTurn{0.0f};
    int moves = 0;
};

class RoomMode : public QuorTesting::TestGameMode {
public:
    Quor::Levels::Level* level = nullptr;
    Quor::Levels::Level* CurrentLevel() const override { return level; }
};

// The boundary objects a mode adds to a built room: a walkable floor slab and
// four not-walkable outer walls.
inline void AddRoomBoundary(Quor::Levels::Level& level) { Quor::Levels::GenerateRoomBoundaries(level); }

class NavRoomFixture : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& registry = Engine::Content::Registry::Get();
        Quor::RegisterLevelsContent(registry);
        Quor::AI::RegisterEnemiesContent(registry);
        Quor::Combat::Curses::RegisterCursesContent(registry);
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        controller = &Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
        mode = &Engine::GameObject::Create("RoomMode").AddComponent<RoomMode>();
        mode->autoAdvance = false;
        controller->UseGameMode(*mode);
        controller->Init(Quor::ModeType::Testbed);
        gridObject = &Engine::GameObject::Create("NavigationGrid");
        grid = &gridObject->AddComponent<Quor::AI::Pathfinding::NavigationGrid>();
        Frames(1);
    }
    void TearDown() override {
        Engine::SceneManager::CancelPendingLoads();
        EngineFixture::TearDown();
        Engine::Content::ClearCache();
    }

    // Builds the authored room (with its boundary unless told otherwise).
    Quor::Levels::Level& BuildRoom(const std::string& path = "levels/earth/room_c", bool boundary = true) {
        Engine::GameObject& holder = Engine::GameObject::Create("Builder");
        holder.SetActive(false);
        builder = &holder.AddComponent<Quor::Levels::LevelBuilder>();
        builder->SetBuildOnAwake(false);
        holder.SetActive(true);
        builder->BuildLevel(Engine::Content::LoadAsset<Quor::Levels::LevelAsset>(path));
        Quor::Levels::Level& level = *builder->BuiltLevel();
        if (boundary) AddRoomBoundary(level);
        mode->level = &level;
        return level;
    }
    const Engine::Nav::NavMesh& Surface(const std::string& key = "StandardEnemy") const {
        return *grid->Surface(key)->Mesh();
    }
    RecordingBody& MakeBody(glm::vec3 position) {
        Engine::GameObject& object = Engine::GameObject::Create("Enemy");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<RecordingBody>();
    }

    Engine::Log::CaptureSink sink;
    Quor::GameplayController* controller = nullptr;
    RoomMode* mode = nullptr;
    Engine::GameObject* gridObject = nullptr;
    Quor::AI::Pathfinding::NavigationGrid* grid = nullptr;
    Quor::Levels::LevelBuilder* builder = nullptr;
};

}  // namespace NavTesting
