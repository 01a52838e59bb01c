// N live hero shots in the benchmark room with 100 static enemy capsules:
// each ended shot is replaced at once through a weapon's spawner. One timed
// 20 ms frame covers all projectile work (movers, casts, hits, hand-backs,
// leases) and the Bullet step; the step alone is measured right after and
// reported as bullet_ms, so the projectile share is the time less that.

#include "../content_root_scope.h"
#include "../heap_allocations.h"
#include "../physics/bench_room.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/hero_content.h"
#include "combat/prop_health_provider.h"
#include "core/layer.h"
#include "core/layer_util.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_content.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "gameplay/ability_config.h"
#include "gameplay/gameplay_controller.h"
#include "weapons/kinds/kinds_content.h"
#include "weapons/kinds/weapon_kinds.h"
#include "weapons/projectiles/projectiles_content.h"
#include "weapons/weapon/weapon_content.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {
// Relaxed ordering is enough, as only the total matters and no other data is published through it.
// The counter is constant-initialized, so allocations made while other globals are being
// constructed are counted correctly too.
std::atomic<long long> heapAllocations{0};
}

// Counts heap allocations of the whole binary; the projectile bench reads
// the count around its timed frame.
long long BenchHeapAllocations() { return heapAllocations.load(std::memory_order_relaxed); }

// Replaces the global operator for the whole program; the default array form forwards here, so
// arrays are counted as well. A size of 0 is raised to 1 because malloc(0) may return null, which
// would be taken for a failure and throw.
void* operator new(std::size_t size) {
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The nothrow form too (the standard library's temporary buffers use it), so
// every plain delete below frees what malloc gave.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Counted before the attempt, so a failed request counts too. Failure is reported as null
    // here, not by an exception.
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
// Must stay paired with the malloc calls above. The sized form below ignores the size, which free
// does not need, and the default array forms end up in these two.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Engine;
using BenchRoom::kStep;

// The state of one benchmark run. The pointers refer to components of objects held by the engine
// and are not owned, so they must not be used after Runtime::Reset. The generator starts from a
// fixed seed, so each run draws the same sequence of shots. The clock is in use by the runtime
// until BM_Projectiles returns to the system clock.
struct Room {
    Quor::Combat::Combatant* hero = nullptr;
    Quor::Weapons::AssaultRifleWeapon* weapon = nullptr;
    std::vector<Quor::Combat::Health*> enemies;
    std::mt19937 rng{BenchRoom::kSeed};
    ManualClock clock;
};

// Sets up everything a run needs, starting from an emptied runtime: clock and content types first,
// then the controller, walls, enemies, hero and weapon. TopUp relies on the controller and the
// weapon made here.
void BuildRoom(Room& room, const char* shotTemplate) {
    Runtime::Get().Reset();
    Runtime::Get().UseClock(room.clock);
    auto& registry = Content::Registry::Get();
    RegisterPhysicsContent(registry);
    Quor::RegisterHeroContent(registry);
    Quor::Combat::RegisterProjectilesContent(registry);
    Quor::Weapons::RegisterWeaponContent(registry);
    Quor::Weapons::RegisterWeaponKindsContent(registry);
    Time::SetFixedDeltaTime(kStep);
    GameObject::Create("GameplayController")
        .AddComponent<Quor::GameplayController>()
        .SetAbilityConfig(std::make_shared<Quor::AbilityConfig>());
    for (const BenchRoom::Box& box : BenchRoom::StaticBoxes()) {
        GameObject& wall = GameObject::Create("Wall");
        wall.SetLayer(static_cast<int>(Quor::Layer::Wall));
        wall.GetTransform().SetPosition(box.center);
        wall.AddComponent<BoxCollider>().SetSize(box.size);
    }
    Quor::Combat::HealthData sturdy;
    // High enough that no enemy dies during a run, so the number of targets stays at 100. At one
    // point per hit, a single enemy would have to take a billion hits.
    sturdy.maxHealth = 1'000'000'000;
    for (int i = 0; i < 100; ++i) {
        GameObject& enemy = GameObject::Create("Enemy");
        // Kept inactive until the collider, health data and combat layers are all set, then
        // switched on as a whole. The hero is built the same way.
        enemy.SetActive(false);
        enemy.SetTag("Enemy");
        enemy.SetLayer(static_cast<int>(Quor::Layer::Enemy));
        glm::vec3 at = BenchRoom::BallPosition(i, 100);
        // Replaces the height from BallPosition with half the capsule's height, so all enemies
        // stand at one level.
        at.y = 1.0f;
        enemy.GetTransform().SetPosition(at);
        auto& capsule = enemy.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.5f);
        capsule.SetHeight(2.0f);
        enemy.AddComponent<Quor::Combat::PropHealthProvider>().SetHealthData(sturdy);
        room.enemies.push_back(&enemy.AddComponent<Quor::Combat::Health>());
        enemy.AddComponent<Quor::Combat::Combatant>().SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Enemy);
        enemy.SetActive(true);
    }
    GameObject& hero = GameObject::Create("Hero");
    hero.SetActive(false);
    hero.SetTag("Player");
    hero.GetTransform().SetPosition({0.0f, 0.0f, -14.0f});
    hero.AddComponent<Quor::Combat::PropHealthProvider>().SetHealthData(sturdy);
    hero.AddComponent<Quor::Combat::Health>();
    room.hero = &hero.AddComponent<Quor::Combat::Combatant>();
    room.hero->SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Player);
    // What the hero's layer asset gives its shots: enemies and walls.
    room.hero->SetIgnoreLayerMask(Quor::LayerUtil::GetMask({Quor::Layer::Enemy, Quor::Layer::Wall, Quor::Layer::OuterWall}));
    hero.SetActive(true);
    room.weapon = &GameObject::Create("Gun").AddComponent<Quor::Weapons::AssaultRifleWeapon>();
    Quor::Combat::ShotSector front;
    front.sectorType = Quor::Combat::ShotSectorType::Front;
    room.weapon->SetShotSectors({front});
    room.weapon->SetProjectilePrefab(Content::LoadTemplate(std::string("templates/") + shotTemplate));
    room.weapon->Initialize(*room.hero);
    room.weapon->AddShotsOfTypeWithinSector(front, 1);
    // This flat 1 is the damage of a shot. The hits_per_step counter reads lost health as a number
    // of hits, so changing it would scale that counter.
    room.weapon->IncreaseCombatAttribute(Quor::Combat::CombatantAttributes::Damage,
                                         Quor::Combat::CombatantAttributeModType::Flat, 1.0f);
    Runtime::Get().StepFrames(2, kStep);
}

