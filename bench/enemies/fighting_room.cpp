/*
 * Turns an authored level into a fight already under way: it builds and bakes the room, stands a
 * hero in the centre, puts enemies on walkable tiles and runs warm-up frames. BuildFightingRoom
 * fills the caller's FightingRoom as it goes, and AddFightingRoomEnemy reads the tag map and
 * health mode stored there, so enemies can be added only once those are set. A failed build comes
 * back as text, with an empty string for success. BenchedFightingRoom puts a runtime reset before
 * the build and another at its own end, and hands a failure to the benchmark as its error.
 */
#include "fighting_room.h"
#include "../authored_catalogue.h"

#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/invulnerability_sources.h"
#include "combat/prop_health_provider.h"
#include "core/gameplay_events.h"
#include "enemies/enemy_controller.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_surface.h"
#include "engine/object/game_object.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "gameplay/ability_config.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "gameplay/i_player_access.h"
#include "gameplay/room_stand_in_mode.h"
#include "hero/player/player_controller.h"
#include "launch/core_content.h"
#include "levels/level.h"
#include "levels/level_asset.h"
#include "levels/level_builder.h"
#include "levels/navigation/navigation_grid.h"
#include "levels/room_boundaries.h"
#include "server/data/game_data.h"
#include "server/registries/enemy_registry.h"
#include "server/registries/entity_list_assets.h"

#include <glm/geometric.hpp>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>

namespace QuorBench {
namespace {

class NoReviveAccess final : public Quor::IPlayerAccess {
public:
    void SetRevivable(Quor::PlayerController&, bool) const override {}
};

std::string Catalogue() { return QuorBench::AuthoredCatalogueText(); }

// Components are added and configured while the object is inactive. Invulnerability and the
// hand-over to the gameplay controller follow once it is active.
Quor::PlayerController& MakeHero(Quor::GameplayController& gameplay, glm::vec3 position) {
    auto& object = Engine::GameObject::Create("Hero");
    object.SetActive(false);
    object.SetTag("Player");
    object.SetLayer(11);
    object.GetTransform().SetPosition(position);
    Quor::Combat::HealthData data;
    data.maxHealth = 1000;
    data.damagePercentAbsorbed = 1.0f;
    object.AddComponent<Quor::Combat::PropHealthProvider>().SetHealthData(data);
    auto& health = object.AddComponent<Quor::Combat::Health>();
    object.AddComponent<Quor::Combat::Combatant>().SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Player);
    auto& capsule = object.AddComponent<Engine::CapsuleCollider>();
    // Half the height of 1.8 puts the capsule's bottom at the object's origin, so the hero stands
    // on the floor when its position is a floor point.
    capsule.SetCenter({0, 0.9f, 0});
    capsule.SetRadius(0.45f);
    capsule.SetHeight(1.8f);
    auto& body = object.AddComponent<Engine::Rigidbody>();
    // Kinematic and without gravity, the hero is neither pushed nor dropped by physics, so it
    // keeps its place however the enemies crowd it.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& hero = object.AddComponent<Quor::PlayerController>();
    object.SetActive(true);
    health.SetInvulnerability(true, Quor::Combat::InvulnerabilitySources::Debug);
    gameplay.SetPlayer(hero, true);
    return hero;
}

// Which kind the i-th enemy is: 3 of 6 chasers, 2 of 6 shooters, and the
// sixth cycles through the others.
const char* LandedKindOf(int i) {
    static const char* const others[] = {"charger", "pulser", "striker", "mortar"};
    switch (i % 6) {
        case 0: case 1: case 2: return "grunt";
        case 3: case 4: return "gunner";
        // Enemies 5, 11, 17 and 23 become charger, pulser, striker and mortar, and 29 is a charger
        // again. A crowd of 100 has 51 grunts, 33 gunners and 4 of each of these.
        default: return others[(i / 6) % 4];
    }
}

// The ten kinds in turn: enemies 0 and 10 are both swipers, enemy 13 is a dasher, and a crowd of
// 100 holds ten of each.
const char* MeleeKindOf(int i) {
    static const char* const kinds[] = {"swiper", "rusher",     "bomber",  "dasher", "hopper",
                                        "blinker", "jetpacker", "skirmisher", "drifter", "pelgra"};
    return kinds[i % std::size(kinds)];
}

// The barrage, mortar, lob and ring kinds in turn.
const char* RangedKindOf(int i) {
    static const char* const kinds[] = {"jetpack_gunner", "mortar_caster", "lobber", "ring_caster"};
    return kinds[i % std::size(kinds)];
}

}  // namespace

