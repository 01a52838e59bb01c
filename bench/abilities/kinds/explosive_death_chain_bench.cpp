// Cost of one explosive-death chain: N dummies stand 1 m apart in the open
// north of the testbed arena, the hero holds the explosive death with enough
// weapon damage that one splash fells a dummy, and one kill goes through all
// of them (every death splashes its neighbours, every splash walks the live
// enemies with a wall cast per target in reach). One iteration is that one
// kill; placing the dummies and the frame that clears their bodies are
// outside the timing.

#include "combat/combatant.h"
#include "combat/damage_source.h"
#include "combat/health.h"
#include "core/gameplay_events.h"
#include "enemies/enemy_controller.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"
#include "hero/player/player_controller.h"
#include "launch/core_content.h"
#include "weapons/weapon/weapon.h"

#include "../../hero/testbed_arena.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::CombatantAttributes;

void BM_ExplosiveDeathChain(benchmark::State& state) {
    Engine::ManualClock clock;
    Engine::Log::CaptureSink quiet;
    Quor::PlayerController* hero = QuorBench::HeroInEmptyTestbed(state, clock);
    if (!hero) return;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    const double step = Engine::Time::FixedDeltaTime();
    Quor::Combat::Combatant& fighter = *hero->GetCombatant();
    // The testbed hero has no gear here: it takes the authored rifle in hand.
    Engine::GameObject* rifle = Engine::Instantiate(Engine::Content::LoadTemplate("weapons/assault_rifle"), &hero->GetTransform());
    auto* weapon = rifle ? rifle->GetComponent<Quor::Weapons::Weapon>() : nullptr;
    if (!weapon) {
        state.SkipWithError("no authored rifle");
        return;
    }
    weapon->Initialize(fighter);
    fighter.SetCurrentWeapon(*weapon);
    // No finisher windows in the chain, and a splash that fells a dummy.
    fighter.IncreaseCombatAttribute(CombatantAttributes::Stagger, CombatantAttributeModType::Percent, -100.0f);
    fighter.IncreaseCombatAttribute(CombatantAttributes::Damage, CombatantAttributeModType::Flat, 100.0f);
    fighter.AddCombatAbility(Quor::Combat::CombatAbilityType::ExplosiveDeathShotgun, 0.0f, true);
    runtime.StepFrames(1, step);

    Engine::TemplateRef dummy = Engine::Content::LoadTemplate("enemies/dummy");
    const int count = static_cast<int>(state.range(0));
    int deaths = 0;
    auto counting = Quor::GameplayEvents::OnEnemyDeath.Subscribe([&](Quor::AI::EnemyController*) { ++deaths; });
    for (auto _ : state) {
        state.PauseTiming();
        // 13 columns by 8 rows of open floor north of the arena's wall.
        std::vector<Quor::AI::EnemyController*> pack;
        for (int i = 0; i < count; ++i) {
            glm::vec3 position{1.0f + static_cast<float>(i % 13), 0.0f, 6.0f + static_cast<float>((i / 13) % 8)};
            Engine::GameObject& copy = Engine::Instantiate(*dummy, position, glm::quat(1, 0, 0, 0));
            auto* enemy = copy.GetComponent<Quor::AI::EnemyController>();
            enemy->SetPointValue(0);
            enemy->SetExperienceDropped(0);
            Quor::GameplayEvents::EnemySpawn(enemy);
            pack.push_back(enemy);
        }
        runtime.StepFrames(1, step);
        deaths = 0;
        state.ResumeTiming();
        pack.front()->GetHealth()->TakeDamage(1'000'000, Quor::Combat::DamageSource::Player);
        state.PauseTiming();
        if (deaths != count) {
            state.SkipWithError(("the chain felled " + std::to_string(deaths) + " dummies").c_str());
            break;
        }
        runtime.StepFrames(1, step);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    runtime.Reset();
}
BENCHMARK(BM_ExplosiveDeathChain)->ArgName("enemies")->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
