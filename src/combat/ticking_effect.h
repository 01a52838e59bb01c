#pragma once
// TickingEffect: something that happens to a fighter at fixed ticks for a
// while (burning, magic). DamageTickingEffect: one fixed damage per tick.
// The fighter advances its effects on each physics step.

#include "combat/damage_type.h"
#include "combat/damage_source.h"

#include "engine/object/ref.h"

#include <memory>

namespace Quor::Combat {

class Combatant;

class TickingEffect {
public:
    TickingEffect(Combatant& target, float tickTime, int tickCount);
    virtual ~TickingEffect() = default;

    Combatant* GetCombatant() const { return combatant.Get(); }
    void SetCombatant(Combatant& target) { combatant = target; }
    bool IsFinished() const { return isFinished; }
    int TickNumber() const { return tickNumber; }
    int TickCount() const { return tickCount; }
    float TickTime() const { return tickTime; }
    float Duration() const { return tickTime * static_cast<float>(tickCount); }

    // Adds the time and ticks once per whole tick time gathered; finished
    // after tickCount ticks (at least one, even when tickCount is 0).
    void Update(float deltaTime);
    // Restarts the count; the timer and the tick values are kept.
    void Refresh() { tickNumber = 0; }

protected:
    virtual void Tick() = 0;

private:
    Engine::Ref<Combatant> combatant;
    bool isFinished = false;
    float tickTimer = 0.0f;
    int tickNumber = 0;
    int tickCount;
    float tickTime;
};

class DamageTickingEffect final : public TickingEffect {
public:
    DamageTickingEffect(Combatant& target, float tickTime, int tickCount, DamageType effectType, DamageSource source,
                        int entityId, int damagePerTick)
        : TickingEffect(target, tickTime, tickCount), effectType(effectType), source(source), entityId(entityId),
          damagePerTick(damagePerTick) {}

    DamageType EffectType() const { return effectType; }
    int DamagePerTick() const { return damagePerTick; }

protected:
    // One hit of damagePerTick through the target's Combatant.
    void Tick() override;

private:
    DamageType effectType;
    DamageSource source;
    int entityId;
    int damagePerTick;
};

class TickingEffectFactory {
public:
    TickingEffectFactory() = delete;
    // Magic and fire only; other types log an error and give nothing, as does
    // a tick length that is not above 0 (it could never tick).
    static std::unique_ptr<TickingEffect> Create(Combatant& targetCombatant, int damagePerSecond, float duration,
                                                 DamageType effectType, DamageSource source, int entityId);
};

}  // namespace Quor::Combat