// The name labels a set of kinds, and the function turns an enemy's index into the tag looked up
// in the catalogue.
const EnemyKinds kLandedKinds{"landed", LandedKindOf};
const EnemyKinds kMeleeKinds{"melee", MeleeKindOf};
const EnemyKinds kRangedKinds{"ranged", RangedKindOf};

// Returns null, with the room's list unchanged, when the tag is unknown or the prefab yields no
// copy with an EnemyController.
Quor::AI::EnemyController* AddFightingRoomEnemy(FightingRoom& room, const std::string& tag, glm::vec3 position) {
    const auto found = room.byTag.find(tag);
    if (found == room.byTag.end() || !found->second) return nullptr;
    const Quor::Registries::Enemy& enemy = *found->second;
    Engine::GameObject* copy = Engine::Instantiate(enemy.prefab, position, glm::quat(1, 0, 0, 0));
    auto* made = copy ? copy->GetComponent<Quor::AI::EnemyController>() : nullptr;
    if (!made) return nullptr;
    made->Initialize(enemy);
    // Only the invulnerable mode is applied here. Sturdy health is given by BuildFightingRoom
    // after the first frame, so an enemy added to a sturdy room later keeps its authored health.
    if (room.health == EnemyHealth::Invulnerable)
        made->GetHealth()->SetInvulnerability(true, Quor::Combat::InvulnerabilitySources::Debug);
    // Announced after it is initialized, so that subscribers to the spawn event meet a configured
    // enemy.
    Quor::GameplayEvents::EnemySpawn(made);
    room.enemies.emplace_back(made);
    return made;
}

