/*
 * Runs the testbed room by answering the gameplay controller's state changes. StartRun enters
 * Setup; after that OnEnteredState does the work of a state and, at Setup and PreCombat, starts a
 * delayed change to the next one. LevelConstruction instead waits for the builder's
 * ConstructedLevel event, which stores the level and starts the change to PreCombat. SpawnEnemies
 * relies on that stored level, and nothing here moves on from InCombat.
 */
#include "modes/testbed_mode.h"

#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "core/gameplay_events.h"
#include "engine/content/instantiate.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/routine/routine.h"
#include "enemies/enemy_controller.h"
#include "combat/health.h"
#include "combat/invulnerability_sources.h"
#include "hero/player/player_controller.h"
#include "levels/level.h"
#include "levels/level_asset.h"
#include "levels/level_builder.h"
#include "levels/piece_configs.h"

#include <algorithm>

namespace Quor {

void TestbedMode::Describe(Engine::Content::TypeBuilder<TestbedMode>& type) {
    type.Field("playerTemplate", &TestbedMode::playerTemplate)
        .Field("levelAsset", &TestbedMode::levelAsset)
        .Field("startOnFirstFrame", &TestbedMode::startOnFirstFrame)
        .Field("maxPlayerLevel", &TestbedMode::maxPlayerLevel)
        .Field("levelUpCost", &TestbedMode::levelUpCost);
}

PlayerController* TestbedMode::Player() const { return player.Get(); }
Levels::LevelBuilder* TestbedMode::Builder() const { return builder.Get(); }

// Prefers the controller given to Init and falls back to the global instance while that reference
// is empty, so the result can still be null.
GameplayController* TestbedMode::Controller() const {
    if (GameplayController* held = controller.Get()) return held;
    return GameplayController::Instance();
}

void TestbedMode::Awake() {
    builder = GetComponent<Levels::LevelBuilder>();
    // A builder already on the object is used as it is. One added here has building on wake turned
    // off, because the arena is built later, at LevelConstruction.
    if (!builder) {
        auto& added = GetGameObject().AddComponent<Levels::LevelBuilder>();
        added.SetBuildOnAwake(false);
        builder = &added;
    }
}

void TestbedMode::Start() {
    if (startOnFirstFrame) StartRun();
}

void TestbedMode::OnEnable() {
    subscriptions.push_back(
        GameplayController::EnteredState.Subscribe([this](GameplayState state) { OnEnteredState(state); }));
    // ConstructedLevel is static, so it is not tied to this mode's own builder. The level is
    // stored in any state, but the run moves on only during LevelConstruction.
    subscriptions.push_back(Levels::LevelBuilder::ConstructedLevel.Subscribe([this](const std::shared_ptr<Levels::Level>& level) {
        currentLevel = level;
        GameplayController* gameplay = Controller();
        if (gameplay && gameplay->CurrentState() == GameplayState::LevelConstruction)
            StartRoutine(gameplay->DelayChangeState(GameplayState::PreCombat));
    }));
}

// Dropping the subscriptions keeps the callbacks, which capture this, from reaching a disabled
// mode; OnEnable adds them again.
void TestbedMode::OnDisable() { subscriptions.clear(); }

void TestbedMode::Init(GameplayController& gameplay) { controller = &gameplay; }

void TestbedMode::StartRun() {
    GameplayController* gameplay = GameplayController::Instance();
    if (!gameplay) {
        Engine::Log::Error("Testbed: no GameplayController in the scene");
        return;
    }
    // Setup is entered last: entering it makes this mode create the hero, so the controller must
    // already have the mode and its type. OnEnable must have subscribed by then, or the state
    // change goes unseen.
    gameplay->UseGameMode(*this);
    gameplay->Init(Quor::ModeType::Testbed);
    gameplay->ChangeState(GameplayState::Setup);
}

void TestbedMode::OnEnteredState(GameplayState state) {
    GameplayController* gameplay = Controller();
    if (!gameplay) return;
    switch (state) {
    case GameplayState::Setup:
        CreatePlayer();
        StartRoutine(gameplay->DelayChangeState(GameplayState::LevelConstruction));
        break;
    case GameplayState::LevelConstruction:
        // Without an arena only an error is logged; this mode then starts no build and no change
        // to PreCombat.
        if (!levelAsset) {
            Engine::Log::Error("Testbed: no arena to build");
        } else if (Levels::LevelBuilder* room = builder.Get()) {
            room->BuildLevel(levelAsset);
        }
        break;
    case GameplayState::PreCombat:
        StartRoutine(gameplay->DelayChangeState(GameplayState::InCombat));
        break;
    case GameplayState::InCombat:
        SpawnEnemies();
        break;
    case GameplayState::LevelDestruction:
        gameplay->ClearEnemies();
        if (Levels::LevelBuilder* room = builder.Get()) room->DestroyLevel();
        // Releases this mode's share of the level, so SpawnEnemies finds none until another is
        // constructed.
        currentLevel.reset();
        break;
    case GameplayState::Teardown:
    case GameplayState::Aborting:
        // The reference is empty if creating the hero failed at Setup, hence the check.
        if (PlayerController* hero = player.Get()) Engine::Destroy(hero->GetGameObject());
        player = nullptr;
        break;
    default:
        break;
    }
}

void TestbedMode::CreatePlayer() {
    if (!playerTemplate) {
        Engine::Log::Error("Testbed: no player template set");
        return;
    }
    // The copy appears at the world origin with the identity rotation, as glm::quat takes w first.
    Engine::GameObject& copy = Engine::Instantiate(*playerTemplate, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    PlayerController* hero = copy.GetComponent<PlayerController>();
    if (!hero) {
        Engine::Log::Error("Testbed: the player template carries no PlayerController");
        return;
    }
    player = hero;
    if (GameplayController* gameplay = Controller()) gameplay->SetPlayer(hero, true);
    Engine::Log::Info("Testbed: the hero appears");
}

// Spawn points do not spawn by themselves yet: the testbed puts each one's
// enemy on its cell when combat starts.
void TestbedMode::SpawnEnemies() {
    Levels::Level* level = currentLevel.get();
    if (!level || !level->Source()) return;
    int spawned = 0;
    for (const Levels::PieceInstance& instance : level->Source()->Pieces()) {
        // Other kinds of piece fail the cast and are passed over, as are spawn points with no
        // enemy set.
        auto* spawnPoint = dynamic_cast<const LevelPieces::SpawnPointData*>(instance.config.get());
        if (!spawnPoint || !spawnPoint->enemyToSpawn) continue;
        glm::vec3 position = level->WorldPosFromGridPos(instance.position);
        Engine::GameObject& copy = Engine::Instantiate(*spawnPoint->enemyToSpawn, position, glm::quat(1, 0, 0, 0));
        auto* enemy = copy.GetComponent<AI::EnemyController>();
        if (!enemy) continue;
        // Testbed dummies take every hit but never die, so the hero always
        // has something to aim and fire at.
        if (auto* health = copy.GetComponent<Combat::Health>())
            health->SetInvulnerability(true, Combat::InvulnerabilitySources::TestBed);
        GameplayController* gameplay = Controller();
        const auto& listed = gameplay ? gameplay->Enemies() : decltype(gameplay->Enemies()){};
        // The enemy may already be in the controller's list by now; EnemySpawn is raised only for
        // one that is not, so a listed enemy is not announced again.
        bool known = std::any_of(listed.begin(), listed.end(), [enemy](const auto& ref) { return ref.Get() == enemy; });
        if (!known) GameplayEvents::EnemySpawn(enemy);
        ++spawned;
    }
    Engine::Log::Info("Testbed: {0} enemies in the arena", spawned);
}

}  // namespace Quor
