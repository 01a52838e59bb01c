/*
 * Builds the small world in which the spawning tests run: a gameplay controller, a mode that does
 * not advance by itself, a level builder and an enemy registry. RoomRun holds these pieces and the
 * steps through a room's states, so that tests on scratch content and on authored content can
 * share them. SpawningFixture adds scratch templates for points, lines and enemies, and helpers
 * that assemble rooms from them. A test sets up the run, fills the registry, constructs a room and
 * then enters the states in order. The registry must be filled before a room is built, since a
 * point's pending count is checked against it.
 */
#include "spawning_fixture.h"

#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/ability_config.h"
#include "gameplay/i_player_access.h"
#include "launch/core_content.h"
#include "levels/piece_configs.h"
#include "presentation/boss/boss.h"
#include "presentation/boss/boss_intro_camera_properties.h"
#include "server/data/game_data.h"
#include "server/registries/entity_list_assets.h"

#include <gtest/gtest.h>

namespace SpawningTesting {

namespace {

// Satisfies the controller's need for player access in runs that have no real player; the call
// does nothing.
class NoReviveAccess final : public Quor::IPlayerAccess {
public:
    void SetRevivable(Quor::PlayerController&, bool) const override {}
};

}  // namespace

void RoomRun::StartRun() {
    // Static because the controller is given its address, which must remain valid beyond this
    // function and across tests.
    static const NoReviveAccess access;
    Quor::GameplayController::UsePlayerAccess(&access);
    Quor::LevelPieces::IEnemyRegistrySource::Install(&enemies);
    // Created before the controller and the rest, so that anything they log while starting is
    // captured too.
    sink = std::make_unique<Engine::Log::CaptureSink>();
    controller = &Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
    mode = &Engine::GameObject::Create("Mode").AddComponent<RoomMode>();
    // The tests change states by hand. A mode that moved on by itself would skip the moments at
    // which they check.
    mode->autoAdvance = false;
    controller->UseGameMode(*mode);
    controller->Init(Quor::ModeType::Testbed);
    controller->SetAbilityConfig(std::make_shared<Quor::AbilityConfig>());
    Engine::GameObject& holder = Engine::GameObject::Create("Builder");
    // The holder is inactive while the builder is added, so the component does not wake before
    // SetBuildOnAwake(false) has been applied. Activating it afterwards wakes it without building
    // a level.
    holder.SetActive(false);
    builder = &holder.AddComponent<Quor::Levels::LevelBuilder>();
    builder->SetBuildOnAwake(false);
    holder.SetActive(true);
}

// Clears pointers without destroying the objects, which are left to the engine fixture. The sink
// is kept for the caller to release last.
void RoomRun::EndRun() {
    mode = nullptr;
    controller = nullptr;
    builder = nullptr;
    enemies.registry.reset();
}

// Writes each id into both the catalogue text and the asset list, because the registry is built
// from the two together. Every enemy gets 40 health. An enemy left out here has a template but no
// registry entry.
void RoomRun::UseEnemies(const std::vector<std::pair<int, std::string>>& listed) {
    std::string catalogue = R"({"resources":[],"entities":[],"enemies":[)";
    std::vector<Quor::Registries::EnemyListAsset::Entry> entries;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // The comma goes before every entry except the first, so one entry or none also gives
        // valid JSON.
        catalogue += (i ? ",{\"id\":" : "{\"id\":") + std::to_string(listed[i].first) + R"(,"health":{"max_health":40,"initial_health":40}})";
        entries.push_back({listed[i].first, Engine::Content::LoadTemplate(listed[i].second)});
    }
    catalogue += "]}";
    auto gameData = Quor::GameApi::DataObjects::GameData::ConstructFromJson(catalogue);
    // A failed ASSERT returns from this function only, and the registry then keeps its previous
    // content.
    ASSERT_NE(gameData, nullptr);
    Quor::Registries::EnemyListAsset list(std::move(entries));
    enemies.registry = std::make_unique<Quor::Registries::EnemyRegistry>(list, *gameData);
}

Quor::Levels::Level& RoomRun::Construct(std::shared_ptr<Quor::Levels::LevelAsset> asset) {
    // A room still standing goes first, as at a room change.
    if (builder->BuiltLevel()) builder->DestroyLevel();
    // The state is entered before building, so listeners see the construction phase before any
    // piece exists.
    Enter(State::LevelConstruction);
    builder->BuildLevel(std::move(asset));
    mode->level = builder->BuiltLevel().get();
    // The builder owns the level; the reference holds until DestroyLevel or the next Construct.
    return *mode->level;
}

void RoomRun::Enter(State state) { controller->ChangeState(state); }

// Runs no frames, so a test can tell what happens within the combat start from what happens later.
Quor::Levels::Level& RoomRun::RunToCombat(std::shared_ptr<Quor::Levels::LevelAsset> asset) {
    Quor::Levels::Level& level = Construct(std::move(asset));
    Enter(State::PreCombat);
    Enter(State::InCombat);
    return level;
}

