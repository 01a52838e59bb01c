/*
 * Gathers elapsed time and turns it into a fixed number of ticks, each of which delivers one hit
 * to the target. The factory converts damage per second and a duration into whole damage per tick
 * and a tick count, taking the tick length from the ability config.
 */
#include "combat/ticking_effect.h"

#include "gameplay/gameplay_controller.h"
#include "core/quor_math.h"
#include "engine/log/log.h"
#include "gameplay/ability_config.h"
#include "combat/combat_damage.h"
#include "combat/combatant.h"

#include <algorithm>
#include <cmath>

namespace Quor::Combat {

TickingEffect::TickingEffect(Combatant& target, float tickTime, int tickCount)
    : combatant(target), tickCount(tickCount), tickTime(tickTime) {}

void TickingEffect::Update(float deltaTime) {
    if (isFinished) return;
    tickTimer += deltaTime;
    if (tickTimer < tickTime) return;
    // A long step catches up: with a tick time of 0.5 and 1.2 gathered, two ticks run and the fmod
    // below keeps 0.2 for the next call.
    int ticks = static_cast<int>(std::floor(tickTimer / tickTime));
    for (int i = 0; i < ticks; ++i) {
        Tick();
        ++tickNumber;
        if (tickNumber >= tickCount) {
            isFinished = true;
            break;
        }
    }
    tickTimer = std::fmod(tickTimer, tickTime);
}

void DamageTickingEffect::Tick() {
    Combatant* target = GetCombatant();
    // A target that is gone takes no hit, but Update still counts the tick, so the effect runs out
    // normally.
    if (!target) return;
    CombatDamage hit(damagePerTick, effectType, source, DamageModifier::None, 0, entityId);
    target->TakeDamage(hit);
}

std::unique_ptr<TickingEffect> TickingEffectFactory::Create(Combatant& targetCombatant, int damagePerSecond,
                                                            float duration, DamageType effectType,
                                                            DamageSource source, int entityId) {
    if (effectType != DamageType::MagicDamage && effectType != DamageType::FireDamage) {
        Engine::Log::Error("Unhandled ticking effect type: {0}", static_cast<int>(effectType));
        return nullptr;
    }
    // Stands in when there is no gameplay controller or it has no config.
    AbilityConfig defaults;
    const AbilityConfig* config = &defaults;
    if (auto* gameplay = GameplayController::Instance())
        if (const AbilityConfig* own = gameplay->GetAbilityConfig()) config = own;
    float tickTime = effectType == DamageType::MagicDamage ? config->magicTickLength : config->fireTickLength;
    if (!(tickTime > 0.0f)) {
        Engine::Log::Error("Ticking effect tick length must be above 0, got {0}", tickTime);
        return nullptr;
    }
    // At 20 damage per second and 0.5 per tick this is 10; a product that rounds to 0 still deals
    // 1.
    int damagePerTick = std::max(1, Utils::QuorMath::RoundToInt(tickTime * static_cast<float>(damagePerSecond)));
    int tickCount = Utils::QuorMath::RoundToInt(duration / tickTime);
    return std::make_unique<DamageTickingEffect>(targetCombatant, tickTime, tickCount, effectType, source, entityId,
                                                 damagePerTick);
}

}  // namespace Quor::Combat
