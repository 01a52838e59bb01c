// Cost of one frame of the busiest room a player meets: the largest authored
// room, built and baked, 100 enemies of the landed kinds chasing and
// attacking the hero (see ../enemies/fighting_room.h), the hero walking a
// circle round the room's centre, and 1,000 live shots of the hero's, half
// the authored ray shot and half the authored sphere shot, fired through two
// guns bound to the hero's fighter: each shot that ends is replaced at once
// at a seeded point of the room in a seeded direction.
// The enemies' health is too large to lose, so every hit is resolved in full.
// One iteration is one 20 ms frame holding exactly one physics step; the heap
// allocations made inside it are counted (allocs_per_step), after 500
// warm-up frames (10 s) with the shots flying: long enough for every enemy
// to have struck once and for the contact lists and paths to have reached
// the sizes a long fight keeps them at, as a real room's first seconds do.

#include "../enemies/fighting_room.h"
#include "../heap_allocations.h"

#include "combat/combatant.h"
#include "combat/health.h"
#include "core/layer.h"
#include "core/layer_util.h"
#include "enemies/enemy_controller.h"
#include "engine/content/content.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/player_controller.h"
#include "weapons/kinds/weapon_kinds.h"
#include "weapons/weapon/shot_layout.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kShots = 1000;
constexpr int kWarmUpFrames = 500;
// The hero's walk: a circle of this radius round the room's centre, at this speed.
constexpr float kWalkRadius = 2.5f;
constexpr float kWalkSpeed = 4.0f;

Quor::Weapons::AssaultRifleWeapon& MakeGun(Quor::Combat::Combatant& hero, const char* shot) {
    auto& gun = Engine::GameObject::Create("Gun").AddComponent<Quor::Weapons::AssaultRifleWeapon>();
    Quor::Combat::ShotSector front;
    front.sectorType = Quor::Combat::ShotSectorType::Front;
    gun.SetShotSectors({front});
    gun.SetProjectilePrefab(Engine::Content::LoadTemplate(shot));
    gun.Initialize(hero);
    gun.AddShotsOfTypeWithinSector(front, 1);
    gun.IncreaseCombatAttribute(Quor::Combat::CombatantAttributes::Damage,
                                Quor::Combat::CombatantAttributeModType::Flat, 1.0f);
    return gun;
}

struct Firing {
    Quor::Weapons::AssaultRifleWeapon* guns[2] = {nullptr, nullptr};
    std::mt19937 rng{7};
    std::uniform_real_distribution<float> angle{0.0f, 6.2831853f};
    std::uniform_real_distribution<float> across{0.0f, 1.0f};
    std::size_t next = 0;
    long long fired = 0;
};

// Until `shots` fly, fires one shot from each gun in turn: at a seeded point
// of the room in a seeded direction, as if fired earlier by the hero, so the
// shots spread over the room as a long fight's do.
void TopUp(Firing& firing, const QuorBench::FightingRoom& room) {
    while (room.gameplay->ActiveProjectiles().Size() < kShots) {
        const float x = firing.across(firing.rng);
        const float z = firing.across(firing.rng);
        const float a = firing.angle(firing.rng);
        const glm::vec3 at = room.lowCorner + glm::vec3(x, 0.0f, z) * (room.highCorner - room.lowCorner);
        firing.guns[firing.next++ & 1]->SpawnProjectiles(at + glm::vec3(0.0f, 1.0f, 0.0f),
                                                         glm::vec3(std::cos(a), 0.0f, std::sin(a)));
        ++firing.fired;
    }
}

// One timed frame; out of line so that a profiler can be told to record it
// alone (valgrind --toggle-collect='*TimedFrame*').
template <typename Frame>
[[gnu::noinline]] void TimedFrame(Frame& frame) {
    frame();
}

void BM_RoomStep(benchmark::State& state) {
    QuorBench::BenchedFightingRoom benched(state, 100, QuorBench::EnemyHealth::Sturdy);
    if (!benched.Built()) return;
    QuorBench::FightingRoom& room = benched.room;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    Quor::GameplayController& gameplay = *room.gameplay;
    Quor::PlayerController& hero = *room.hero;
    Quor::Combat::Combatant& fighter = *hero.GetCombatant();
    // What the hero's layer asset gives its shots: enemies and walls.
    fighter.SetIgnoreLayerMask(Quor::LayerUtil::GetMask({Quor::Layer::Enemy, Quor::Layer::Wall, Quor::Layer::OuterWall}));
    fighter.IncreaseCombatAttribute(Quor::Combat::CombatantAttributes::WeaponRange,
                                    Quor::Combat::CombatantAttributeModType::Flat, 14.0f);
    Firing firing;
    firing.guns[0] = &MakeGun(fighter, "projectiles/linear_shot");
    firing.guns[1] = &MakeGun(fighter, "projectiles/spread_shot");
    const double step = QuorBench::kFightingRoomStep;
    float walked = 0.0f;
    auto frame = [&] {
        walked += kWalkSpeed * static_cast<float>(step) / kWalkRadius;
        hero.SnapPlayer(room.centre + kWalkRadius * glm::vec3(std::cos(walked), 0.0f, std::sin(walked)));
        TopUp(firing, room);
        runtime.StepFrames(1, step);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();

    auto healthLeft = [&room] {
        long long sum = 0;
        for (const auto& enemy : room.enemies)
            if (enemy) sum += enemy->GetHealth()->CurrentHealth();
        return sum;
    };
    const long long healthBefore = healthLeft();
    const long long firedBefore = firing.fired;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = BenchHeapAllocations();
        TimedFrame(frame);
        allocations += BenchHeapAllocations() - before;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / iterations;
    state.counters["shots"] = static_cast<double>(gameplay.ActiveProjectiles().Size());
    state.counters["fired_per_step"] = static_cast<double>(firing.fired - firedBefore) / iterations;
    state.counters["damage_per_step"] = static_cast<double>(healthBefore - healthLeft()) / iterations;
    state.counters["enemies"] = static_cast<double>(gameplay.CombatEnemyCount());
    state.counters["complaints"] = benched.Complaints();
}
BENCHMARK(BM_RoomStep)->Unit(benchmark::kMillisecond);

}  // namespace
