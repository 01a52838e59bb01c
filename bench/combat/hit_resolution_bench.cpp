// Cost of one hit on a fighter, the path every projectile takes: the crit
// roll and tier draw of the attacker, the target's dodge roll, resistances,
// armor absorb, health and one HealthReduced subscriber. 10,000 hits from
// one attacker onto 100 fighters per iteration; none dies.

#include "gameplay/gameplay_controller.h"
#include "engine/object/game_object.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "combat/combat_damage.h"
#include "combat/combatant.h"
#include "combat/crit_calculator.h"
#include "gameplay/crit_config.h"
#include "combat/health.h"
#include "combat/prop_health_provider.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Quor::Combat;

// With 10,000 hits spread evenly over 100 fighters, each fighter takes 100 hits per iteration.
constexpr int kFighters = 100;
constexpr int kHits = 10000;

// The object stays inactive until its health record, layers and base values are set, so that
// activation meets a fully configured fighter.
Combatant& MakeFighter(const char* name, HealthData data, float critChance, float critDamage) {
    auto& object = Engine::GameObject::Create(name);
    object.SetActive(false);
    object.AddComponent<PropHealthProvider>().SetHealthData(std::move(data));
    object.AddComponent<Health>();
    auto& fighter = object.AddComponent<Combatant>();
    fighter.SetCombatLayers(nullptr, CombatLayerType::Enemy);
    fighter.SetBaseValues(critChance, critDamage, 5.0f, 5.0f, 1.0f);
    object.SetActive(true);
    return fighter;
}

void BM_HitResolution(benchmark::State& state) {
    Engine::ManualClock clock;
    Engine::Runtime::Get().UseClock(clock);
    Engine::Runtime::Get().Reset();
    auto config = std::make_shared<Quor::CritConfig>();
    Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>().SetCritConfig(config);

    // Every hit crits, so each one draws its crit roll and its tier.
    Combatant& attacker = MakeFighter("Attacker", HealthData{}, 1.0f, 1.5f);
    std::vector<Health*> targets;
    std::vector<Combatant*> fighters;
    std::vector<Engine::Subscription> subscriptions;
    long long reported = 0;
    for (int i = 0; i < kFighters; ++i) {
        HealthData data;
        // Large enough to outlast the run: 100 hits of base 10 make 1,000 base damage per fighter
        // and iteration, so a million iterations of base damage alone would be needed to use it
        // up.
        data.maxHealth = 1'000'000'000;
        data.maxArmor = 1'000'000;
        data.initialArmor = 1'000'000;
        data.damagePercentAbsorbed = 0.5f;
        data.resistances = {{DamageType::FireDamage, 0.2f}, {DamageType::MeleeDamage, 0.1f},
                            {DamageType::GlobalDamage, 0.05f}};
        Combatant& fighter = MakeFighter("Fighter", data, 0.0f, 0.0f);
        fighters.push_back(&fighter);
        targets.push_back(fighter.GetHealth());
        subscriptions.push_back(fighter.GetHealth()->HealthReduced.Subscribe(
            [&reported](const CombatDamageResult& result, Engine::Transform&) { reported += result.GetTotalDamage(); }));
    }
    Engine::Runtime::Get().StepFrames(1, 1.0 / 60.0);  // set-up and first totals

    // Four entries, so that `i & 3` walks them in turn. As 100 fighters is a multiple of four, a
    // given fighter meets the same entry every time: hits 5 and 105 both land on fighter 5 with
    // entry 1.
    const DamageType types[] = {DamageType::None, DamageType::PhysicalDamage | DamageType::ProjectileDamage,
                                DamageType::MeleeDamage, DamageType::FireDamage | DamageType::MeleeDamage};
    for (auto _ : state) {
        for (int i = 0; i < kHits; ++i) {
            const int base = 10;
            // The crit is worked out inside the timed loop because it belongs to the cost of a
            // hit. Its result travels in the hit, and a value above zero also selects the critical
            // modifier.
            int critical = CritCalculator::CalculateCritDamage(base, attacker);
            CombatDamage hit(base, types[i & 3], DamageSource::Player,
                             critical > 0 ? DamageModifier::CriticalDamage : DamageModifier::None, critical,
                             attacker.EntityId());
            fighters[static_cast<std::size_t>(i % kFighters)]->TakeDamage(hit);
        }
    }
    benchmark::DoNotOptimize(reported);
    state.SetItemsProcessed(state.iterations() * kHits);
    // An inverted rate is seconds per hit rather than hits per second: an iteration of 2 ms over
    // 10,000 hits shows as 200 ns.
    state.counters["time_per_hit"] = benchmark::Counter(static_cast<double>(state.iterations()) * kHits,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Looked at once, outside the timing. A fighter at zero health turns the run into an error,
    // since its figure would include hits on the dead.
    for (Health* target : targets)
        if (target->CurrentHealth() <= 0) state.SkipWithError("a fighter died");
    // The handlers write to the local `reported`, so they are dropped before the reset and before
    // that variable goes.
    subscriptions.clear();
    Engine::Runtime::Get().Reset();
    // The manual clock is a local of this function, so the runtime has to let go of it before the
    // return.
    Engine::Runtime::Get().UseSystemClock();
}
BENCHMARK(BM_HitResolution)->Unit(benchmark::kMicrosecond);

}  // namespace