// Only a tagged body, without a player controller. Being kinematic and free of gravity, it stays
// where a test puts it and does not fall out of a volume between steps.
Engine::GameObject& RoomRun::MakeHeroBody(glm::vec3 position) {
    auto& object = Engine::GameObject::Create("Hero");
    object.SetTag("Player");
    object.GetTransform().SetPosition(position);
    object.AddComponent<Engine::BoxCollider>().SetSize({0.5f, 1.0f, 0.5f});
    auto& body = object.AddComponent<Engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    return object;
}

void SpawningFixture::SetUp() {
    ScratchContentFixture::SetUp();
    auto& registry = Engine::Content::Registry::Get();
    Quor::RegisterCoreContent(registry);
    // The boss_imp template names these types, so they have to be registered before it is loaded.
    registry.RegisterComponent<Quor::Boss>("Boss");
    registry.RegisterAsset<Quor::BossIntroCameraProperties>("BossIntroCameraProperties");
    Write("camera/boss_intro.json", R"({"type": "BossIntroCameraProperties"})");
    const std::string piece = R"({"type": "LevelPiece", "blocksNavigation": false})";
    Write("templates/marker.json", R"({"name": "marker", "components": [)" + piece + R"(, {"type": "SpawnPoint"}]})");
    Write("templates/boss_marker.json",
          R"({"name": "boss_marker", "components": [)" + piece + R"(, {"type": "BossSpawnPoint"}]})");
    Write("templates/line.json", R"({"name": "line", "components": [)" + piece + R"(, {"type": "CombatStartLine"}]})");
    Write("templates/line_own.json", R"({"name": "line_own", "components": [)" + piece +
                                         R"(, {"type": "BoxCollider", "isTrigger": true, "size": [2, 1, 1]},
                                             {"type": "CombatStartLine"}]})");
    // Enemies as complete as the authored ones, so they log nothing of their own.
    Write("combat/layers.json", R"({"type": "CombatLayers", "allIgnoreLayers": 0, "playerIgnoreLayers": 0,
                                    "enemyIgnoreLayers": 0})");
    Write("fx/blood.json", R"({"name": "blood"})");
    // The fx text is spliced into the EnemyFx component and extra adds whole components after it,
    // so both must begin with a comma or be empty. The template's z offset of 0.25 is what places
    // an enemy from cell (4, 6) at z 6.25.
    auto enemy = [&](const std::string& name, const std::string& fx, const std::string& extra) {
        Write("enemies/" + name + ".json",
              R"({"name": ")" + name + R"(", "tag": "Enemy", "layer": 8, "position": [0, 0, 0.25], "components": [
                  {"type": "Health"}, {"type": "EnemySfx"},
                  {"type": "Combatant", "combatLayers": {"asset": "combat/layers"}, "layerType": 2},
                  {"type": "EnemyFx", "bloodFx": {"template": "fx/blood"}, "deathFx": {"template": "fx/blood"})" +
                  fx + "}" + extra + R"(,
                  {"type": "EnemyController", "targetIndicator": {"object": "Target"},
                   "fenwoKillIndicator": {"object": "Finisher"}}],
                "children": [{"name": "Target"}, {"name": "Finisher"}]})");
    };
    enemy("imp", "", "");
    enemy("imp_fx", R"(, "spawnFx": {"template": "fx/puff"}, "spawnDelayForFx": 0.5)", "");
    enemy("boss_imp", "", R"(, {"type": "Boss", "bossIntroCameraProperties": {"asset": "camera/boss_intro"}})");
    // A template without an EnemyController, for tests that need something which loads but is no
    // enemy.
    Write("enemies/hollow.json", R"({"name": "hollow", "components": [{"type": "EnemyFx"}]})");
    // Written after imp_fx, which refers to it. That works because nothing here loads a template
    // until all of them have been written.
    Write("fx/puff.json", R"({"name": "puff"})");
    StartRun();
}

void SpawningFixture::TearDown() {
    EndRun();
    ScratchContentFixture::TearDown();
    Engine::Content::ClearCache();
    sink.reset();
}

// Cells are given per piece, and a null config is passed on as it is, which lets a test place a
// point without a record. The default components come from the named template.
std::shared_ptr<Quor::Levels::LevelAsset> SpawningFixture::Room(std::vector<Placed> pieces, glm::ivec2 size) {
    auto asset = std::make_shared<Quor::Levels::LevelAsset>();
    asset->size = size;
    for (Placed& placed : pieces)
        asset->pieces.push_back(Quor::Levels::PieceInstance{Engine::Content::LoadTemplate("templates/" + placed.piece),
                                                            placed.cell, std::move(placed.config)});
    return asset;
}

// A null trigger means that the enemy spawns at combat start. The template is loaded here without
// asking the registry, so a record can name an enemy that the registry lacks.
std::shared_ptr<Quor::Levels::PieceConfig> SpawningFixture::Spawn(
    const std::string& enemy, std::shared_ptr<Quor::LevelPieces::SpawnTrigger> trigger) {
    auto data = std::make_shared<Quor::LevelPieces::SpawnPointData>();
    data->enemyToSpawn = Engine::Content::LoadTemplate("enemies/" + enemy);
    data->trigger = std::move(trigger);
    return data;
}

}  // namespace SpawningTesting