std::string BuildFightingRoom(FightingRoom& room, int count, EnemyHealth enemyHealth, const EnemyKinds& kinds) {
    Engine::Runtime& runtime = Engine::Runtime::Get();
    Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    Quor::RegisterCoreContent(Engine::Content::Registry::Get());
    // Static because the controller is given its address and goes on using it after this function
    // returns.
    static const NoReviveAccess access;
    Quor::GameplayController::UsePlayerAccess(&access);
    const double step = kFightingRoomStep;
    // The physics step equals the frame step, so each stepped frame holds one physics step.
    Engine::Time::SetFixedDeltaTime(step);

    auto& gameplay = Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
    auto& mode = Engine::GameObject::Create("Mode").AddComponent<QuorTesting::RoomStandInMode>();
    gameplay.UseGameMode(mode);
    gameplay.Init(Quor::ModeType::Testbed);
    gameplay.SetAbilityConfig(Engine::Content::LoadAsset<Quor::AbilityConfig>("combat/ability_config"));
    auto& grid = Engine::GameObject::Create("NavigationGrid").AddComponent<Quor::AI::Pathfinding::NavigationGrid>();
    Engine::GameObject& holder = Engine::GameObject::Create("Builder");
    // Inactive while the flag is cleared; otherwise the builder could wake with its build-on-awake
    // setting still on, ahead of the explicit BuildLevel call.
    holder.SetActive(false);
    auto& builder = holder.AddComponent<Quor::Levels::LevelBuilder>();
    builder.SetBuildOnAwake(false);
    holder.SetActive(true);
    builder.BuildLevel(Engine::Content::LoadAsset<Quor::Levels::LevelAsset>("levels/earth/room_boss"));
    runtime.StepFrames(1, step);
    Quor::Levels::Level* level = builder.BuiltLevel().get();
    if (!level) return "the room did not build";
    // The boundaries have to exist before the bake below for the navigation mesh to take account
    // of them.
    Quor::Levels::GenerateRoomBoundaries(*level);
    mode.level = level;
    grid.Bake(*level);
    const Quor::Levels::GroundRect bounds = level->WorldBounds();
    // The rectangle's y and height run along world z: x -10, width 20, y 0 and height 30 give the
    // centre (0, 0, 15).
    const glm::vec3 centre(bounds.x + bounds.width * 0.5f, 0.0f, bounds.y + bounds.height * 0.5f);
    room.gameplay = &gameplay;
    room.centre = centre;
    room.lowCorner = glm::vec3(bounds.x, 0.0f, bounds.y);
    room.highCorner = glm::vec3(bounds.x + bounds.width, 0.0f, bounds.y + bounds.height);
    room.hero = &MakeHero(gameplay, centre);
    gameplay.ChangeState(Quor::GameplayState::Setup);
    gameplay.ChangeState(Quor::GameplayState::InCombat);

    auto data = Quor::GameApi::DataObjects::GameData::ConstructFromJson(Catalogue());
    auto list = Engine::Content::LoadAsset<Quor::Registries::EnemyListAsset>("lists/enemies");
    if (!data || !list) return "the catalogue or the enemy list did not load";
    Quor::Registries::EnemyRegistry registry(*list, *data);
    room.health = enemyHealth;
    // Should two records share a tag, the later one stays in the map.
    for (const auto& enemy : registry.AllEnemies()) room.byTag[enemy->entity.tag] = enemy;
    // On the walkable tile centres in a shuffled order, away from the hero.
    // They are kept alive: the cost of N fighting enemies is measured, not
    // of a room that empties as the grenades' splash wears the crowd down.
    const auto* surface = grid.Surface("StandardEnemy");
    const Engine::Nav::NavMesh* mesh = surface ? surface->Mesh() : nullptr;
    if (!mesh) return "the room did not bake";
    // Ends at the wanted count. If the tiles run out first, the room holds fewer enemies and the
    // build still succeeds.
    for (const glm::vec3 tile : Quor::AI::Pathfinding::NavigationGrid::GetShuffledGridLocationsInWorldSpace(*level)) {
        if (room.enemies.size() == static_cast<std::size_t>(count)) break;
        // With the hero at the origin, a tile at (2, 0, 2) is 2.83 away and skipped, while (2, 0,
        // 2.5) is 3.2 away and passes. It must also have walkable mesh close by.
        if (glm::distance(tile, centre) < 3.0f || !mesh->SamplePosition({tile.x, 0.0f, tile.z}, 0.3f)) continue;
        // The index is the number of enemies placed so far, not the tile's, so skipped tiles do
        // not disturb the mix of kinds.
        const char* tag = kinds.tagOf(static_cast<int>(room.enemies.size()));
        if (!AddFightingRoomEnemy(room, tag, {tile.x, 0.0f, tile.z}))
            return std::string("no enemy ") + tag + " in the catalogue";
    }
    if (enemyHealth == EnemyHealth::Sturdy) {
        // A health takes its figures from its record at the end of its first frame.
        runtime.StepFrames(1, step);
        for (const auto& enemy : room.enemies)
            if (enemy) enemy->GetHealth()->IncreaseMaxHealth(1'000'000'000);
        // Together with the frame above this makes 100, the same warm-up as in the other branch.
        runtime.StepFrames(99, step);
    } else {
        runtime.StepFrames(100, step);
    }
    return {};
}

BenchedFightingRoom::BenchedFightingRoom(benchmark::State& state, int enemies, EnemyHealth health,
                                         const EnemyKinds& kinds) {
    Engine::Runtime& runtime = Engine::Runtime::Get();
    runtime.UseClock(clock);
    runtime.Reset();
    // On failure `built` stays false, which callers check before they touch the room; the
    // destructor cleans up either way.
    if (const std::string error = BuildFightingRoom(room, enemies, health, kinds); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    built = true;
}

// The runtime was given this object's own clock, so it goes back to the system clock before that
// member is destroyed. Emptying the content cache makes a later benchmark load its assets afresh.
BenchedFightingRoom::~BenchedFightingRoom() {
    quiet.Clear();
    Engine::Runtime& runtime = Engine::Runtime::Get();
    runtime.Reset();
    runtime.UseSystemClock();
    Engine::Content::ClearCache();
}

// Counts captured lines of warning level and above, including those logged during the build and
// warm-up, so a row's figure also reveals trouble from before the timing.
int BenchedFightingRoom::Complaints() const {
    int complaints = 0;
    for (const auto& line : quiet.Lines()) complaints += line.level >= Engine::Log::Level::Warning ? 1 : 0;
    return complaints;
}

}  // namespace QuorBench