// Leases shots at seeded points and horizontal directions until N fly.
void TopUp(Room& room, std::size_t shots) {
    const auto& live = Quor::GameplayController::Instance()->ActiveProjectiles();
    std::uniform_real_distribution<float> x(-9.5f, 9.5f), z(-14.5f, 14.5f);
    // The collection is read by reference, so its size is looked up afresh after each spawn. With
    // 250 wanted and 240 in flight, it spawns until the count reaches 250, and it does nothing
    // when enough are live. The loop relies on each spawn raising the count.
    while (live.Size() < shots) {
        const glm::vec3 at(x(room.rng), 0.0f, z(room.rng));
        room.weapon->SpawnProjectiles(at, BenchRoom::HorizontalDirection(room.rng));
    }
}

void BM_Projectiles(benchmark::State& state, const char* shotTemplate, std::size_t shots) {
    // The shot templates are bench data (bench/weapons/data/templates).
    ContentRootScope benchData(BenchDataFolder("weapons/data"));
    Room room;
    BuildRoom(room, shotTemplate);
    // Warm-up frames do the same work as the timed ones, so the first filling of the room and
    // other one-time costs stay out of the time and allocation figures.
    for (int i = 0; i < BenchRoom::kWarmUpSteps; ++i) {
        TopUp(room, shots);
        Runtime::Get().StepFrames(1, kStep);
    }
    double bulletSeconds = 0.0;
    long long allocations = 0;
    auto healthLeft = [&room] {
        // The sum needs 64 bits: 100 enemies with a billion points each give 100 billion, far
        // beyond a 32-bit integer.
        long long sum = 0;
        for (auto* health : room.enemies) sum += health->CurrentHealth();
        return sum;
    };
    // Taken after the warm-up, so the hits of those frames are not counted.
    const long long healthBefore = healthLeft();
    for (auto _ : state) {
        // The allocation count covers the same span as the frame time, TopUp and StepFrames. It is
        // read again before the separate Bullet step, whose allocations are left out.
        const long long before = heapAllocations.load(std::memory_order_relaxed);
        const auto start = std::chrono::steady_clock::now();
        TopUp(room, shots);
        Runtime::Get().StepFrames(1, kStep);
        const auto frameEnd = std::chrono::steady_clock::now();
        allocations += heapAllocations.load(std::memory_order_relaxed) - before;
        // Runs the Bullet step once more on its own, outside the frame time. If a frame takes 3.0
        // ms and bullet_ms shows 1.2, the projectile work is about 1.8 ms.
        Physics::Step(kStep);
        const auto stepEnd = std::chrono::steady_clock::now();
        bulletSeconds += std::chrono::duration<double>(stepEnd - frameEnd).count();
        // Only this value counts as the time of the pass, which requires UseManualTime at
        // registration. The extra step above still lengthens the real run.
        state.SetIterationTime(std::chrono::duration<double>(frameEnd - start).count());
    }
    const auto iterations = static_cast<double>(state.iterations());
    // Turned into an average here, as a plain counter is reported as it stands: 0.5 seconds over
    // 1000 passes gives 0.5 ms.
    state.counters["bullet_ms"] = bulletSeconds * 1000.0 / iterations;
    // Each hit takes 1 (the shot's damage, no critical chance).
    state.counters["hits_per_step"] = static_cast<double>(healthBefore - healthLeft()) / iterations;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / iterations;
    // Both calls must come before the function returns, because the runtime uses the clock inside
    // the local room.
    Runtime::Get().Reset();
    Runtime::Get().UseSystemClock();
}

// Named BM_Projectiles/shots:N/detector:ray|sphere.
const bool registered = [] {
    // Runs while globals are initialized, before main, so the benchmarks exist when the library
    // looks for them. Three shot counts with two templates give six benchmarks.
    for (long shots : {250L, 1000L, 4000L})
        for (const auto& [name, shotTemplate] : {std::pair{"ray", "bench_ray_shot"}, std::pair{"sphere", "bench_sphere_shot"}})
            benchmark::RegisterBenchmark(("BM_Projectiles/shots:" + std::to_string(shots) + "/detector:" + name).c_str(),
                                         [shots, shotTemplate = shotTemplate](benchmark::State& state) {
                                             // The lambda runs long after this loop has ended, so
                                             // it holds copies. The template name is a pointer to
                                             // a string literal, which lives as long as the
                                             // program.
                                             BM_Projectiles(state, shotTemplate, static_cast<std::size_t>(shots));
                                         })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    // The value itself carries no information; it gives the global an initializer, which does the
    // registering.
    return true;
}();

}  // namespace
